#pragma once
// The large standing hero of the garage ("zhuangbei/hero_%d.png") and its eye-blink overlays.
// The garage lays the blink frames over the portrait with anchor (0, 0) at (0, 0), so both must
// come from this one drawing: the garage's art can call drawHeroPortrait to get the exact picture
// the blink sheet was made for.
#include "common/Canvas.h"

inline constexpr int kHeroPortraitWidth = 200;
inline constexpr int kHeroPortraitHeight = 250;
// Where the portrait's feet stand (picture space, y down) and how many portrait pixels make one
// unit of the 80-unit-tall run figure, for art that places other things by the hero.
inline constexpr double kHeroPortraitFeetX = kHeroPortraitWidth / 2.0 - 4;
inline constexpr double kHeroPortraitFeetY = kHeroPortraitHeight - 5;
inline constexpr double kHeroPortraitScale = 2.85;

// Draws hero 1..3 standing, facing right, filling a kHeroPortraitWidth x kHeroPortraitHeight canvas.
void drawHeroPortrait(Canvas& canvas, int heroId);
// Draws only the portrait's eyes with the lids at `lid` (0 open, 1 closed), covering the open
// eyes underneath, on a canvas of the portrait's size.
void drawHeroPortraitEyes(Canvas& canvas, int heroId, double lid);
