/*
 * Builds one-shot effects by mixing gliding tones or filtered noise into a buffer, which
 * finished() then levels and fades.
 */
#include "sound/EffectHelpers.h"

#include "sound/Biquad.h"
#include "sound/SoundConstants.h"

#include <algorithm>
#include <cmath>

namespace snd {

void addSweep(PcmBuffer& out, double at, double seconds, double fromHz, double toHz, Wave wave, float gain,
              double decay) {
    Oscillator osc(wave);
    const long start = samplesFor(at);
    const long n = samplesFor(seconds);
    // Raising the ratio to u covers equal musical intervals in equal times: 520 to 1050 Hz passes
    // about 739 Hz halfway, not 785. Both frequencies must be above zero.
    const double ratio = toHz / fromHz;
    for (long i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / n;
        const double t = static_cast<double>(i) / kSampleRate;
        // Ramps up over the first 88 samples and down over the last 220 to avoid clicks; sample 44
        // of a long tone gets 0.5.
        const double edge = std::min({1.0, i / 88.0, (n - i) / 220.0});
        out.add(start + i, osc.next(fromHz * std::pow(ratio, u)) * gain *
                               static_cast<float>(std::exp(-decay * t) * edge));
    }
}

void addNoiseSweep(PcmBuffer& out, double at, double seconds, double fromHz, double toHz, double q,
                   float gain, double attack, std::uint32_t seed) {
    NoiseSource noise(seed);
    Biquad band;
    const long start = samplesFor(at);
    const long n = samplesFor(seconds);
    const double ratio = toHz / fromHz;
    for (long i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / n;
        // Retuning costs a sine and a cosine, so it happens once in 32 samples, starting at sample
        // 0 so the band is set before any noise passes.
        if (i % 32 == 0)
            band.setBandPass(fromHz * std::pow(ratio, u), q);
        // Rise over `attack` of the sound, then fall away smoothly: the shape of something passing.
        const double level = u < attack ? u / attack : std::pow((1.0 - u) / (1.0 - attack), 1.5);
        out.add(start + i, band.process(noise.next()) * gain * static_cast<float>(level));
    }
}

PcmBuffer finished(PcmBuffer out, float peak) {
    out.normalise(peak);
    out.fadeEdges(samplesFor(0.002), samplesFor(0.015));
    return out;
}

} // namespace snd
