#pragma once
// A layer's own switch for the one touch listener it registers while the switch is on: the
// screens' one-at-a-time listener and the run's all-at-once one turn on and off the same way.

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/runtime/EventListener.h"

namespace engine {
class Node;
} // namespace engine

namespace game {

class ListenerSwitch {
  public:
    /// Turns the switch on or off; asking for the current state does nothing. Turning it on
    /// registers the listener `makeListener` gives, with `owner`'s scene-graph priority; the
    /// switch stays on with nothing registered when it gives null.
    void set(bool on, engine::Node* owner, const std::function<engine::EventListener*()>& makeListener);
    bool isOn() const { return _on; }
    engine::EventListener* listener() const { return _listener.get(); }

  private:
    bool _on = false;
    // Held, not just registered: a cleanup unregisters it behind our back, and turning the
    // switch off afterwards must not touch a freed listener.
    engine::RefPtr<engine::EventListener> _listener;
};

} // namespace game
