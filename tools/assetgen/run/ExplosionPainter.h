#pragma once
// Cartoon explosion frames: a flash, a fireball that swells, then smoke puffs that thin out.
#include "common/Canvas.h"

struct ExplosionStyle {
    Rgba core, flame, smoke;
    int spikes = 12;
    unsigned seed = 1;
};

// Draws the explosion at progress t (0 = first frame, 1 = last) centred in the canvas.
void paintExplosion(Canvas& c, double t, const ExplosionStyle& style);
