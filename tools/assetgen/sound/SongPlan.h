#pragma once
#include "sound/Instruments.h"

#include <cstdint>

namespace snd {

// Everything that makes one looping tune different from another. Drum and bass lines are
// 16-step strings per bar so they read like a drum machine's grid:
//   drums: 'x' hit, 'g' soft ghost hit, 'o' open hat, anything else silence;
//   bass: 'R' chord root, '3' third, '5' fifth, 'O' root an octave up, '.' hold, '-' rest.
struct SongPlan {
    const char* path;
    double bpm;
    int tonic; // MIDI note of the key; the melody starts an octave above it
    bool minor;
    int bars;            // the loop length; a multiple of the progression length
    int progression[8];  // scale degree of each bar's chord (0 = tonic), repeated
    int progressionBars; // 4 or 8
    const char* kick;
    const char* snare;
    const char* hat;
    const char* bass;
    const char* phraseOrder; // one letter per two bars; equal letters repeat the same tune
    LeadTone lead;
    bool bellArpeggio;
    std::uint32_t seed;
};

} // namespace snd
