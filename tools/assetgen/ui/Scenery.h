#pragma once
// Painted backdrops for the menu screens and the loading picture: a sunny sky over the sea,
// rolling hills, clouds, and the sailing boat that rocks on the menu screens.
#include "common/Canvas.h"

namespace ui {

// Sky gradient, sun and clouds over the whole canvas; `seed` varies the cloud layout.
void drawSky(Canvas& c, unsigned seed);
// Sea from horizonY down, with wave bands and sparkles.
void drawSea(Canvas& c, double horizonY, unsigned seed);
// Far islands with palm trees resting on horizonY.
void drawIslands(Canvas& c, double horizonY);
// Green hills whose lowest crest lies at topY, filling down to the bottom.
void drawHills(Canvas& c, double topY, unsigned seed);
// A fluffy cloud centred on (cx, cy), `w` wide.
void drawCloud(Canvas& c, double cx, double cy, double w, double alpha = 1.0);
// The sailing boat: hull waterline at waterY, hull centred on cx, `w` wide.
void drawBoat(Canvas& c, double cx, double waterY, double w);

} // namespace ui
