#pragma once
// The animals of the level goals and mission texts, and the bosses' face, drawn around a centre
// (cairo y down); `s` is the picture's overall size in pixels.
#include "common/Canvas.h"

namespace ui {

void drawLlama(Canvas& c, double cx, double cy, double s);
void drawBear(Canvas& c, double cx, double cy, double s);
void drawFox(Canvas& c, double cx, double cy, double s);
void drawChick(Canvas& c, double cx, double cy, double s);
void drawPanda(Canvas& c, double cx, double cy, double s);
// The bosses share one menacing robot face.
void drawBossFace(Canvas& c, double cx, double cy, double s);

} // namespace ui
