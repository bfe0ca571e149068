/*
 * Feeds a linearly changing percentage to targets that implement IPercentTarget; on other nodes
 * the updates do nothing.
 */
#include "engine/action/ProgressFromTo.h"

#include <cmath>

#include "engine/action/IPercentTarget.h"
#include "engine/scene/Node.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    initWithDuration(duration);
    _from = fromPercentage;
    _to = toPercentage;
    return std::isfinite(fromPercentage) && std::isfinite(toPercentage);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast yields null for a node without the interface, which update checks for.
    _percentTarget = dynamic_cast<IPercentTarget*>(target);
}

void ProgressFromTo::forgetTarget() {
    // This second pointer to the same node must be dropped together with the base's one, or it
    // would dangle.
    _percentTarget = nullptr;
    ActionInterval::forgetTarget();
}

void ProgressFromTo::update(float t) {
    if (_target != nullptr && _percentTarget != nullptr) {
        _percentTarget->setPercentage(_from + (_to - _from) * t);
    }
}

} // namespace engine
