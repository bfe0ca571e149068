/*
 * Makes an autoreleased keyboard listener; registering it adds the dispatcher's reference.
 */
#include "engine/runtime/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createAutoreleased<EventListenerKeyboard>();
}

} // namespace engine
