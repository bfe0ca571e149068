#pragma once
#include <functional>

#include "engine/runtime/Event.h"
#include "engine/runtime/EventListener.h"
#include "engine/runtime/Touch.h"

namespace engine {

// The device back key (escape on a desktop).
constexpr int KEY_BACK = 6;

// Hears key presses and releases (the game reads releases of the back key).
class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    bool init() { return true; }

    std::function<void(int keyCode, Event*)> onKeyPressed;
    std::function<void(int keyCode, Event*)> onKeyReleased;
};

} // namespace engine
