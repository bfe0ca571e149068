#pragma once
// Where the game puts things on a car body, and the y-up drawing frame the car art uses.
#include "common/Canvas.h"
#include "run/RunPaint.h"

struct CarFrame {
    int width, height;
    double frontHubX, rearHubX, hubY, wheelRadius;
};

// Body sizes, hub centres (as the game places them) and tyre sizes.
inline constexpr CarFrame kCars[3] = {
    {136, 66, 106, 28, 9, 14},
    {128, 70, 101, 23, 6, 14},
    {152, 76, 106, 28, -1, 17},
};

// Turns the canvas into a y-up frame with the origin at its lower left.
inline void yUp(Canvas& c) {
    cairo_translate(c.cr(), 0, c.height());
    cairo_scale(c.cr(), 1, -1);
}

// A shaded fill in the y-up frame: light at the top (high y).
inline void fillUpShaded(Canvas& c, const Rgba& base, double yLow, double yHigh, double lineWidth = 2.5) {
    c.setVerticalGradient(yHigh, base.lighter(0.35), yLow, base.darker(0.2));
    c.fillAndOutline(runpaint::kInk, lineWidth);
}
