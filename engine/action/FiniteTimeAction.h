#pragma once
#include "engine/action/Action.h"

namespace engine {

// An action with a known length in seconds of game time (0 for instant ones).
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return _duration; }
    // 1 / duration (0 for instant actions): progress is computed every frame, divides are slow.
    double getInverseDuration() const { return _inverseDuration; }

  protected:
    // Zero, negative and non-finite lengths all become 0: the action finishes at once.
    void setDuration(float duration);

  private:
    float _duration = 0.0f;
    double _inverseDuration = 0.0;
};

} // namespace engine
