#pragma once
// What sets the three heroes apart.
#include <array>

namespace game {

struct HeroKind {
    int id;
    const char* jumpSound;
    const char* doubleJumpSound;
    const char* hurtSound;
    float openingDash; // seconds of the dash that opens a run
    int lifeOnFoot;    // life points without a car; above 1 the hero carries a life bar
    int lifeAfterCar;  // life points left when the car under it breaks
    bool smashes;      // touching an obstacle smashes it even without a car
    float glowAnchorX; // where the dash glow is held, as a share of its width
};

inline constexpr std::array<HeroKind, 3> kHeroKinds{{
    {1, "sound/jumpBoy1.mp3", "sound/jumpBoy2.mp3", "sound/hurtBoy.mp3", 4.0f, 1, 1, false, 0.95f},
    {2, "sound/jumpGirl1.mp3", "sound/jumpGirl2.mp3", "sound/hurtGirl.mp3", 7.0f, 1, 1, false, 0.9f},
    {3, "sound/jumpBoy1.mp3", "sound/jumpBoy2.mp3", "sound/hurtBoy.mp3", 10.0f, 30, 10, true, 0.9f},
}};

// The row of hero `id`; an unknown hero behaves as hero 1.
inline const HeroKind& heroKind(int id) {
    return kHeroKinds[id >= 1 && id <= 3 ? id - 1 : 0];
}

} // namespace game
