#pragma once
// Points and rectangles of the hero's motion, in design units with y up. Kept apart from the
// engine's types so that the asset generator can step the same rules without the engine.
#include <algorithm>
#include <optional>

namespace game {

struct MotionPoint {
    double x = 0;
    double y = 0;
};

struct MotionRect {
    double x = 0; // lower-left corner
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr double right() const { return x + w; }
    constexpr double top() const { return y + h; }
};

// The overlap of two rectangles, or nothing when they are apart. Rectangles that only touch do
// overlap, with a width or height of 0: a hero whose feet rest exactly on a road top stands on it.
inline std::optional<MotionRect> overlapOf(const MotionRect& a, const MotionRect& b) {
    const double left = std::max(a.x, b.x);
    const double bottom = std::max(a.y, b.y);
    const double width = std::min(a.right(), b.right()) - left;
    const double height = std::min(a.top(), b.top()) - bottom;
    if (width < 0 || height < 0)
        return std::nullopt;
    return MotionRect{left, bottom, width, height};
}

} // namespace game
