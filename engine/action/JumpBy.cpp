#include "engine/action/JumpBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    initWithDuration(duration);
    _delta = delta.isFinite() ? delta : Vec2::ZERO;
    _height = std::isfinite(height) ? height : 0.0f;
    _jumps = jumps > 0 ? jumps : 0;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target == nullptr)
        return;
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void JumpBy::update(float t) {
    if (_target == nullptr)
        return;
    // Each hop is a parabola 4h * f * (1 - f) over its share f of the way: it peaks at h
    // halfway through the hop and is back on the line at its end.
    const float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    const float lift = _height * 4.0f * hop * (1.0f - hop);
    const Vec2 current = _target->getPosition();
    _startPosition += current - _previousPosition;
    const Vec2 next = _startPosition + Vec2(_delta.x * t, _delta.y * t + lift);
    _target->setPosition(next);
    _previousPosition = _target->getPosition();
}

} // namespace engine
