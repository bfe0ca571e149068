#pragma once
// The three bosses of the course, one row per boss level: what it looks like, how it moves
// in, what it fires and what a hit costs the hero, and its final attack when it rages.

#include "engine/base/Vec2.h"

namespace game {

/// The boss's final attack once its rage timer has run out.
enum class BossRage {
    Ball, // a pulsing ball that swells as it rolls over the screen
    Wave, // a picture that sweeps in from the right edge
};

struct BossKind {
    int level;
    const char* armature;
    engine::Vec2 start; // where it enters from; it then stands at x 750 on the same y
    const char* idle;
    const char* attack;
    const char* bullet;       // the bullet's first sheet frame
    engine::Vec2 bulletStart; // on the run layer
    const char* bulletFrames; // the bullet's flip-book frames, or null for a still picture
    int bulletFrameCount;
    float bulletDelay; // from the start of an attack animation to the bullet's launch, seconds
    int damage;        // life points a bullet costs the hero
    BossRage rage;
};

// A bullet flies 800 units to the left in 1.0 to 1.4 s, the time drawn at its launch.
inline constexpr float kBossBulletTravel = -800.0f;
inline constexpr float kBossBulletSeconds = 1.0f;
inline constexpr float kBossBulletSecondsSpread = 0.4f;

// clang-format off
inline constexpr BossKind kBossKinds[] = {
    {2, "jijia",  {1100.0f, -24.0f}, "BOSS_1",  "BOSS_2",  "boss_1_bul_1.png", {710.0f, 130.0f}, nullptr,            0, 0.8f,  5, BossRage::Ball},
    {5, "z_boss", {1100.0f,   0.0f}, "z_boss1", "z_boss2", "boss_2_bul_1.png", {610.0f, 130.0f}, "boss_2_bul_%d.png", 3, 0.4f, 10, BossRage::Wave},
    {9, "x_boss", {1100.0f,  45.0f}, "x_boss1", "x_boss2", "boss_3_bul_1.png", {710.0f, 130.0f}, "boss_3_bul_%d.png", 4, 0.8f,  5, BossRage::Wave},
};
// clang-format on

/// The boss of a course level, or null for a level without one.
constexpr const BossKind* bossKind(int level) {
    for (const BossKind& kind : kBossKinds) {
        if (kind.level == level) {
            return &kind;
        }
    }
    return nullptr;
}

/// True for the course levels that end in a boss fight.
constexpr bool isBossLevel(int level) {
    return bossKind(level) != nullptr;
}

} // namespace game
