#pragma once
// The one reading of the mission book the screens share: which slots hold a reward waiting
// to be claimed.

namespace game {

/// The three mission slots.
inline constexpr int kMissionSlots = 3;

/// Slot 1..3 is finished and its reward not yet claimed.
bool rewardWaits(int slot);
/// Some slot has a reward waiting.
bool anyRewardWaits();

} // namespace game
