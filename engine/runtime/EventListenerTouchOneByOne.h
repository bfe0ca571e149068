#pragma once
#include <functional>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/EventListener.h"
#include "engine/runtime/Touch.h"

namespace engine {

// Hears single touches. Returning true from onTouchBegan claims the touch: its moves and
// end then come to this listener; with swallowing on, nobody below hears it at all.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

  private:
    friend class EventDispatcher;
    bool _swallowTouches = false;
    std::vector<int> _claimedTouchIds;
};

} // namespace engine
