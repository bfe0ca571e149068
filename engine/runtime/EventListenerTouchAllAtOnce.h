#pragma once
#include <functional>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/EventListener.h"
#include "engine/runtime/Touch.h"

namespace engine {

// Hears every touch of an event that no one-at-a-time listener swallowed, all at once.
class EventListenerTouchAllAtOnce : public EventListener {
  public:
    static EventListenerTouchAllAtOnce* create();
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
    bool init() { return true; }

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
};

} // namespace engine
