/*
 * Plays one retained inner action a fixed number of times by mapping overall progress to a pass
 * and a position within it. A single update may finish several passes, and each pass gets its own
 * start, final update and stop.
 */
#include "engine/action/Repeat.h"

#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

Repeat::~Repeat() {
    if (_inner != nullptr)
        _inner->release();
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        log(LogLevel::Error, "Repeat: no action to repeat");
        return false;
    }
    action->retain();
    _inner = action;
    _times = times;
    initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerStarted = false;
}

void Repeat::forgetTarget() {
    _inner->forgetTarget();
    ActionInterval::forgetTarget();
}

void Repeat::stop() {
    if (_innerStarted)
        _inner->stop();
    _innerStarted = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double pass = _inner->getDuration();
    const double time = static_cast<double>(t) * getDuration();
    while (_target != nullptr && _completed < _times) {
        if (!_innerStarted) {
            _inner->startWithTarget(_target);
            _innerStarted = true;
        }
        const double passEnd = pass * (_completed + 1);
        // At t = 1 the remaining passes are completed whatever rounding did to the time.
        if (pass <= 0.0 || time + TIME_EPSILON >= passEnd || t >= 1.0f) {
            _inner->update(1.0f);
            if (_target == nullptr)
                return;
            _inner->stop();
            _innerStarted = false;
            ++_completed;
            continue;
        }
        // With a 2-second action run three times, t = 0.75 gives time 4.5; two passes are
        // complete, so the third receives (4.5 - 4) / 2 = 0.25.
        _inner->update(static_cast<float>((time - pass * _completed) / pass));
        return;
    }
}

} // namespace engine
