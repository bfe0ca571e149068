/*
 * Stores a duration and its inverse together, so the two cannot disagree.
 */
#include "engine/action/FiniteTimeAction.h"

#include <cmath>

namespace engine {

void FiniteTimeAction::setDuration(float duration) {
    _duration = (std::isfinite(duration) && duration > 0.0f) ? duration : 0.0f;
    _inverseDuration = _duration > 0.0f ? 1.0 / _duration : 0.0;
}

} // namespace engine
