/*
 * Interpolates both scale axes independently from the factors read at start to the ones given to
 * init.
 */
#include "engine/action/ScaleTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    initWithDuration(duration);
    _endX = scaleX;
    _endY = scaleY;
    return std::isfinite(scaleX) && std::isfinite(scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target == nullptr)
        return;
    // Read at start, not at creation, so the action continues from whatever scale earlier actions
    // left.
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target == nullptr)
        return;
    // Going from 1 to 3, t = 0.25 sets 1.5.
    _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

} // namespace engine
