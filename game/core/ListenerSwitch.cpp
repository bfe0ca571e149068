/*
 * Registers a listener when switched on and takes it back when switched off, holding a reference
 * in between.
 */
#include "game/core/ListenerSwitch.h"

#include "engine/runtime/Director.h"

namespace game {

void ListenerSwitch::set(bool on, engine::Node* owner,
                         const std::function<engine::EventListener*()>& makeListener) {
    if (on == _on) {
        return;
    }
    // Recorded before makeListener runs, so a null listener still leaves the switch on and a
    // repeated call returns early.
    _on = on;
    engine::EventDispatcher& dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (on) {
        engine::EventListener* listener = makeListener();
        if (listener != nullptr) {
            dispatcher.addEventListenerWithSceneGraphPriority(listener, owner);
        }
        _listener = listener;
        return;
    }
    if (_listener && _listener->isRegistered()) {
        dispatcher.removeEventListener(_listener.get());
    }
    _listener.reset();
}

} // namespace game
