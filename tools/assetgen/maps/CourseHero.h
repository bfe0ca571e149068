#pragma once
// The hero on a laid course, moved by the game's own motion rules: the course hands it the roads
// near the hero in the order the run tests them.
#include "game/actors/motion/HeroMotion.h"
#include "maps/CourseModel.h"

namespace maps {

inline constexpr double kFrame = 1.0 / 60.0; // the hosts step the game 60 times a second
inline constexpr double kScrollStep = game::kWorldScrollSpeed * kFrame;

struct Hero {
    game::HeroMotion motion{{game::kHeroHomeX, double(kJoinHeight)}, {}, game::HeroState::Running};
    bool duckHeld = false; // a finger holds the duck area
    bool grounded = true;  // the last road test stood the hero on a road
};

// One per-frame update of the hero's motion with the world scrolled by `scroll` (course x of the
// screen's left edge).
game::RoadContact stepHero(Hero& hero, const Course& course, double scroll, double dt);

// A box around the hero on screen, moved to course coordinates.
inline Box courseBox(const game::MotionRect& onScreen, double scroll) {
    return {onScreen.x + scroll, onScreen.y, onScreen.w, onScreen.h};
}

} // namespace maps
