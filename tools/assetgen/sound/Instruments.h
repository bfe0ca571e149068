#pragma once
#include "sound/PcmBuffer.h"

#include <cstdint>

namespace snd {

// The band: each call mixes one note or hit into a track at a sample position.
// Notes are MIDI numbers; `hold` is how long the note is held in seconds.
enum class LeadTone { Pulse, Square, Soft };

void addLead(PcmBuffer& track, long start, double hold, double midi, float gain, LeadTone tone);
void addBass(PcmBuffer& track, long start, double hold, double midi, float gain);
// A soft detuned-saw chord held for the whole bar, the glue under the melody.
void addPad(PcmBuffer& track, long start, double hold, const double* midis, int count, float gain);
// A struck bell (sine with an inharmonic partial), for arpeggios and sparkles.
void addBell(PcmBuffer& track, long start, double midi, float gain, double ring);
void addKick(PcmBuffer& track, long start, float gain);
void addSnare(PcmBuffer& track, long start, float gain, std::uint32_t seed);
void addHat(PcmBuffer& track, long start, float gain, bool open, std::uint32_t seed);

} // namespace snd
