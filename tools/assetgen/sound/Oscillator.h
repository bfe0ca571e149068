#pragma once
#include <cstdint>

namespace snd {

// Band-limited (polyBLEP) oscillator shapes, so high lead notes do not alias into hiss.
enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// A phase accumulator that can change frequency every sample (for sweeps and vibrato).
class Oscillator {
  public:
    explicit Oscillator(Wave wave, double phase = 0.0) : _wave(wave), _phase(phase) {}
    // Next sample in [-1, 1] at the given frequency.
    float next(double hz);

  private:
    Wave _wave;
    double _phase;
};

// Deterministic white noise (xorshift), one stream per sound so modules never share state.
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    // Next sample in [-1, 1].
    float next();

  private:
    std::uint32_t _state;
};

} // namespace snd
