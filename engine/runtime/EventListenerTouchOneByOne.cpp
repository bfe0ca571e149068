/*
 * Creates autoreleased touch listeners; registering or retaining one keeps it past the pool's
 * drain.
 */
#include "engine/runtime/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

} // namespace engine
