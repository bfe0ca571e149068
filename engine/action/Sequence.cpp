/*
 * Plays retained actions back to back by laying them on one timeline, each with a start and an end
 * time. An update converts progress to time, finishes the parts whose end has passed, in order,
 * and then updates the part that time falls in. The running part's data is cached by selectPart,
 * and a part is started lazily, when the timeline reaches it.
 */
#include "engine/action/Sequence.h"

namespace engine {

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence::~Sequence() {
    for (const Part& part : _parts)
        part.action->release();
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0.0;
    _parts.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr)
            continue;
        action->retain();
        // Parts lasting 1, 0 and 2 seconds get the spans 0-1, 1-1 and 1-3, so the instant one
        // fires at time 1.
        const double start = total;
        total += action->getDuration();
        _parts.push_back(Part{action, start, total});
    }
    initWithDuration(static_cast<float>(total));
    selectPart(0);
    return true;
}

void Sequence::selectPart(std::size_t index) {
    _current = index;
    _currentStarted = false;
    if (index < _parts.size()) {
        const Part& part = _parts[index];
        _currentAction = part.action;
        _currentStart = part.start;
        _currentEnd = part.end;
        _currentInverse = part.action->getInverseDuration();
    } else {
        // A null current action marks the end of the list and stops the loop in update.
        _currentAction = nullptr;
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    selectPart(0);
}

void Sequence::stop() {
    // Earlier parts were stopped when they finished and later ones have not started, so at most
    // one needs stopping.
    if (_currentStarted && _currentAction != nullptr) {
        _currentAction->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::forgetTarget() {
    for (const Part& part : _parts)
        part.action->forgetTarget();
    ActionInterval::forgetTarget();
}

void Sequence::update(float t) {
    const double time = static_cast<double>(t) * getDuration();
    // Most frames land inside the part already running: settle those without the loop.
    if (_currentStarted && _target != nullptr && t < 1.0f && time + TIME_EPSILON < _currentEnd) {
        _currentAction->update(static_cast<float>((time - _currentStart) * _currentInverse));
        return;
    }
    while (_target != nullptr && _currentAction != nullptr) {
        FiniteTimeAction* action = _currentAction;
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        if (time + TIME_EPSILON >= _currentEnd || t >= 1.0f) {
            // Finish this part (an instant part fires here, at its own time) and move on.
            action->update(1.0f);
            // The part's callback may have stopped this sequence or removed its node.
            if (_target == nullptr)
                return;
            action->stop();
            selectPart(_current + 1);
            continue;
        }
        action->update(static_cast<float>(
            action->getDuration() > 0.0f ? (time - _currentStart) * _currentInverse : 1.0));
        return;
    }
}

} // namespace engine
