/*
 * Stores a callback and runs it from update(), doing nothing when the callback is empty or no
 * target is bound.
 */
#include "engine/action/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> callback) {
    return createAutoreleased<CallFunc>(std::move(callback));
}

bool CallFunc::init(std::function<void()> callback) {
    _callback = std::move(callback);
    return true;
}

void CallFunc::update(float) {
    if (_target != nullptr && _callback)
        _callback();
}

} // namespace engine
