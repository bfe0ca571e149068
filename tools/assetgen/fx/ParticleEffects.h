#pragma once
#include "fx/ParticleDescription.h"

#include <span>

// One particle file the game loads, and its tuning.
struct ParticleEffect {
    const char* path;
    ParticleDescription (*make)();
};

// Every particle effect the game names.
std::span<const ParticleEffect> particleEffects();

ParticleDescription makeGoldSparkle(); // a coin picked up
ParticleDescription makeBigPickup();   // a big animal eaten
ParticleDescription makeMagnetField(); // the magnet pulling things in around the hero
ParticleDescription makeDashStars();   // the trail behind a dashing hero
ParticleDescription makeMenuSnow();    // snow over the mode-select screen
ParticleDescription makeWinFirework(); // one firework over the results of a won level
