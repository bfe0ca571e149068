#pragma once
// What sits over the run: the gold counter on its plate, the caption that says this is a
// demo, and the energy bar that fills as the hero runs.

#include "engine/scene/Node.h"

namespace engine {
class LabelAtlas;
class ProgressTimer;
} // namespace engine

namespace desktop::demo {

class DemoHud : public engine::Node {
  public:
    /// Seconds of running that fill the energy bar from empty.
    static constexpr float kEnergyFillTime = 6.0f;

    static DemoHud* create();

    bool init() override;
    /// Shows a new gold total.
    void setGold(int gold);
    int gold() const { return _gold; }
    /// Fills the bar by dt's share; a full bar flashes and starts again.
    void addRunTime(float dt);
    /// The bar's fill, 0..100.
    float energy() const;

  private:
    void addGold();
    void addCaption();
    void addEnergyBar();

    engine::LabelAtlas* _goldLabel = nullptr; // a child
    engine::ProgressTimer* _energy = nullptr; // a child
    int _gold = 0;
};

} // namespace desktop::demo
