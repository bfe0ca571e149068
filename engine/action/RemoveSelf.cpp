/*
 * Detaches the target from its parent on update, handing over the cleanup flag that init stored,
 * whatever the progress value.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    if (_target != nullptr)
        _target->removeFromParentAndCleanup(_cleanup);
}

} // namespace engine
