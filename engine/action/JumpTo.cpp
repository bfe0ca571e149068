/*
 * Turns a fixed destination into the offset that JumpBy's motion works with.
 */
#include "engine/action/JumpTo.h"

#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    JumpBy::init(duration, Vec2::ZERO, height, jumps);
    _endPosition = position.isFinite() ? position : Vec2::ZERO;
    // A non-finite destination fails the init, as there is no place to jump to.
    return position.isFinite();
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Replaces the zero offset from init(), so each start measures from where the node is then.
    if (target != nullptr)
        _delta = _endPosition - target->getPosition();
}

} // namespace engine
