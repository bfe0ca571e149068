/*
 * Holds the fixed table that pairs each output path with the function building its description,
 * and exposes it as a read-only span.
 */
#include "fx/ParticleEffects.h"

namespace {
constexpr ParticleEffect kEffects[] = {
    {"effect/jinB_1.plist", makeGoldSparkle},   {"effect/bigtou_1.plist", makeBigPickup},
    {"effect/cishi_1.plist", makeMagnetField},  {"hero/renwu_star_1.plist", makeDashStars},
    {"effect/beijing_xue.plist", makeMenuSnow}, {"effect/win_01.plist", makeWinFirework},
};
} // namespace

std::span<const ParticleEffect> particleEffects() {
    return kEffects;
}
