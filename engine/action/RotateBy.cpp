/*
 * Rotates the target from the angle it had at start. Every update sets start plus a share of the
 * delta, so rotation changes made by other code meanwhile are overwritten instead of added.
 */
#include "engine/action/RotateBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    return createAutoreleased<RotateBy>(duration, deltaAngle);
}

bool RotateBy::init(float duration, float deltaAngle) {
    initWithDuration(duration);
    _delta = deltaAngle;
    return std::isfinite(deltaAngle);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target != nullptr)
        _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target != nullptr)
        _target->setRotation(_start + _delta * t);
}

} // namespace engine
