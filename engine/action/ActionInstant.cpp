/*
 * Runs its whole effect through update(1) on one step, then reports done.
 */
#include "engine/action/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    update(1.0f);
    _done = true;
}

} // namespace engine
