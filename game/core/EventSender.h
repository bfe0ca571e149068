#pragma once
// The sending end of the event channel: at most one listener, wired by whoever created the
// sender, called synchronously when the sender has something to report.

#include "game/core/IEventListener.h"

namespace game {

class EventSender {
  public:
    IEventListener* target = nullptr;          // who listens; null while nobody does
    IEventListener::Handler handler = nullptr; // which of the listener's handlers to call

    /// Makes listener's handler the one listener, replacing any earlier one.
    template <class Listener>
    void setEventListener(Listener* listener,
                          void (Listener::*listenerHandler)(const IEventListener::Event&,
                                                            const IEventListener::EventResult*)) {
        target = listener;
        handler = static_cast<IEventListener::Handler>(listenerHandler);
    }

  protected:
    EventSender() = default;
    ~EventSender() = default;

    /// Reports code with sender as the sending node (normally this object) and its tag. Does
    /// nothing while nobody listens. The handler usually removes the sender, which may free
    /// it once the current callback returns, so the caller must not touch itself afterwards.
    void sendEvent(engine::Node* sender, int code) const;
};

} // namespace game
