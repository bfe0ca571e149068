#include "sound/Oscillator.h"

#include "sound/SoundConstants.h"

#include <cmath>

namespace snd {
namespace {
// Smooths the jump of a saw or square edge over one sample.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double pulse(double t, double dt, double width) {
    double v = t < width ? 1.0 : -1.0;
    v += polyBlep(t, dt);
    v -= polyBlep(std::fmod(t + 1.0 - width, 1.0), dt);
    return v;
}
} // namespace

float Oscillator::next(double hz) {
    const double dt = hz / kSampleRate;
    const double t = _phase;
    _phase += dt;
    _phase -= std::floor(_phase);
    switch (_wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(kTau * t));
    case Wave::Saw:
        return static_cast<float>(2.0 * t - 1.0 - polyBlep(t, dt));
    case Wave::Square:
        return static_cast<float>(pulse(t, dt, 0.5));
    case Wave::Pulse25:
        return static_cast<float>(pulse(t, dt, 0.25));
    case Wave::Triangle:
        // A triangle's harmonics fall off fast enough that the plain shape does not alias.
        return static_cast<float>(1.0 - 4.0 * std::fabs(t - 0.5));
    }
    return 0.0f;
}

float NoiseSource::next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

} // namespace snd
