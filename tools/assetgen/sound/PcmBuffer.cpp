/*
 * Sums voices into one float track, then shapes the finished mix in place; levelling, saturation
 * and fades act on the samples already there, so they follow the last add.
 */
#include "sound/PcmBuffer.h"

#include <algorithm>
#include <cmath>

namespace snd {

// At least one sample, so the modulo in add never divides by zero.
PcmBuffer::PcmBuffer(long length, bool loops)
    : _samples(static_cast<size_t>(std::max(length, 1L)), 0.0f), _loops(loops) {}

void PcmBuffer::add(long index, float value) {
    const long n = length();
    // Adding n lifts a negative remainder: with n = 100, index -30 becomes 70.
    if (_loops)
        index = ((index % n) + n) % n;
    else if (index < 0 || index >= n)
        return;
    _samples[static_cast<size_t>(index)] += value;
}

void PcmBuffer::normalise(float peak) {
    float loudest = 0.0f;
    for (float s : _samples)
        loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f)
        return;
    const float gain = peak / loudest;
    for (float& s : _samples)
        s *= gain;
}

void PcmBuffer::softClip(float drive) {
    // Keeps an input of 1 at 1.
    const float norm = 1.0f / std::tanh(drive);
    for (float& s : _samples)
        s = std::tanh(s * drive) * norm;
}

void PcmBuffer::fadeEdges(long fadeIn, long fadeOut) {
    const long n = length();
    for (long i = 0; i < std::min(fadeIn, n); ++i)
        _samples[static_cast<size_t>(i)] *= static_cast<float>(i) / fadeIn;
    for (long i = 0; i < std::min(fadeOut, n); ++i)
        _samples[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / fadeOut;
}

} // namespace snd
