/*
 * Holds host input until a frame asks for it, then offers each item to the listeners of active
 * nodes. Touches are tracked by finger id from their start to their end. A one-at-a-time listener
 * that accepts a start has the id noted as its claim, and the claim routes the later moves and the
 * end to it. During a delivery the list is not shortened: removals leave null holes, swept when
 * the outermost delivery is done, so loops over the list must skip nulls.
 */
#include "engine/runtime/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventListener.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"

namespace engine {

EventDispatcher::~EventDispatcher() {
    // Gives back the list's references and marks the listeners unregistered, so one that lives on
    // does not count as taken.
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (listener == nullptr || node == nullptr) {
        log(LogLevel::Error, "EventDispatcher: listener without %s refused",
            listener == nullptr ? "a listener object" : "a node");
        return;
    }
    // A listener stores one node and one order number, so it can stand in the list only once. To
    // move it to another node, remove it first.
    if (listener->_registered) {
        log(LogLevel::Error, "EventDispatcher: listener registered twice; second time refused");
        return;
    }
    listener->retain();
    listener->_node = node;
    listener->_registered = true;
    // The number only grows, so a listener that is removed and added again goes behind the others
    // of its node.
    listener->_addedOrder = _nextAddedOrder++;
    node->markHasListeners();
    _listeners.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr || !listener->_registered)
        return;
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end())
        return;
    // Cleared at once, so canHear() turns the listener down even if a running delivery still has
    // it in its snapshot.
    listener->_registered = false;
    listener->_node = nullptr;
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        // Claims end with the registration. If the listener is added again while the finger is
        // still down, it hears no more of that touch.
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouchIds.clear();
    }
    if (_dispatching > 0) {
        // The dispatch loop holds its own retained copy; just leave a hole here.
        *it = nullptr;
    } else {
        _listeners.erase(it);
    }
    // Comes last because this may be the final reference, and the steps above still write to the
    // listener.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Matches are gathered first because each removal changes the list, by erasing an entry or by
    // writing null into it.
    std::vector<EventListener*> matching;
    for (EventListener* listener : _listeners) {
        if (listener != nullptr && listener->_node == node)
            matching.push_back(listener);
    }
    for (EventListener* listener : matching)
        removeEventListener(listener);
}

void EventDispatcher::removeAllEventListeners() {
    // Works from a copy for the same reason: outside a delivery, removal erases from the list and
    // would upset a loop over it.
    std::vector<EventListener*> all;
    for (EventListener* listener : _listeners) {
        if (listener != nullptr)
            all.push_back(listener);
    }
    for (EventListener* listener : all)
        removeEventListener(listener);
}

std::size_t EventDispatcher::getListenerCountForTarget(const Node* node) const {
    return static_cast<std::size_t>(
        std::count_if(_listeners.begin(), _listeners.end(),
                      [node](const EventListener* l) { return l != nullptr && l->_node == node; }));
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    if (node != nullptr)
        node->pause();
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    if (node != nullptr)
        node->resume();
}

void EventDispatcher::touchesBegan(const std::vector<TouchPoint>& touches) {
    // The item keeps its own copy of the points, so the host may reuse its vector. Touch items
    // carry key code 0, and key items carry no points.
    _queue.push_back(QueuedInput{Phase::Began, touches, 0});
}
void EventDispatcher::touchesMoved(const std::vector<TouchPoint>& touches) {
    _queue.push_back(QueuedInput{Phase::Moved, touches, 0});
}
void EventDispatcher::touchesEnded(const std::vector<TouchPoint>& touches) {
    _queue.push_back(QueuedInput{Phase::Ended, touches, 0});
}
void EventDispatcher::touchesCancelled(const std::vector<TouchPoint>& touches) {
    _queue.push_back(QueuedInput{Phase::Cancelled, touches, 0});
}
void EventDispatcher::keyPressed(int keyCode) {
    _queue.push_back(QueuedInput{Phase::KeyPressed, {}, keyCode});
}
void EventDispatcher::keyReleased(int keyCode) {
    _queue.push_back(QueuedInput{Phase::KeyReleased, {}, keyCode});
}

void EventDispatcher::clearInput() {
    _queue.clear();
    _touches.clear();
    // Claims must go together with the touches, or a later finger with the same id would reach a
    // listener that never accepted it.
    for (EventListener* listener : _listeners) {
        if (listener != nullptr && listener->getType() == EventListener::Type::TouchOneByOne) {
            static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouchIds.clear();
        }
    }
}

// Strikes one finger id from the claims of each one-at-a-time listener, wherever it is held, and
// leaves other fingers alone.
void EventDispatcher::forgetClaims(int touchId) {
    for (EventListener* listener : _listeners) {
        if (listener != nullptr && listener->getType() == EventListener::Type::TouchOneByOne) {
            auto& claims = static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouchIds;
            claims.erase(std::remove(claims.begin(), claims.end(), touchId), claims.end());
        }
    }
}

