#pragma once
// The numbers of the hero's motion, in design units and seconds.

namespace game {

inline constexpr double kGravity = 3200;   // downward acceleration, units per second squared
inline constexpr double kJumpSpeed = 1000; // both jumps start upward at this speed
// A road's feet test is 15 units high, so a hero that falls at most 15 units a frame cannot pass
// through a road between two frames.
inline constexpr double kFallCapPerFrame = 15;
// A long frame (a stall, a debugger) is stepped as this long, so the hero does not leap.
inline constexpr double kLongestFrame = 0.1;
// A jump steps the whole update once at once with this dt, so the hero leaves the ground in the
// frame of the press.
inline constexpr double kJumpStepTime = 0.05;
// A running hero pushed back by a wall walks back to the home x this much a frame.
inline constexpr double kWalkBackPerFrame = 2;
inline constexpr double kHeroHomeX = 250; // the screen x the hero runs at
// A hero whose feet leave the screen past these, left or below, is out of the run.
inline constexpr double kPushedOffX = -60;
inline constexpr double kFallenOffY = -100;
// The world scrolls left this fast at time scale 1, so the hero covers ground without moving.
inline constexpr double kWorldScrollSpeed = 350;

} // namespace game
