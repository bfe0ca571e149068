/*
 * Draws a chosen part of a sprite's picture as a single rectangle. The setters bring their input
 * into range, so getVisibleFraction can compute the shown part without checks of its own, and draw
 * turns that part into texture coordinates and a local rectangle. The sprite only supplies frame,
 * colour and blend function, read again on each draw; its own position and flips play no part.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {
// NaN needs the explicit test because std::clamp would pass it through. Infinity also gives 0, not
// 1.
float clamp01(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// Multiplies two channels as fractions of 255, rounding down: 128 and 128 give 16384 / 255 = 64,
// while 255 leaves the other channel unchanged.
std::uint8_t mix(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}
} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

ProgressTimer::ProgressTimer() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!Node::init())
        return false;
    setSprite(sprite);
    return true;
}

// The size is taken here and not in draw, so the timer does not follow a later frame change of the
// sprite by itself. Null leaves an empty timer.
void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite = sprite;
    setContentSize(sprite != nullptr ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    _midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    _barChangeRate = Vec2(clamp01(rate.x), clamp01(rate.y));
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 100.0f) : 0.0f;
}

// With midpoint (0, 0.5), rate (1, 0) and 25 percent, extentX is 1 - 0.75 = 0.25 and extentY is 1,
// so the result is (0, 0, 0.25, 1), the left quarter. Midpoint x 0.5 would start it at 0.375.
Rect ProgressTimer::getVisibleFraction() const {
    const float alpha = _percentage / 100.0f;
    // Along an axis that takes full part the shown extent is the percentage; along one that
    // takes none it is the whole picture. The midpoint stays where it is as the bar grows.
    const float extentX = 1.0f - _barChangeRate.x * (1.0f - alpha);
    const float extentY = 1.0f - _barChangeRate.y * (1.0f - alpha);
    return Rect(_midpoint.x * (1.0f - extentX), _midpoint.y * (1.0f - extentY), extentX, extentY);
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!_sprite || _sprite->getSpriteFrame() == nullptr)
        return;
    const SpriteFrame* frame = _sprite->getSpriteFrame();
    const Texture* texture = frame->getTexture();
    if (texture == nullptr)
        return;
    Rect visible(0.0f, 0.0f, 1.0f, 1.0f);
    if (_type == Type::BAR) {
        visible = getVisibleFraction();
    } else {
        // Static, so all timers together log this once.
        static bool warned = false;
        if (!warned) {
            warned = true;
            log(LogLevel::Warn, "progress timer: radial sweep is not drawn; showing the whole picture");
        }
    }
    // An axis with rate 1 has no extent at 0 percent.
    if (visible.size.width <= 0.0f || visible.size.height <= 0.0f)
        return;
    const Rect& region = frame->getRect();
    const Size size = getContentSize();
    const float tw = static_cast<float>(texture->getWidth());
    const float th = static_cast<float>(texture->getHeight());
    // Fractions of the content measure up from the bottom; picture rows count down from the top.
    const float u0 = (region.getMinX() + region.size.width * visible.getMinX()) / tw;
    const float u1 = (region.getMinX() + region.size.width * visible.getMaxX()) / tw;
    // The lower quarter (y from 0 to 0.25) of a region 100 rows high at row 0 runs from row 75 to
    // row 100.
    const float v0 = (region.getMinY() + region.size.height * (1.0f - visible.getMaxY())) / th;
    const float v1 = (region.getMinY() + region.size.height * (1.0f - visible.getMinY())) / th;
    const Rect local(size.width * visible.getMinX(), size.height * visible.getMinY(),
                     size.width * visible.size.width, size.height * visible.size.height);
    const Color4B own = getDisplayColor();
    const Color4B sprite = _sprite->getDisplayColor();
    const Color4B color(mix(own.r, sprite.r), mix(own.g, sprite.g), mix(own.b, sprite.b),
                        mix(own.a, sprite.a));
    list.addRect(nodeToWorld, local, DrawList::UvRect{u0, v0, u1, v1}, color, texture,
                 blendModeFor(_sprite->getBlendFunc()));
}

} // namespace engine
