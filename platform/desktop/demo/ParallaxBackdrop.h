#pragma once
// The city behind the road: picture layers, far to near, each two copies side by side that
// slide left at the layer's own speed and wrap around, so distance reads as depth.

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace desktop::demo {

class ParallaxBackdrop : public engine::Node {
  public:
    /// The four city layers of the first world, layer 1 (the sky) slowest.
    static ParallaxBackdrop* create();

    bool init() override;
    /// Slides every layer by its speed times dt.
    void update(float dt) override;

  private:
    struct Strip {
        engine::Sprite* copies[2] = {nullptr, nullptr}; // children of this node
        float width = 0.0f;
        float speed = 0.0f;
    };

    std::vector<Strip> _strips;
};

} // namespace desktop::demo
