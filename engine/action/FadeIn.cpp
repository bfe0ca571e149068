/*
 * Fixes the end opacity at 255 and leaves the fading to FadeTo.
 */
#include "engine/action/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration, static_cast<std::uint8_t>(255));
}

} // namespace engine
