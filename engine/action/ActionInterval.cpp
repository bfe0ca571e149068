/*
 * Turns summed frame time into progress from 0 to 1 and hands it to update().
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
}

void ActionInterval::step(float dt) {
    if (std::isfinite(dt) && dt > 0.0f) {
        _elapsed += dt;
    }
    const double duration = getDuration();
    double t = 1.0;
    // The same slack as in isDone(), so the step that ends the action has applied exactly 1. A
    // zero duration goes straight to 1.
    if (duration > 0.0 && _elapsed < duration - TIME_EPSILON) {
        t = std::clamp(_elapsed * getInverseDuration(), 0.0, 1.0);
    }
    update(static_cast<float>(t));
}

bool ActionInterval::isDone() const {
    return _elapsed >= getDuration() - TIME_EPSILON;
}

} // namespace engine
