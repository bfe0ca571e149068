/*
 * Advances game time over three stores: the action manager, a list of per-frame updates and a list
 * of timers. Removing an entry during a tick just flags it, and compact() erases flagged entries
 * when the tick is over, so the counts and indexes taken at its start stay valid while callbacks
 * schedule and unschedule. Outside a tick the same removals compact at once. Lookups therefore
 * ignore flagged entries.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// NaN, infinity and negative values become 0, so one bad dt or interval cannot spoil the running
// sums kept in a timer.
double sanitizeSeconds(float seconds) {
    return (std::isfinite(seconds) && seconds > 0.0f) ? seconds : 0.0;
}
} // namespace

Scheduler::~Scheduler() {
    unscheduleAll();
}

void Scheduler::setTimeScale(float scale) {
    // 0 is accepted: updates are still called, with a dt of 0, while timers with time left stand
    // still.
    if (!std::isfinite(scale) || scale < 0.0f) {
        log(LogLevel::Warn, "Scheduler: time scale %f refused", static_cast<double>(scale));
        return;
    }
    _timeScale = scale;
}

void Scheduler::update(float dt) {
    const float scaled = static_cast<float>(sanitizeSeconds(dt)) * _timeScale;
    _ticking = true;
    // Counted before anything runs: what actions or updates schedule now waits a frame.
    const std::size_t updateCount = _updates.size();
    const std::size_t timerCount = _timers.size();
    _actionManager.update(scaled);
    runUpdates(scaled, updateCount);
    runTimers(scaled, timerCount);
    _ticking = false;
    if (_needsCompaction)
        compact();
}

void Scheduler::runUpdates(float dt, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // Copy: a callback may schedule more updates and grow the vector.
        const UpdateEntry entry = _updates[i];
        if (entry.removed || !entry.target->isActive())
            continue;
        Node* target = entry.target;
        // Holds the target through its own update, which may drop the last other reference to it.
        target->retain();
        target->update(dt);
        target->release();
    }
}

void Scheduler::runTimers(float dt, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // A callback that schedules more timers may reallocate the vector, but the Timer itself
        // stays at its heap address, so this pointer remains good.
        Timer* timer = _timers[i].get();
        // The timer of an inactive target does not count down, so it later goes on with the time
        // it had left.
        if (timer->removed || !timer->target->isActive())
            continue;
        timer->sinceLast += dt;
        timer->untilDue -= dt;
        if (timer->untilDue > ActionInterval::TIME_EPSILON)
            continue;

        const double since = timer->sinceLast;
        timer->sinceLast = 0.0;
        // With an interval of 0.1 and a first frame of 0.35, untilDue goes from -0.25 to 0.05 in
        // three steps, and the single call gets 0.35.
        if (timer->interval > 0.0) {
            // Stay on the interval grid so a repeating timer does not drift; a frame longer
            // than the interval still fires only once.
            while (timer->untilDue <= ActionInterval::TIME_EPSILON)
                timer->untilDue += timer->interval;
        } else {
            timer->untilDue = 0.0;
        }
        // The last call retires the timer before it runs, so inside that callback isScheduled() is
        // already false and the same key can be scheduled afresh.
        if (timer->callsLeft != Node::REPEAT_FOREVER && --timer->callsLeft == 0) {
            timer->removed = true;
            _needsCompaction = true;
        }
        Node* target = timer->target;
        target->retain();
        // The Timer object outlives this call even if the callback unschedules it:
        // removal only marks it until the tick ends.
        timer->callback(static_cast<float>(since));
        target->release();
    }
}

void Scheduler::scheduleUpdate(Node* target) {
    if (target == nullptr || isUpdateScheduled(target))
        return;
    target->markHasTimers();
    _updates.push_back(UpdateEntry{target, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (UpdateEntry& entry : _updates) {
        if (entry.target == target && !entry.removed) {
            entry.removed = true;
            _needsCompaction = true;
        }
    }
    if (!_ticking && _needsCompaction)
        compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(_updates.begin(), _updates.end(),
                       [target](const UpdateEntry& e) { return e.target == target && !e.removed; });
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> callback,
                         float interval, unsigned repeat, float delay) {
    if (target == nullptr || !callback) {
        log(LogLevel::Error, "Scheduler: timer '%s' without a target or callback refused", key.c_str());
        return;
    }
    // A live timer under the same key is replaced; the new one starts its countdown over, at the
    // end of the firing order.
    unschedule(target, key);
    target->markHasTimers();
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = sanitizeSeconds(interval);
    const double firstDelay = sanitizeSeconds(delay);
    // Delay 2 with interval 0.5 falls due at 2, 2.5 and 3; without a delay, at 0.5, 1 and 1.5.
    timer->untilDue = firstDelay > 0.0 ? firstDelay : timer->interval;
    // The count includes the first call: repeat 0 gives one call, repeat 2 gives three.
    // REPEAT_FOREVER is kept as it is, since adding 1 would lose the marker.
    timer->callsLeft = repeat == Node::REPEAT_FOREVER ? Node::REPEAT_FOREVER : repeat + 1;
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (auto& timer : _timers) {
        if (timer->target == target && !timer->removed && timer->key == key) {
            timer->removed = true;
            _needsCompaction = true;
        }
    }
    if (!_ticking && _needsCompaction)
        compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(_timers.begin(), _timers.end(), [&](const std::unique_ptr<Timer>& t) {
        return t->target == target && !t->removed && t->key == key;
    });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (UpdateEntry& entry : _updates) {
        if (entry.target == target && !entry.removed) {
            entry.removed = true;
            _needsCompaction = true;
        }
    }
    for (auto& timer : _timers) {
        if (timer->target == target && !timer->removed) {
            timer->removed = true;
            _needsCompaction = true;
        }
    }
    if (!_ticking && _needsCompaction)
        compact();
}

void Scheduler::unscheduleAll() {
    for (UpdateEntry& entry : _updates)
        entry.removed = true;
    for (auto& timer : _timers)
        timer->removed = true;
    _needsCompaction = true;
    _actionManager.removeAllActions();
    if (!_ticking)
        compact();
}

void Scheduler::pauseTarget(Node* target) {
    if (target != nullptr)
        target->pause();
}

void Scheduler::resumeTarget(Node* target) {
    if (target != nullptr)
        target->resume();
}

// Must not run while runUpdates() or runTimers() is looping: it shifts indexes and destroys Timer
// objects, perhaps the one whose callback is executing. remove_if keeps the survivors in order,
// and with them the scheduling order.
void Scheduler::compact() {
    _needsCompaction = false;
    _updates.erase(
        std::remove_if(_updates.begin(), _updates.end(), [](const UpdateEntry& e) { return e.removed; }),
        _updates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(),
                                 [](const std::unique_ptr<Timer>& t) { return t->removed; }),
                  _timers.end());
}

} // namespace engine
