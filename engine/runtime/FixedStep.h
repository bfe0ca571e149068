#pragma once
// The frame rate the game is written for: hosts step at it, headless runs and scripts step at
// exactly it so that a session repeats frame for frame, and tests step at it.

namespace engine {

constexpr int kFramesPerSecond = 60;
constexpr float kFixedStep = 1.0f / kFramesPerSecond;

} // namespace engine
