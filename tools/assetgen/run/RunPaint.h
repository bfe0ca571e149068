#pragma once
// Drawing habits shared by the run's pictures: one outline ink, outlined limbs, soft highlights,
// and glows.
#include "common/Canvas.h"

namespace runpaint {

// The dark brown-black every outline uses, so all pictures of the run read as one set.
inline const Rgba kInk = Rgba::hex(0x2b1d1a);

// Fills the current path with a solid colour and outlines it with the ink.
void fillInk(Canvas& c, const Rgba& fill, double lineWidth = 2.5);
// Fills the current path with the current source over an outline stroked beneath it, so shapes
// made of overlapping circles get one outline around their union.
void fillOverOutline(Canvas& c, const Rgba& outline, double lineWidth = 2.5);
// Fills the current path with a top-light vertical gradient of `base` over [y0, y1] and outlines it.
void fillShadedInk(Canvas& c, const Rgba& base, double y0, double y1, double lineWidth = 2.5);
// Fills the current path with a radial gradient lit from the upper left of the circle (cx, cy, r).
void fillBallInk(Canvas& c, const Rgba& base, double cx, double cy, double r, double lineWidth = 2.5);
// A soft white highlight ellipse (no outline), for the shine on rounded things.
void shine(Canvas& c, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A round glow fading from `colour` in the centre to transparent at radius r.
void glow(Canvas& c, double cx, double cy, double r, const Rgba& colour);
// An elliptical glow (radii rx, ry) fading to transparent.
void glowEllipse(Canvas& c, double cx, double cy, double rx, double ry, const Rgba& colour);
// A limb from (x0, y0) to (x1, y1): an ink stroke under a colour stroke, both with round caps.
void limb(Canvas& c, double x0, double y0, double x1, double y1, double width, const Rgba& colour,
          double outline = 2.2);
// A jagged burst outline (a star with uneven spikes) added to the current path.
void burst(Canvas& c, double cx, double cy, double outer, double inner, int points, unsigned seed);

// Scales the colour of every pixel by its own coverage, so a picture drawn with additive
// blending (one, one) fades out at its soft edges instead of showing its full colour there.
void darkenForAdditive(Canvas& c);

// Deterministic pseudo-random value in [0, 1) from a seed and an index (no shared state).
double hash01(unsigned seed, unsigned index);

} // namespace runpaint
