#pragma once
// Which screen the root layer shows, as the state dumps report it, and the tag the run layer
// carries so that the back key can find it.

namespace game {

inline constexpr int kScreenLoading = -1;
inline constexpr int kScreenGarage = 2;
inline constexpr int kScreenModeSelect = 3;
inline constexpr int kScreenLevelSelect = 4;
inline constexpr int kScreenRun = 5;

inline constexpr int kRunLayerTag = 789;

/// The mode whose screens go through the level select.
inline constexpr int kCourseMode = 2;

} // namespace game
