/*
 * Turns float colours into byte colours, one channel at a time.
 */
#include "engine/base/Color.h"

#include <cmath>

namespace engine {

namespace {
std::uint8_t toByte(float channel) {
    if (!(channel > 0.0f))
        return 0; // also catches NaN
    if (channel >= 1.0f)
        return 255;
    // Rounds to nearest: 0.5 becomes 127.5, which lround takes to 128.
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}
} // namespace

Color4B Color4F::toColor4B() const {
    return Color4B(toByte(r), toByte(g), toByte(b), toByte(a));
}

} // namespace engine
