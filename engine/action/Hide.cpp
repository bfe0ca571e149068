/*
 * Hides the target from update(), or does nothing when none is bound.
 */
#include "engine/action/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}

void Hide::update(float) {
    if (_target != nullptr)
        _target->setVisible(false);
}

} // namespace engine