void EventDispatcher::dispatchQueued(Scene* scene) {
    // Input queued by a callback waits for the next frame.
    std::vector<QueuedInput> inputs;
    inputs.swap(_queue);
    for (const QueuedInput& input : inputs) {
        // Without a scene the inputs are still worked through, which keeps the record of fingers
        // that are down up to date.
        if (scene != nullptr) {
            // Callbacks may add, remove or reorder nodes: renumber before every input.
            scene->assignEventOrder(1);
        }
        if (input.phase == Phase::KeyPressed || input.phase == Phase::KeyReleased) {
            dispatchKey(input.phase, input.keyCode);
        } else {
            dispatchTouches(input.phase, input.touches);
        }
    }
}

// Asked right before each call and not only when the order is built, because an earlier callback
// may have removed or disabled the listener or paused its node.
bool EventDispatcher::canHear(const EventListener* listener) const {
    return listener != nullptr && listener->_registered && listener->_enabled && listener->_node != nullptr &&
           listener->_node->isActive();
}

std::vector<EventListener*> EventDispatcher::listenersInPriorityOrder(int type) const {
    std::vector<EventListener*> result;
    for (EventListener* listener : _listeners) {
        // Tests for running, not active: a paused node's listener stays in the list, so its claim
        // is still dropped when the touch ends. Whether it may hear the event is left to
        // canHear().
        if (listener != nullptr && static_cast<int>(listener->getType()) == type &&
            listener->_node != nullptr && listener->_node->isRunning()) {
            result.push_back(listener);
        }
    }
    std::sort(result.begin(), result.end(), [](const EventListener* a, const EventListener* b) {
        const auto orderA = a->_node->getEventOrder();
        const auto orderB = b->_node->getEventOrder();
        // Nodes numbered 3 and 7 are asked as 7, then 3. Two listeners of one node with added
        // numbers 4 and 9 go as 4, then 9.
        if (orderA != orderB)
            return orderA > orderB; // drawn later = on top = first
        return a->_addedOrder < b->_addedOrder;
    });
    return result;
}

namespace {

// Keeps a listener and its node alive while game code runs inside its callback.
struct CallGuard {
    RefPtr<EventListener> listener;
    RefPtr<Node> node;
    // The node is fetched now because a callback that removes its listener sets the listener's
    // node to null.
    CallGuard(EventListener* l) : listener(l), node(l->getNode()) {}
};

// Turns a list of plain pointers into a snapshot that owns references, so a listener removed
// midway can still be examined when its turn comes.
std::vector<RefPtr<EventListener>> retainAll(const std::vector<EventListener*>& listeners) {
    return std::vector<RefPtr<EventListener>>(listeners.begin(), listeners.end());
}

} // namespace

// Makes one call and sets `swallowed` if the touch must go no further. The caller has already
// checked canHear() and, for phases after the start, that the listener held the claim.
void EventDispatcher::deliverOneByOne(Phase phase, EventListenerTouchOneByOne* listener, Touch* touch,
                                      bool& swallowed) {
    CallGuard guard(listener);
    Event event(Event::Type::Touch);
    event.setCurrentTarget(listener->getNode());
    auto& claims = listener->_claimedTouchIds;
    switch (phase) {
    case Phase::Began: {
        // Without a began callback there is no claim, so such a listener gets none of the later
        // phases either.
        const bool claimed = listener->onTouchBegan && listener->onTouchBegan(touch, &event);
        // The callback may have removed its own listener, which emptied the claims. Adding one now
        // would leave a stale id for the next registration.
        if (claimed && listener->_registered) {
            claims.push_back(touch->getId());
            swallowed = listener->_swallowTouches;
        }
        break;
    }
    case Phase::Moved:
        if (listener->onTouchMoved)
            listener->onTouchMoved(touch, &event);
        // Read after the callback, so a change of the setting made there already counts for this
        // touch.
        swallowed = listener->_swallowTouches;
        break;
    case Phase::Ended:
        if (listener->onTouchEnded)
            listener->onTouchEnded(touch, &event);
        swallowed = listener->_swallowTouches;
        break;
    case Phase::Cancelled:
        if (listener->onTouchCancelled)
            listener->onTouchCancelled(touch, &event);
        swallowed = listener->_swallowTouches;
        break;
    default:
        break;
    }
    // Stopping works even without a claim or the swallow setting, and also keeps the touch from
    // the all-at-once listeners.
    if (event.isStopped())
        swallowed = true;
}

