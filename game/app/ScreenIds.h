#pragma once
// Which screen the root layer shows, as the state dumps report it, the tag the run layer
// carries so that the back key can find it, and the modes of play the screen flow follows.

namespace game {

inline constexpr int kScreenLoading = -1;
inline constexpr int kScreenGarage = 2;
inline constexpr int kScreenModeSelect = 3;
inline constexpr int kScreenLevelSelect = 4;
inline constexpr int kScreenRun = 5;

inline constexpr int kRunLayerTag = 789;

/// The three modes of play, as the profile keeps the chosen one. The course mode's screens go
/// through the level select.
inline constexpr int kClassicMode = 1;
inline constexpr int kCourseMode = 2;
inline constexpr int kSpeedMode = 3;

} // namespace game
