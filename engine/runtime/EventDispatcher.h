#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/runtime/Touch.h"

namespace engine {

class EventListener;
class EventListenerTouchOneByOne;
class EventListenerTouchAllAtOnce;
class Node;
class Scene;

// Queues input from the host and hands it to listeners at the start of each frame.
//
// Order: listeners of nodes drawn later (on top) first; for one node, in the order added.
// Touches go first to one-at-a-time listeners, then the touches nobody swallowed go to
// all-at-once listeners. Listeners and their nodes are retained while they are called, so a
// callback may remove its own listener or node; listeners added during a dispatch hear the
// next event.
class EventDispatcher {
  public:
    // A finger as the host reports it, in design coordinates.
    struct TouchPoint {
        int id = 0;
        Vec2 location;
    };

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // Registers (and retains) a listener for the node; a listener already registered, a
    // null listener or a null node is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    // Listeners registered for the node.
    std::size_t getListenerCountForTarget(const Node* node) const;

    // Pausing lives in the node: these are node->pause() / resume().
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    // Host input, queued until dispatchQueued().
    void touchesBegan(const std::vector<TouchPoint>& touches);
    void touchesMoved(const std::vector<TouchPoint>& touches);
    void touchesEnded(const std::vector<TouchPoint>& touches);
    void touchesCancelled(const std::vector<TouchPoint>& touches);
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);
    // Inputs waiting for the next frame.
    std::size_t queuedCount() const { return _queue.size(); }

    // Delivers the queued input to the listeners under `scene` (Director::step does this).
    void dispatchQueued(Scene* scene);
    // Forgets queued input and touches in progress (director reset).
    void clearInput();

  private:
    enum class Phase { Began, Moved, Ended, Cancelled, KeyPressed, KeyReleased };
    struct QueuedInput {
        Phase phase;
        std::vector<TouchPoint> touches;
        int keyCode = 0;
    };

    void dispatchTouches(Phase phase, const std::vector<TouchPoint>& points);
    void dispatchKey(Phase phase, int keyCode);
    std::vector<EventListener*> listenersInPriorityOrder(int type) const;
    bool canHear(const EventListener* listener) const;
    void forgetClaims(int touchId);
    void deliverOneByOne(Phase phase, EventListenerTouchOneByOne* listener, Touch* touch, bool& swallowed);

    std::vector<EventListener*> _listeners; // retained
    std::map<int, std::unique_ptr<Touch>> _touches;
    std::vector<QueuedInput> _queue;
    std::uint64_t _nextAddedOrder = 1;
    int _dispatching = 0;
};

} // namespace engine
