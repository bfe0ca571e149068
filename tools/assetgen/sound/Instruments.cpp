/*
 * Synthesises each note or hit sample by sample and mixes it into the track from `start`, so
 * sounds can overlap. Oscillators, noise and filters are local to a call, so no state carries from
 * one note to the next. Lead, bass and pad go through a low-pass and then an Envelope, lasting
 * `hold` plus the release. Bell, kick, snare and hat take no hold and die away exponentially.
 */
#include "sound/Instruments.h"

#include "sound/Biquad.h"
#include "sound/Envelope.h"
#include "sound/Oscillator.h"
#include "sound/SoundConstants.h"

#include <cmath>

namespace snd {

void addLead(PcmBuffer& track, long start, double hold, double midi, float gain, LeadTone tone) {
    const Envelope env{0.008, 0.12, 0.55, 0.12};
    const double hz = noteHz(midi);
    Oscillator main(tone == LeadTone::Pulse    ? Wave::Pulse25
                    : tone == LeadTone::Square ? Wave::Square
                                               : Wave::Triangle);
    Oscillator octave(Wave::Sine);
    Biquad tame;
    tame.setLowPass(tone == LeadTone::Soft ? 5000.0 : 3200.0, 0.7);
    // The release is part of the length, so the envelope has come down to zero when the loop ends;
    // stopping at `hold` would cut the note off.
    const long n = samplesFor(hold + env.release);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Vibrato only on held notes: short notes stay crisp.
        const double vibrato = t > 0.18 ? 1.0 + 0.004 * std::sin(kTau * 5.5 * t) : 1.0;
        // At 0.18 s the 5.5 Hz vibrato is 0.99 of the way through a cycle, close to zero, so it
        // enters without an audible pitch step. Its depth of 0.4% moves 440 Hz by under 2 Hz.
        const double f = hz * vibrato;
        const float body = main.next(f) * 0.8f + octave.next(f * 2.0) * 0.15f;
        // The envelope is applied after the filter, so any ringing of the filter fades with the
        // note.
        track.add(start + i, tame.process(body) * static_cast<float>(env.level(t, hold)) * gain);
    }
}

void addBass(PcmBuffer& track, long start, double hold, double midi, float gain) {
    const Envelope env{0.004, 0.15, 0.6, 0.05};
    const double hz = noteHz(midi);
    Oscillator tri(Wave::Triangle);
    Oscillator saw(Wave::Saw);
    Biquad round;
    round.setLowPass(900.0, 0.8);
    const long n = samplesFor(hold + env.release);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The saw adds overtones to the triangle, and the 900 Hz low-pass then takes off their
        // edge.
        const float body = tri.next(hz) * 0.8f + saw.next(hz) * 0.35f;
        track.add(start + i, round.process(body) * static_cast<float>(env.level(t, hold)) * gain);
    }
}

void addPad(PcmBuffer& track, long start, double hold, const double* midis, int count, float gain) {
    const Envelope env{0.25, 0.3, 0.8, 0.35};
    Biquad warm;
    warm.setLowPass(1400.0, 0.6);
    Oscillator voices[8][2] = {{Oscillator(Wave::Saw, 0.1), Oscillator(Wave::Saw, 0.6)},
                               {Oscillator(Wave::Saw, 0.3), Oscillator(Wave::Saw, 0.8)},
                               {Oscillator(Wave::Saw, 0.5), Oscillator(Wave::Saw, 0.2)},
                               {Oscillator(Wave::Saw, 0.7), Oscillator(Wave::Saw, 0.4)},
                               {Oscillator(Wave::Saw, 0.9), Oscillator(Wave::Saw, 0.0)},
                               {Oscillator(Wave::Saw, 0.2), Oscillator(Wave::Saw, 0.5)},
                               {Oscillator(Wave::Saw, 0.4), Oscillator(Wave::Saw, 0.9)},
                               {Oscillator(Wave::Saw, 0.6), Oscillator(Wave::Saw, 0.3)}};
    // There are eight oscillator pairs, one per note, so notes past the eighth are dropped. The
    // limit also has to come before the mix is divided by count.
    if (count > 8)
        count = 8;
    const long n = samplesFor(hold + env.release);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        float sum = 0.0f;
        for (int v = 0; v < count; ++v) {
            const double hz = noteHz(midis[v]);
            // Two saws a few cents apart beat slowly: that chorus is what makes it a pad.
            sum += voices[v][0].next(hz * 1.003) + voices[v][1].next(hz * 0.997);
        }
        // Dividing by the number of saws, 6 for a three-note chord, keeps bigger chords from
        // getting louder.
        track.add(start + i,
                  warm.process(sum / (2.0f * count)) * static_cast<float>(env.level(t, hold)) * gain);
    }
}

