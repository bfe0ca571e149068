/*
 * Converts pitch and time units; twelve semitones double the frequency, so 81 gives 880 Hz.
 */
#include "sound/SoundConstants.h"

#include <cmath>

namespace snd {
double noteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
long samplesFor(double seconds) {
    return std::lround(seconds * kSampleRate);
}
} // namespace snd
