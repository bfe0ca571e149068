#pragma once
#include <cstdint>

namespace snd {

// Vocal-tract resonances of one vowel, in Hz.
struct Vowel {
    double f1, f2, f3;
};

// A short cartoon voice cry ("hup!", "yah!", "ow!"): a buzzing source whose pitch rises to a
// peak and falls, shaped by formants that glide from one vowel to another.
struct VoiceShape {
    double seconds;
    double pitchStart, pitchPeak, pitchEnd; // Hz
    double peakAt;                          // fraction of the cry where the pitch peaks
    Vowel from, to;
    double breath;       // seconds of breathy 'h' before the voice starts
    double formantScale; // shorter vocal tracts (children, girls) raise every formant
    std::uint32_t seed;
};

} // namespace snd
