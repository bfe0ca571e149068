/*
 * Stores a callback and passes it the bound target from update(), doing nothing without a target
 * or a callback.
 */
#include "engine/action/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return createAutoreleased<CallFuncN>(std::move(callback));
}

bool CallFuncN::init(std::function<void(Node*)> callback) {
    _callback = std::move(callback);
    return true;
}

void CallFuncN::update(float) {
    if (_target != nullptr && _callback)
        _callback(_target);
}

} // namespace engine
