/*
 * Keeps the design and window sizes and converts points between the two spaces, scaling each axis
 * separately and flipping y.
 */
#include "engine/runtime/View.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Refusing zero here keeps the divisions in the scale getters finite.
bool validSize(float width, float height) {
    return std::isfinite(width) && std::isfinite(height) && width > 0.0f && height > 0.0f;
}
} // namespace

void View::setDesignResolutionSize(float width, float height) {
    if (!validSize(width, height)) {
        log(LogLevel::Error, "View: design size %gx%g refused", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    _designSize = Size(width, height);
}

void View::setFrameSize(float width, float height) {
    if (!validSize(width, height)) {
        log(LogLevel::Error, "View: frame size %gx%g refused", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    _frameSize = Size(width, height);
}

Vec2 View::convertToDesign(float windowX, float windowY) const {
    // Unscales y, then flips it: with design height 480 and scale 2, window y 100 gives 480 - 50 =
    // 430.
    return {windowX / getScaleX(), _designSize.height - windowY / getScaleY()};
}

Vec2 View::convertToWindow(const Vec2& p) const {
    // The inverse flips first, then scales: 430 goes back to 100.
    return {p.x * getScaleX(), (_designSize.height - p.y) * getScaleY()};
}

} // namespace engine
