#pragma once
// Shared drawing for the animals: cute faces, round sitting bodies, the golden halo of the
// big-value animals, and the two animals drawn in a small and a big version (panda and cat).
#include "common/AssetSink.h"
#include "common/Canvas.h"

namespace animalpaint {

// Two round shiny eyes `gap` to each side of (cx, cy).
void cuteEyes(Canvas& c, double cx, double cy, double gap, double r);
// Pink cheeks `gap` to each side of (cx, cy).
void blush(Canvas& c, double cx, double cy, double gap, double r);
// A small "w" mouth of the given half width.
void smile(Canvas& c, double cx, double cy, double size);
// The golden halo behind an animal worth more energy.
void halo(Canvas& c);
// A round sitting body centred at (cx, bodyY).
void sittingBody(Canvas& c, double cx, double bodyY, double rx, double ry, const Rgba& fur);
// A sitting panda filling the canvas at `scale`; the big one holds bamboo.
void panda(Canvas& c, double scale, bool big);
// A sitting cat filling the canvas at `scale`.
void cat(Canvas& c, double scale, const Rgba& fur, const Rgba& stripe, bool sitting);
// Writes the picture under its asset name.
void save(AssetSink& sink, const char* name, Canvas& c);

} // namespace animalpaint