// Works in stages: bring the finger records up to date, offer each touch to the one-at-a-time
// listeners, pass what is left to the all-at-once listeners as one group, then drop the records of
// ended touches.
void EventDispatcher::dispatchTouches(Phase phase, const std::vector<TouchPoint>& points) {
    std::vector<Touch*> touches;
    for (const TouchPoint& point : points) {
        if (!point.location.isFinite())
            continue;
        // A finger counts once per batch: with ids 1, 1, 2 the second point is ignored. This also
        // keeps a repeated start from replacing a Touch that is already in the list.
        const bool repeated = std::any_of(touches.begin(), touches.end(),
                                          [&](const Touch* t) { return t->getId() == point.id; });
        if (repeated)
            continue;
        auto it = _touches.find(point.id);
        if (phase == Phase::Began) {
            // A finger that starts again without having ended: forget who held the old one.
            if (it != _touches.end())
                forgetClaims(point.id);
            _touches[point.id] = std::make_unique<Touch>(point.id, point.location);
            // The map owns the Touch and the list only borrows it, so the entry must outlast the
            // delivery.
            touches.push_back(_touches[point.id].get());
        } else if (it != _touches.end()) {
            // Moves and ends need a known start. A finger whose start was never recorded, or was
            // forgotten by clearInput(), is dropped here.
            it->second->moveTo(point.location);
            touches.push_back(it->second.get());
        }
    }
    if (touches.empty())
        return;

    // From here on, removals leave holes. This is a count and not a flag so that a nested delivery
    // does not end the outer one's protection.
    ++_dispatching;
    const auto oneByOne =
        retainAll(listenersInPriorityOrder(static_cast<int>(EventListener::Type::TouchOneByOne)));
    std::vector<Touch*> unswallowed;
    for (Touch* touch : touches) {
        bool swallowed = false;
        for (const auto& ref : oneByOne) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(ref.get());
            // After the start, only holders of the claim are asked. If two listeners claimed
            // finger 5 without swallowing, both get its moves.
            if (phase != Phase::Began) {
                auto& claims = listener->_claimedTouchIds;
                auto claim = std::find(claims.begin(), claims.end(), touch->getId());
                if (claim == claims.end())
                    continue;
                // The touch ends here for this listener whether or not it may hear it now.
                if (phase == Phase::Ended || phase == Phase::Cancelled)
                    claims.erase(claim);
            }
            if (!canHear(listener))
                continue;
            deliverOneByOne(phase, listener, touch, swallowed);
            if (swallowed)
                break;
        }
        // A touch that was claimed but not swallowed still goes on to the all-at-once listeners.
        if (!swallowed)
            unswallowed.push_back(touch);
    }

    if (!unswallowed.empty()) {
        const auto allAtOnce =
            retainAll(listenersInPriorityOrder(static_cast<int>(EventListener::Type::TouchAllAtOnce)));
        for (const auto& ref : allAtOnce) {
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(ref.get());
            if (!canHear(listener))
                continue;
            CallGuard guard(listener);
            Event event(Event::Type::Touch);
            event.setCurrentTarget(listener->getNode());
            // Points at the listener's own function object, so nothing is copied. The guard above
            // keeps the listener alive, and the pointer with it.
            const std::function<void(const std::vector<Touch*>&, Event*)>* callback = nullptr;
            switch (phase) {
            case Phase::Began:
                callback = &listener->onTouchesBegan;
                break;
            case Phase::Moved:
                callback = &listener->onTouchesMoved;
                break;
            case Phase::Ended:
                callback = &listener->onTouchesEnded;
                break;
            default:
                callback = &listener->onTouchesCancelled;
                break;
            }
            if (*callback)
                (*callback)(unswallowed, &event);
            // Stopping here ends the round for the whole group of touches, not for a single
            // finger.
            if (event.isStopped())
                break;
        }
    }
    --_dispatching;

    // Done after the callbacks, since they receive pointers to these objects. Game code must not
    // keep such a pointer once the touch has ended.
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        for (Touch* touch : touches)
            _touches.erase(touch->getId());
    }
    if (_dispatching == 0) {
        // Sweeps out the holes. No release is due, because removal already gave back the
        // reference.
        _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), nullptr), _listeners.end());
    }
}

// Offers one key event to the keyboard listeners, topmost node first. Keys have no claims, so a
// release also reaches listeners that never heard the press, and only stopPropagation() cuts the
// round short.
void EventDispatcher::dispatchKey(Phase phase, int keyCode) {
    ++_dispatching;
    const auto keyboards =
        retainAll(listenersInPriorityOrder(static_cast<int>(EventListener::Type::Keyboard)));
    for (const auto& ref : keyboards) {
        auto* listener = static_cast<EventListenerKeyboard*>(ref.get());
        if (!canHear(listener))
            continue;
        CallGuard guard(listener);
        Event event(Event::Type::Keyboard);
        event.setCurrentTarget(listener->getNode());
        const auto& callback = phase == Phase::KeyPressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback)
            callback(keyCode, &event);
        if (event.isStopped())
            break;
    }
    --_dispatching;
    // The same sweep as for touches, again left to the outermost delivery.
    if (_dispatching == 0) {
        _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), nullptr), _listeners.end());
    }
}

} // namespace engine
