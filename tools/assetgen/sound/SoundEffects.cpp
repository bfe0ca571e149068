/*
 * Pairs each output path with the function that renders it, so a caller can walk the table and
 * call make on an entry without knowing the recipes.
 */
#include "sound/SoundEffects.h"

namespace snd {
namespace {
constexpr EffectRecipe kEffects[] = {
    {"sound/button.mp3", makeButton},
    {"sound/carLevUp.mp3", makeCarLevUp},
    {"sound/eaterSmall.mp3", makeEaterSmall},
    {"sound/eaterBig.mp3", makeEaterBig},
    {"sound/gold.mp3", makeGold},
    {"sound/huojiandan.mp3", makeRocket},
    {"sound/feidan.mp3", makeMissile},
    {"sound/chongci.mp3", makeDash},
    {"sound/warning.mp3", makeWarning},
    {"sound/jumpGirl1.mp3", makeJumpGirl1},
    {"sound/jumpGirl2.mp3", makeJumpGirl2},
    {"sound/jumpBoy1.mp3", makeJumpBoy1},
    {"sound/jumpBoy2.mp3", makeJumpBoy2},
    {"sound/hurtGirl.mp3", makeHurtGirl},
    {"sound/hurtBoy.mp3", makeHurtBoy},
    {"sound/cash.mp3", makeCrash},
    {"sound/star.mp3", makeStar},
    {"sound/relifeNum.mp3", makeRelifeNum},
    {"sound/win.mp3", makeWin},
};
} // namespace

// The span views a table with static storage, so it stays valid for the whole run, and its length
// follows the array.
std::span<const EffectRecipe> soundEffects() {
    return kEffects;
}

} // namespace snd
