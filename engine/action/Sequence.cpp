#include "engine/action/Sequence.h"

namespace engine {

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions) action->release();
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) continue;
        action->retain();
        _actions.push_back(action);
        total += action->getDuration();
        _ends.push_back(total);
    }
    initWithDuration(static_cast<float>(total));
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) {
        _actions[_current]->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::forgetTarget() {
    for (FiniteTimeAction* action : _actions) action->forgetTarget();
    ActionInterval::forgetTarget();
}

void Sequence::update(float t) {
    const double time = static_cast<double>(t) * getDuration();
    // Most frames land inside the part already running: settle those without the loop.
    if (_currentStarted && _target != nullptr && t < 1.0f && time + TIME_EPSILON < _ends[_current]) {
        const double start = _current == 0 ? 0.0 : _ends[_current - 1];
        FiniteTimeAction* action = _actions[_current];
        action->update(static_cast<float>((time - start) * action->getInverseDuration()));
        return;
    }
    while (_target != nullptr && _current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current];
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        const double end = _ends[_current];
        if (time + TIME_EPSILON >= end || t >= 1.0f) {
            // Finish this part (an instant part fires here, at its own time) and move on.
            action->update(1.0f);
            // The part's callback may have stopped this sequence or removed its node.
            if (_target == nullptr) return;
            action->stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        const double start = _current == 0 ? 0.0 : _ends[_current - 1];
        action->update(static_cast<float>(action->getDuration() > 0.0f
                                              ? (time - start) * action->getInverseDuration()
                                              : 1.0));
        return;
    }
}

}  // namespace engine
