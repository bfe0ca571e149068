#pragma once
// The numbers of the hero's motion, in design units and seconds.

namespace game {

inline constexpr float kGravity = 3200;   // downward acceleration, units per second squared
inline constexpr float kJumpSpeed = 1000; // both jumps start upward at this speed
// A road's feet test is 15 units high, so a hero that falls at most 15 units a frame cannot pass
// through a road between two frames.
inline constexpr float kFallCapPerFrame = 15;
// A long frame (a stall, a debugger) is stepped as this long, so the hero does not leap.
inline constexpr float kLongestFrame = 0.1f;
// A jump steps the whole update once at once with this dt, so the hero leaves the ground in the
// frame of the press.
inline constexpr float kJumpStepTime = 0.05f;
// A running hero pushed back by a wall walks back to the home x this much a frame.
inline constexpr float kWalkBackPerFrame = 2;
inline constexpr float kHeroHomeX = 250; // the screen x the hero runs at
// A hero whose feet leave the screen past these, left or below, is out of the run.
inline constexpr float kPushedOffX = -60;
inline constexpr float kFallenOffY = -100;
// The world scrolls left this fast at time scale 1, so the hero covers ground without moving.
inline constexpr float kWorldScrollSpeed = 350;

} // namespace game
