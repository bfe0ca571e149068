/*
 * Bends the progress of an inner action, which is driven through update() and never stepped
 * itself. Start, stop and forgetTarget() are passed on so both stay bound to the same target.
 */
#include "engine/action/EaseBackOut.h"

#include "engine/base/Log.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackOut>(action);
}

EaseBackOut::~EaseBackOut() {
    if (_inner != nullptr)
        _inner->release();
}

bool EaseBackOut::init(ActionInterval* action) {
    if (action == nullptr) {
        log(LogLevel::Error, "EaseBackOut: no action to ease");
        return false;
    }
    action->retain();
    _inner = action;
    initWithDuration(action->getDuration());
    return true;
}

void EaseBackOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void EaseBackOut::forgetTarget() {
    _inner->forgetTarget();
    ActionInterval::forgetTarget();
}

void EaseBackOut::stop() {
    _inner->stop();
    ActionInterval::stop();
}

float EaseBackOut::ease(float t) {
    // The usual back curve with overshoot 1.70158, which peaks about 10 % past the end.
    constexpr float overshoot = 1.70158f;
    const float u = t - 1.0f;
    // At t = 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1, about 1.088, already past the
    // end.
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

void EaseBackOut::update(float t) {
    if (_target == nullptr)
        return;
    // The end is passed as exactly 1, so rounding in the curve cannot shift the final state.
    _inner->update(t >= 1.0f ? 1.0f : ease(t));
}

} // namespace engine
