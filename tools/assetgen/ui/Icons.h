#pragma once
// Small recognisable things drawn at any size: rubies, coins, rockets, the dash bolt, stars,
// locks and ticks. Each is drawn around a centre (cairo y down);
// `s` is the thing's overall size in pixels.
#include "common/Canvas.h"

namespace ui {

void drawRuby(Canvas& c, double cx, double cy, double s);
void drawCoin(Canvas& c, double cx, double cy, double s);
void drawCoinPile(Canvas& c, double cx, double cy, double s);
// A rocket pointing along `angle` (radians, 0 = right, positive turns clockwise on screen).
void drawRocket(Canvas& c, double cx, double cy, double s, double angle);
// The dash: a winged lightning bolt with speed lines.
void drawDashBolt(Canvas& c, double cx, double cy, double s);
void drawStar(Canvas& c, double cx, double cy, double s, bool filled);
void drawLock(Canvas& c, double cx, double cy, double s);
void drawTick(Canvas& c, double cx, double cy, double s);
void drawCross(Canvas& c, double cx, double cy, double s, const Rgba& base);
void drawFlag(Canvas& c, double cx, double cy, double s);
void drawTrophy(Canvas& c, double cx, double cy, double s);
void drawWrench(Canvas& c, double cx, double cy, double s);
void drawUpArrow(Canvas& c, double cx, double cy, double s, const Rgba& base);
} // namespace ui
