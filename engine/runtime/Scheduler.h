#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/ActionManager.h"

namespace engine {

class Node;

// Runs game time. Each tick multiplies dt by the global time scale, then, in this order:
// steps the actions of active targets, calls per-frame updates in scheduling order, fires
// due timers in scheduling order. A target that is not active (off the running scene or
// paused, see Node::isActive) skips all three. Entries added during a tick start on the
// next one; entries removed during a tick are skipped at once.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Multiplies every later dt; non-finite or negative values are refused (log line).
    void setTimeScale(float scale);
    float getTimeScale() const { return _timeScale; }

    // Advances game time by dt * time scale (non-finite or negative dt counts as 0).
    void update(float dt);

    // Calls target->update(dt) each tick; scheduling twice keeps the first place.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // A timer under (target, key): first call after `delay` (or after `interval` when there
    // is no delay), then every `interval`; `repeat` counts the calls after the first
    // (Node::REPEAT_FOREVER for no end). The callback gets the game time since its last call.
    void schedule(Node* target, const std::string& key, std::function<void(float)> callback, float interval,
                  unsigned repeat, float delay);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Drops the target's timers and per-frame update.
    void unscheduleAllForTarget(Node* target);
    // Drops every timer, update and action (director reset).
    void unscheduleAll();

    // Same as target->pause() / resume(): pausing lives in the node.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    ActionManager& getActionManager() { return _actionManager; }

  private:
    struct UpdateEntry {
        Node* target = nullptr;
        bool removed = false;
    };
    struct Timer {
        Node* target = nullptr;
        std::string key;
        std::function<void(float)> callback;
        double interval = 0.0;
        double untilDue = 0.0;  // time left before the next call
        double sinceLast = 0.0; // time since the previous call (what the callback gets)
        unsigned callsLeft = 0; // including the next one; REPEAT_FOREVER never runs out
        bool removed = false;
    };

    void runUpdates(float dt, std::size_t count);
    void runTimers(float dt, std::size_t count);
    void compact();

    ActionManager _actionManager;
    float _timeScale = 1.0f;
    std::vector<UpdateEntry> _updates;
    std::vector<std::unique_ptr<Timer>> _timers;
    bool _ticking = false;
    bool _needsCompaction = false;
};

} // namespace engine
