/*
 * Fades the target's colour channel by channel, from the colour read at start to the one stored by
 * init.
 */
#include "engine/action/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Blends in float and rounds to nearest: 0 to 255 at t = 0.5 gives 127.5, hence 128. The clamp
// keeps a t beyond 1 from wrapping the byte: 200 to 250 at 1.2 gives 260, stored as 255.
std::uint8_t blendChannel(std::uint8_t from, std::uint8_t to, float t) {
    const float value = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return createAutoreleased<TintTo>(duration, Color3B{red, green, blue});
}

bool TintTo::init(float duration, const Color3B& color) {
    initWithDuration(duration);
    _end = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target != nullptr)
        _start = target->getColor();
}

void TintTo::update(float t) {
    if (_target == nullptr)
        return;
    _target->setColor(Color3B{blendChannel(_start.r, _end.r, t), blendChannel(_start.g, _end.g, t),
                              blendChannel(_start.b, _end.b, t)});
}

} // namespace engine
