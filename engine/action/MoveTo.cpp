/*
 * Turns an absolute destination into the offset that the base class plays, measured from where the
 * node stands at start.
 */
#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    MoveBy::init(duration, Vec2::ZERO);
    _endPosition = position.isFinite() ? position : Vec2::ZERO;
    return position.isFinite();
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Comes after the base start so the measured offset replaces init's zero.
    if (target != nullptr)
        _delta = _endPosition - target->getPosition();
}

} // namespace engine
