#pragma once
#include "sound/PcmBuffer.h"

#include <cstdint>

namespace snd {

// The band: each call mixes one note or hit into a track at a sample position.
// Notes are MIDI numbers; `hold` is how long the note is held in seconds.
// Pulse is thin and bright, Square fuller, Soft a mellow triangle for the menu.
enum class LeadTone { Pulse, Square, Soft };

// A melody note with a little vibrato once it is held.
void addLead(PcmBuffer& track, long start, double hold, double midi, float gain, LeadTone tone);
// A round, low-passed bass note.
void addBass(PcmBuffer& track, long start, double hold, double midi, float gain);
// A soft detuned-saw chord held for the whole bar, the glue under the melody.
void addPad(PcmBuffer& track, long start, double hold, const double* midis, int count, float gain);
// A struck bell (sine with an inharmonic partial), for arpeggios and sparkles.
void addBell(PcmBuffer& track, long start, double midi, float gain, double ring);
// A bass drum: a falling sine thump.
void addKick(PcmBuffer& track, long start, float gain);
// A snare: band-passed noise over a short tone; the seed picks the noise.
void addSnare(PcmBuffer& track, long start, float gain, std::uint32_t seed);
// A hi-hat: high-passed noise, short when closed, ringing when open.
void addHat(PcmBuffer& track, long start, float gain, bool open, std::uint32_t seed);

} // namespace snd
