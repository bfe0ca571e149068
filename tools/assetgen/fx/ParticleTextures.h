#pragma once
#include "common/Canvas.h"

// Particle pictures. They are white so each effect's start and finish colours tint them freely.
// A five-point star with a soft halo, for sparkles and the dash trail.
Canvas drawStarParticle(int size);
// A round glow fading to nothing at its rim, for magnet field and burst light.
Canvas drawGlowParticle(int size);
// A small six-armed snowflake on a soft core.
Canvas drawSnowParticle(int size);
