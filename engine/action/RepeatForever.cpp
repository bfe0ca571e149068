/*
 * Loops one retained inner action until stopped, driven by step rather than update. Each frame
 * adds its time to the current pass, closes the passes that have ended with a final update and a
 * stop, then restarts the inner action and shows the leftover progress. The target is checked
 * again after inner calls because these can end the action.
 */
#include "engine/action/RepeatForever.h"

#include <cmath>

#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createAutoreleased<RepeatForever>(action);
}

RepeatForever::~RepeatForever() {
    if (_inner != nullptr)
        _inner->release();
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (action == nullptr) {
        log(LogLevel::Error, "RepeatForever: no action to repeat");
        return false;
    }
    action->retain();
    _inner = action;
    _pass = action->getDuration();
    _inversePass = action->getInverseDuration();
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _passTime = 0.0;
    _inner->startWithTarget(target);
}

void RepeatForever::forgetTarget() {
    _inner->forgetTarget();
    Action::forgetTarget();
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (_target == nullptr)
        return;
    const double pass = _pass;
    if (pass <= 0.0) {
        // A pass that takes no time runs once a frame rather than forever within one.
        _inner->update(1.0f);
        if (_target == nullptr)
            return;
        _inner->stop();
        _inner->startWithTarget(_target);
        return;
    }
    // A NaN, infinite or negative dt adds no time, so the pass holds its place.
    if (std::isfinite(dt) && dt > 0.0f)
        _passTime += dt;
    int passes = 0;
    while (_passTime + ActionInterval::TIME_EPSILON >= pass) {
        _inner->update(1.0f);
        if (_target == nullptr)
            return;
        _inner->stop();
        // The overshoot stays in _passTime and opens the next pass: no drift over long runs.
        _passTime -= pass;
        // After 64 passes in one frame, fmod drops the whole passes still owed: with a 0.5-second
        // pass, 10.2 seconds left becomes 0.2.
        if (++passes >= MAX_PASSES_PER_STEP)
            _passTime = std::fmod(_passTime, pass);
        _inner->startWithTarget(_target);
        if (_target == nullptr)
            return;
    }
    _inner->update(static_cast<float>(_passTime * _inversePass));
}

} // namespace engine
