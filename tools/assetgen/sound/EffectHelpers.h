#pragma once
#include "sound/Oscillator.h"
#include "sound/PcmBuffer.h"

#include <cstdint>

namespace snd {

// A tone that glides exponentially from one pitch to another while it decays.
// decay is per second (level = exp(-decay * t)); 0 holds the level.
void addSweep(PcmBuffer& out, double at, double seconds, double fromHz, double toHz, Wave wave, float gain,
              double decay);
// Noise through a band-pass whose centre glides from one frequency to another: whooshes.
void addNoiseSweep(PcmBuffer& out, double at, double seconds, double fromHz, double toHz, double q,
                   float gain, double attack, std::uint32_t seed);
// Finishes a one-shot effect: normalised to a common loudness with click-free edges.
PcmBuffer finished(PcmBuffer out, float peak = 0.85f);

} // namespace snd
