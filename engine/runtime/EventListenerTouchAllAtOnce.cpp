/*
 * Makes an autoreleased listener for grouped touches; registering it adds the dispatcher's
 * reference.
 */
#include "engine/runtime/EventListenerTouchAllAtOnce.h"

namespace engine {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return createAutoreleased<EventListenerTouchAllAtOnce>();
}

} // namespace engine
