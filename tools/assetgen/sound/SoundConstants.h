#pragma once

// Every generated sound is mono at the rate the game's mixer opens, so nothing is resampled.
namespace snd {
constexpr int kSampleRate = 44100;
constexpr double kTau = 6.283185307179586;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);
// Seconds to a whole sample count.
long samplesFor(double seconds);
} // namespace snd
