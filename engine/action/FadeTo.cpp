/*
 * Blends opacity from the value read at the start, not at creation, to the end value.
 */
#include "engine/action/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    initWithDuration(duration);
    _end = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target != nullptr)
        _start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target == nullptr)
        return;
    // Eased progress may leave 0..1; the byte must not wrap around.
    const float value = static_cast<float>(_start) + (static_cast<float>(_end) - _start) * t;
    // From 0 to 255 at t = 1.1 the value is about 280 and is stored as 255; a bare cast would wrap
    // to a low opacity.
    _target->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

} // namespace engine
