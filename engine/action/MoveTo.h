#pragma once
#include "engine/action/MoveBy.h"

namespace engine {

// Moves the target to a position over the duration (the offset is taken at start).
class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

  private:
    Vec2 _endPosition;
};

} // namespace engine
