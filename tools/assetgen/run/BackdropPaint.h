#pragma once
// Helpers for the scrolling background layers. Every layer repeats side by side while it scrolls,
// so anything drawn near one edge must continue at the other: shapes go through `wrapped`, and
// ridges are built from whole periods of the layer's width.
#include "common/Canvas.h"

#include <functional>
#include <vector>

namespace backdrop {

struct Stop {
    double at;
    unsigned rgb;
};

// Fills the whole canvas with a vertical gradient through the stops (0 = top, 1 = bottom).
void sky(Canvas& c, const std::vector<Stop>& stops);
// Calls draw(dx) for dx = -width, 0, +width so a shape crossing an edge shows on the other side.
void wrapped(double width, const std::function<void(double dx)>& draw);
// A puffy cloud centred at (x, y) of the given width, flat at the bottom.
void cloud(Canvas& c, double x, double y, double width, const Rgba& colour, double outlineAlpha = 0.0);
// A far bird: a small gliding "m" stroke of the given span.
void bird(Canvas& c, double x, double y, double span, const Rgba& colour);
// Ridge heights at `samples` points over the width: a sum of sines with whole periods, so the
// ridge meets itself at the edges. `seed` varies the phases; values lie in [-1, 1].
std::vector<double> periodicRidge(int samples, unsigned seed, int lowestPeriod, int octaves);
// Fills the area under a ridge: y = baseY - amplitude * ridge(x) down to the bottom edge.
void fillRidge(Canvas& c, const std::vector<double>& ridge, double baseY, double amplitude, const Rgba& top,
               const Rgba& bottom, double outlineWidth, const Rgba& outline);
// Jagged mountain tops through `peaks` evenly spaced summits (heights from the seed), closed to the
// bottom edge. `inside`, when given, draws with the range as clip (snow caps that follow the slopes)
// and receives the summit points; the outline is stroked after it.
using SummitPainter = std::function<void(const std::vector<std::pair<double, double>>& summits)>;
void mountainRange(Canvas& c, int peaks, double baseY, double minHeight, double maxHeight, unsigned seed,
                   const Rgba& top, const Rgba& bottom, double outlineWidth, const Rgba& outline,
                   const SummitPainter& inside = nullptr);

} // namespace backdrop
