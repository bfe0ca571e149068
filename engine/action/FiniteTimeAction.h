#pragma once
#include "engine/action/Action.h"

namespace engine {

// An action with a known length in seconds of game time (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

protected:
    // Zero, negative and non-finite lengths all become 0: the action finishes at once.
    void setDuration(float duration);

private:
    float _duration = 0.0f;
};

}  // namespace engine
