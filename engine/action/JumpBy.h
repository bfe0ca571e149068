#pragma once
#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target by an offset in `jumps` parabolic hops, each rising `height` above the
// straight line between start and end. Like MoveBy, outside moves add up with it.
class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 1;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

} // namespace engine
