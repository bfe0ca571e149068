/*
 * Renders a cry one sample at a time: a saw buzz mixed with noise feeds three parallel band-pass
 * filters, whose outputs are weighted and summed. Pitch and vowel follow the elapsed fraction of
 * the cry, while the breath is timed in samples. Level and edge fades come last, because the peak
 * is known only once the buffer is full.
 */
#include "sound/VoiceSynth.h"

#include "sound/Biquad.h"
#include "sound/Oscillator.h"
#include "sound/SoundConstants.h"

#include <algorithm>
#include <cmath>

namespace snd {
namespace {
double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// A quarter sine slows the rise into the peak: halfway to peakAt, 0.71 of it is done. The fall is
// linear.
double pitchAt(const VoiceShape& s, double u) {
    if (u < s.peakAt)
        return lerp(s.pitchStart, s.pitchPeak, std::sin(u / s.peakAt * kTau / 4.0));
    return lerp(s.pitchPeak, s.pitchEnd, (u - s.peakAt) / (1.0 - s.peakAt));
}
} // namespace

PcmBuffer speak(const VoiceShape& s) {
    const long n = samplesFor(s.seconds);
    const long breath = samplesFor(s.breath);
    PcmBuffer out(n, false);
    Oscillator buzz(Wave::Saw);
    NoiseSource noise(s.seed);
    Biquad formant[3];
    constexpr double kGain[3] = {1.0, 0.55, 0.25};
    constexpr double kBandwidth[3] = {90.0, 120.0, 180.0};
    for (long i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / n;
        // Filters are retuned about every 1.5 ms; i = 0 counts, so they are set before their first
        // sample.
        if (i % 64 == 0) {
            // The vowel glides with an ease so the middle of the cry holds its colour.
            const double g = u * u * (3.0 - 2.0 * u);
            const double f[3] = {lerp(s.from.f1, s.to.f1, g), lerp(s.from.f2, s.to.f2, g),
                                 lerp(s.from.f3, s.to.f3, g)};
            for (int k = 0; k < 3; ++k) {
                const double hz = f[k] * s.formantScale;
                formant[k].setBandPass(hz, hz / kBandwidth[k]);
            }
        }
        const double t = static_cast<double>(i) / kSampleRate;
        // A little wobble makes the buzz sound like a throat and not a synth.
        const double wobble = 1.0 + 0.012 * std::sin(kTau * 6.0 * t) + 0.004 * noise.next();
        const bool voiced = i >= breath;
        const double voiceIn = voiced ? std::min(1.0, (i - breath) / (0.02 * kSampleRate)) : 0.0;
        // Full level until the last quarter, then a linear fall: at i = 0.9n it is 0.4.
        const double release = std::min(1.0, (n - i) / (0.25 * n));
        const float source = static_cast<float>(voiceIn) * buzz.next(pitchAt(s, u) * wobble) +
                             noise.next() * (voiced ? 0.08f : 0.5f);
        float v = 0.0f;
        for (int k = 0; k < 3; ++k)
            v += formant[k].process(source) * static_cast<float>(kGain[k]);
        out.add(i, v * static_cast<float>(release));
    }
    out.normalise(0.8f);
    out.fadeEdges(samplesFor(0.004), samplesFor(0.01));
    return out;
}

} // namespace snd
