/*
 * Moves a node along a straight offset while keeping moves made by others.
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    initWithDuration(duration);
    _delta = delta.isFinite() ? delta : Vec2::ZERO;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target == nullptr)
        return;
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void MoveBy::update(float t) {
    if (_target == nullptr)
        return;
    // Whatever moved the node since our last update (code, another action) is kept.
    const Vec2 current = _target->getPosition();
    // With a delta of 100 from 0, a node at 50 pushed to 60 shifts the start to 10, so t = 0.6
    // gives 70.
    _startPosition += current - _previousPosition;
    const Vec2 next = _startPosition + _delta * t;
    _target->setPosition(next);
    // Read back from the node, so a position stored differently from the one requested does not
    // count as an outside move.
    _previousPosition = _target->getPosition();
}

} // namespace engine
