/*
 * Fixes the end opacity at 0 and leaves the fading to FadeTo.
 */
#include "engine/action/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration, static_cast<std::uint8_t>(0));
}

} // namespace engine
