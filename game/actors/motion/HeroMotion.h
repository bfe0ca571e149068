#pragma once
// The hero's motion, one frame at a time: gravity, the fall cap, the road test, the walk back to
// the home x, landing with the duck switch, and the two jumps. The run moves its hero by these
// functions, and the built-in player and the map validator look ahead with the very same ones,
// so what they plan is what the hero does.
//
// Each frame the run passes the hero's motion, the frame's dt, the roads of its two map pieces
// and whether the duck area is held, and applies what comes back; on a jump press it calls
// pressJump and then steps its whole update once more with kJumpStepTime. The run keeps its
// HeroMotion from frame to frame and places the hero's node from it, so that it steps exactly
// the numbers the validator stepped (the node's single-precision position would round them).
#include "game/actors/motion/HeroState.h"
#include "game/actors/motion/MotionConstants.h"
#include "game/actors/motion/MotionGeometry.h"
#include "game/actors/motion/RoadCollision.h"

#include <span>

namespace game {

// What the motion rules keep of the hero from one frame to the next.
struct HeroMotion {
    MotionPoint position{kHeroHomeX, 0}; // the feet, in the run layer's coordinates
    MotionPoint velocity;                // units per second
    HeroState state = HeroState::Running;
};

struct MotionStep {
    HeroMotion hero;                         // after the frame: where, how fast, doing what
    RoadContact contact = RoadContact::None; // what the road test found this frame
};

// One frame of motion (the hero is not dashing): gravity for dt (at most kLongestFrame), a fall
// of at most kFallCapPerFrame, the road test, the walk back to `homeX` while on its feet, and on
// a road top the landing: the velocity stops, a hero in the air runs again, and the duck area
// switches between running and ducking.
MotionStep stepHeroMotion(const HeroMotion& hero, double dt, std::span<const RoadGroup> roads, bool duckHeld,
                          double homeX = kHeroHomeX);

// The state a hero takes on a road top, from the state it had and the duck area.
HeroState stateOnLanding(HeroState state, bool duckHeld);

// Whether a hero that is not dashing has been pushed off the left edge or fallen off the bottom,
// which ends the run.
bool outOfPlay(MotionPoint feet);

enum class JumpKind { None, First, Double };

// A press on the jump area (the caller ignores presses while dashing): a running or ducking hero
// jumps, a hero after its first jump jumps again from wherever it is, a third press does nothing.
// Both jumps set the velocity to (0, kJumpSpeed).
JumpKind pressJump(HeroMotion& hero);

} // namespace game
