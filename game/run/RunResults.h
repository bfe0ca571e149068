#pragma once
// A plain results panel shown at the end of a run until the real results screen takes its
// place: the panel, the distance and the gold, replay and back. It reports 2 to play again and
// 0 to leave, as the results screen does.

#include "game/core/DialogLayer.h"

namespace engine {
class LabelAtlas;
}

namespace game {

class RunResults : public DialogLayer {
  public:
    static constexpr int kReplayCode = 2;
    static constexpr int kBackCode = 0;

    static RunResults* createTun(bool win);
    static RunResults* create();
    void createItem() override;
    const char* dumpName() const override { return "RunResults"; }

    /// The results of a classic or speed run.
    void setMi(int metres, int gold);
    /// The results of a course level.
    void setLevData(int stars, int metres, int levelRubies, int goalRubies);

    void menu_ReplayCallback(engine::Ref* sender);
    void menu_BackCallback(engine::Ref* sender);

    bool _win = false;
    int _metres = 0;
    int _gold = 0;
    int _stars = 0;

  private:
    engine::LabelAtlas* _miLabel = nullptr;
    engine::LabelAtlas* _goldLabel = nullptr;
};

} // namespace game
