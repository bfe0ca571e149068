#pragma once
// The three heroes and the three cars as the menus show them (garage, shop offers). Cairo
// coordinates, y down.
#include "common/Canvas.h"

namespace ui {

// Hero 1..3 standing, feet centred on (cx, feetY), about `height` pixels tall.
void drawHero(Canvas& c, int id, double cx, double feetY, double height);
// Hero 1..3 in run frame 1..3, facing right, feet on (cx, feetY), about `height` pixels tall.
void drawRunningHero(Canvas& c, int id, int frame, double cx, double feetY, double height);
// Car 1..3 facing right, wheels resting on groundY, about `width` pixels long.
void drawCar(Canvas& c, int id, double cx, double groundY, double width, bool broken = false);

} // namespace ui
