/*
 * Turns a frequency and a q into the coefficients of a second-order recursive filter, then runs
 * samples through it one at a time. The setters replace coefficients only and leave the remembered
 * inputs and outputs alone, so a filter can be retuned in the middle of a sound, as addNoiseSweep
 * does.
 */
#include "sound/Biquad.h"

#include "sound/SoundConstants.h"

#include <algorithm>
#include <cmath>

namespace snd {
namespace {
// Keeps sweeps that run past the audible band from making the filter unstable.
double clampHz(double hz) {
    return std::clamp(hz, 20.0, kSampleRate * 0.45);
}
} // namespace

void Biquad::setCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing through by a0 here saves process() from scaling its result for each sample.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

void Biquad::setBandPass(double centreHz, double q) {
    const double w = kTau * clampHz(centreHz) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    setCoefficients(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w), 1.0 - alpha);
}

void Biquad::setLowPass(double cutoffHz, double q) {
    const double w = kTau * clampHz(cutoffHz) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    setCoefficients((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::setHighPass(double cutoffHz, double q) {
    const double w = kTau * clampHz(cutoffHz) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    setCoefficients((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

float Biquad::process(float x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older value moves first; writing _x1 before _x2 would lose the previous input.
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

} // namespace snd
