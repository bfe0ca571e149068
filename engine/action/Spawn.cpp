/*
 * Runs retained actions side by side on one clock. Progress is turned into elapsed time, and each
 * action gets its own share of it until its duration is over; after that its finished flag keeps
 * it from being updated or stopped again.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions)
        action->release();
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr)
            continue;
        action->retain();
        _actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    _finished.assign(_actions.size(), false);
    initWithDuration(longest);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) {
        // Starting one action may clear the target, in which case the rest must not start.
        if (_target == nullptr)
            return;
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i])
            _actions[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::forgetTarget() {
    for (FiniteTimeAction* action : _actions)
        action->forgetTarget();
    ActionInterval::forgetTarget();
}

void Spawn::update(float t) {
    const double time = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_target == nullptr)
            return;
        if (_finished[i])
            continue;
        FiniteTimeAction* action = _actions[i];
        const double duration = action->getDuration();
        if (duration <= 0.0 || time + TIME_EPSILON >= duration || t >= 1.0f) {
            // Set before the final update, so a stop triggered from inside it leaves this action
            // alone.
            _finished[i] = true;
            action->update(1.0f);
            if (_target == nullptr)
                return;
            action->stop();
        } else {
            // In a 4-second spawn, a 2-second action gets 1 / 2 = 0.5 at t = 0.25 and finishes at
            // t = 0.5.
            action->update(static_cast<float>(time / duration));
        }
    }
}

} // namespace engine
