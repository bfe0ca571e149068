#include "game/core/EventSender.h"

#include "engine/scene/Node.h"

namespace game {

void EventSender::sendEvent(engine::Node* sender, int code) const {
    // Copied first: the handler may remove and release the sender, and with it this object.
    IEventListener* const listener = target;
    const IEventListener::Handler call = handler;
    if (listener == nullptr || call == nullptr) {
        return;
    }
    IEventListener::Event event;
    event.sender = sender;
    event.tag = sender != nullptr ? sender->getTag() : 0;
    event.code = code;
    (listener->*call)(event, nullptr);
}

} // namespace game
