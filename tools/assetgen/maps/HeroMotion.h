#pragma once
// The hero's own motion rules, frame by frame, as the run layer applies them: gravity, the fall
// cap, the road test with its body and feet boxes, the walk back to the home x, landing and the
// duck switch, and the two jumps with their extra 0.05 s step.
#include "maps/CourseModel.h"

namespace maps {

inline constexpr double kHeroHomeX = 250;
inline constexpr double kScrollSpeed = 350;
inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr double kJumpStep = 0.05;
inline constexpr double kGravity = 3200;
inline constexpr double kJumpSpeed = 1000;
inline constexpr double kFallCap = 15;

enum HeroState { kRunning = 1, kJumping = 2, kDoubleJumping = 3, kDucking = 4 };

struct Hero {
    double x = kHeroHomeX;  // screen x of the feet
    double y = kJoinHeight; // height of the feet
    double vy = 0;
    int state = kRunning;
    bool duckHeld = false; // a finger holds the duck area
    bool grounded = true;  // the last road test stood the hero on a road
};

// Overlap of two closed boxes; false when they do not touch at all.
bool overlap(const Box& a, const Box& b, double& width, double& height);

// A press on the jump area: a first jump when running or ducking, the double jump after it.
// Returns false when the press does nothing (double jump already under way).
bool pressJump(Hero& hero);

// One per-frame update of the hero's motion with the world scrolled by `scroll` (course x of the
// screen's left edge). Returns the road test's result: 0 none, 1 pushed back, 2 standing.
int stepHero(Hero& hero, const Course& course, double scroll, double dt);

} // namespace maps