void addBell(PcmBuffer& track, long start, double midi, float gain, double ring) {
    const double hz = noteHz(midi);
    Oscillator fundamental(Wave::Sine);
    Oscillator partial(Wave::Sine);
    const long n = samplesFor(ring);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A 2 ms rise from zero softens the start, which would otherwise click.
        const double attack = std::min(1.0, t / 0.002);
        // Both decays scale with `ring`. The fundamental is down to about 5% at the end, while the
        // partial fades three times as fast, so the metallic strike gives way to a plain tone.
        const float v = fundamental.next(hz) * static_cast<float>(std::exp(-t * 3.0 / ring)) +
                        partial.next(hz * 2.76) * 0.35f * static_cast<float>(std::exp(-t * 9.0 / ring));
        track.add(start + i, v * static_cast<float>(attack) * gain);
    }
}

void addKick(PcmBuffer& track, long start, float gain) {
    Oscillator body(Wave::Sine);
    const long n = samplesFor(0.32);
    for (long i = 0; i < n; ++i) {
        // The pitch starts at 158 Hz, is near 103 Hz after 25 ms and settles towards 48 Hz.
        const double t = static_cast<double>(i) / kSampleRate;
        // The fast pitch drop is the punch; the low tail is the weight.
        const double hz = 48.0 + 110.0 * std::exp(-t * 28.0);
        // A short linear fade over 40 samples, added outside the body's decay, marks the moment of
        // impact.
        const float click = i < 40 ? 0.3f * (1.0f - i / 40.0f) : 0.0f;
        track.add(start + i, (body.next(hz) * static_cast<float>(std::exp(-t * 9.0)) + click) * gain);
    }
}

void addSnare(PcmBuffer& track, long start, float gain, std::uint32_t seed) {
    NoiseSource noise(seed);
    Oscillator tone(Wave::Triangle);
    Biquad snap;
    snap.setBandPass(2500.0, 0.7);
    const long n = samplesFor(0.22);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float rattle = snap.process(noise.next()) * static_cast<float>(std::exp(-t * 18.0));
        // The tone decays faster than the noise, so the hit begins with pitch and ends as rattle.
        const float drum = tone.next(190.0 - 30.0 * t) * static_cast<float>(std::exp(-t * 30.0)) * 0.5f;
        track.add(start + i, (rattle * 1.3f + drum) * gain);
    }
}

void addHat(PcmBuffer& track, long start, float gain, bool open, std::uint32_t seed) {
    NoiseSource noise(seed);
    Biquad hiss;
    hiss.setHighPass(7000.0, 0.8);
    // Decay and length belong together: open and closed hats are both down to roughly 4 to 7% when
    // their loops stop, so a slower decay needs a longer length.
    const double decay = open ? 9.0 : 45.0;
    const long n = samplesFor(open ? 0.3 : 0.07);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        track.add(start + i, hiss.process(noise.next()) * static_cast<float>(std::exp(-t * decay)) * gain);
    }
}

} // namespace snd
