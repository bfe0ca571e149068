#pragma once
#include "sound/PcmBuffer.h"

#include <span>

namespace snd {

// One short effect the game plays, and how to make it.
struct EffectRecipe {
    const char* path;
    PcmBuffer (*make)();
};

// Every effect, in the order the game preloads them.
std::span<const EffectRecipe> soundEffects();

// The recipes, grouped by how they are made.
PcmBuffer makeButton();
PcmBuffer makeGold();
PcmBuffer makeStar();
PcmBuffer makeRelifeNum();
PcmBuffer makeWin();
PcmBuffer makeCarLevUp();
PcmBuffer makeEaterSmall();
PcmBuffer makeEaterBig();
PcmBuffer makeRocket();
PcmBuffer makeMissile();
PcmBuffer makeDash();
PcmBuffer makeWarning();
PcmBuffer makeCrash();
PcmBuffer makeJumpBoy1();
PcmBuffer makeJumpBoy2();
PcmBuffer makeJumpGirl1();
PcmBuffer makeJumpGirl2();
PcmBuffer makeHurtBoy();
PcmBuffer makeHurtGirl();

} // namespace snd
