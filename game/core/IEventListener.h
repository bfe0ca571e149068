#pragma once
// The receiving end of the event channel between layers: a sender calls one handler of its
// listener directly, with an event record that lives only while the handler runs.

#include <cstdint>

namespace engine {
class Node;
}

namespace game {

class IEventListener {
  public:
    /// What a sender reports. Only sender, tag and code are ever filled.
    struct Event {
        engine::Node* sender = nullptr; // the sending layer; a dialog's handler removes it
        std::int32_t tag = 0;           // the sender's node tag when it sent
        void* extra = nullptr;
        std::int32_t code = 0; // the choice made; its meaning belongs to the sender
        void* payload = nullptr;
        void* payload2 = nullptr;
    };

    /// An answer record a handler could fill; every sender passes none.
    struct EventResult {};

    /// A handler as the sender keeps it: a member of the listening class, seen through this base.
    using Handler = void (IEventListener::*)(const Event& event, const EventResult* result);

  protected:
    IEventListener() = default;
    ~IEventListener() = default;
};

} // namespace game
