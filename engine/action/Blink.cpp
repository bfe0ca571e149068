/*
 * Derives visibility from progress alone, so skipped frames do not upset the rhythm.
 */
#include "engine/action/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int blinks) {
    return createAutoreleased<Blink>(duration, blinks);
}

bool Blink::init(float duration, int blinks) {
    initWithDuration(duration);
    _blinks = blinks > 0 ? blinks : 1;
    return true;
}

void Blink::update(float t) {
    if (_target == nullptr)
        return;
    if (t >= 1.0f) {
        _target->setVisible(true);
        return;
    }
    const float slice = 1.0f / static_cast<float>(_blinks);
    const float within = std::fmod(t, slice);
    // With 2 blinks a slice is 0.5: t = 0.6 lies 0.1 into the second, not past 0.25, so the node
    // is hidden.
    _target->setVisible(within > slice * 0.5f);
}

void Blink::stop() {
    if (_target != nullptr)
        _target->setVisible(true);
    ActionInterval::stop();
}

} // namespace engine
