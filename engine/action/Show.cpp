/*
 * Makes the target visible on update, whatever progress value is passed in.
 */
#include "engine/action/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return createAutoreleased<Show>();
}

void Show::update(float) {
    if (_target != nullptr)
        _target->setVisible(true);
}

} // namespace engine
