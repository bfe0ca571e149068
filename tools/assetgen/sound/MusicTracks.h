#pragma once
#include "sound/SongPlan.h"

#include <span>

namespace snd {

// The plans of every looping music track the game plays.
std::span<const SongPlan> musicTracks();

} // namespace snd
