// Action effects built on noise: bites, launches, crashes, the dash and the alarm.
#include "sound/EffectHelpers.h"
#include "sound/Instruments.h"
#include "sound/SoundConstants.h"
#include "sound/SoundEffects.h"

namespace snd {
namespace {
// One chomp: a click of teeth and a falling "nom".
void addBite(PcmBuffer& out, double at, double scale, std::uint32_t seed) {
    addNoiseSweep(out, at, 0.03, 3000.0, 1500.0, 1.2, 0.5f, 0.1, seed);
    addSweep(out, at + 0.01, 0.11 * scale, 480.0 / scale, 200.0 / scale, Wave::Triangle, 0.8f, 12.0);
}
} // namespace

PcmBuffer makeEaterSmall() {
    PcmBuffer out(samplesFor(0.18), false);
    addBite(out, 0.0, 1.0, 7u);
    return finished(std::move(out), 0.75f);
}

PcmBuffer makeEaterBig() {
    // Two bites and a satisfied gulp: a big animal is worth more energy.
    PcmBuffer out(samplesFor(0.55), false);
    addBite(out, 0.0, 1.2, 8u);
    addBite(out, 0.14, 1.3, 9u);
    addSweep(out, 0.3, 0.22, 260.0, 110.0, Wave::Sine, 0.9f, 6.0);
    addBell(out, samplesFor(0.3), 86, 0.12f, 0.25);
    return finished(std::move(out));
}

PcmBuffer makeRocket() {
    // Ignition pop, then a roaring whoosh that climbs as the rocket leaves.
    PcmBuffer out(samplesFor(0.9), false);
    addKick(out, 0, 0.5f);
    addNoiseSweep(out, 0.0, 0.9, 500.0, 3500.0, 0.9, 1.0f, 0.15, 21u);
    addNoiseSweep(out, 0.0, 0.6, 150.0, 300.0, 0.7, 0.7f, 0.05, 22u);
    addSweep(out, 0.05, 0.7, 300.0, 1200.0, Wave::Saw, 0.08f, 2.0);
    return finished(std::move(out));
}

PcmBuffer makeMissile() {
    // A missile crossing the whole screen: a whistle dropping in pitch over a passing roar.
    PcmBuffer out(samplesFor(1.3), false);
    addSweep(out, 0.0, 1.25, 2100.0, 700.0, Wave::Sine, 0.35f, 0.6);
    addNoiseSweep(out, 0.0, 1.3, 900.0, 400.0, 0.8, 1.0f, 0.35, 31u);
    addNoiseSweep(out, 0.0, 1.3, 120.0, 90.0, 0.7, 0.6f, 0.35, 32u);
    return finished(std::move(out));
}

PcmBuffer makeDash() {
    // The dash: a rising power sweep over rushing wind.
    PcmBuffer out(samplesFor(1.1), false);
    addNoiseSweep(out, 0.0, 1.1, 400.0, 2500.0, 1.0, 0.9f, 0.3, 41u);
    addSweep(out, 0.0, 0.8, 110.0, 440.0, Wave::Saw, 0.25f, 1.0);
    addSweep(out, 0.0, 0.8, 165.0, 660.0, Wave::Saw, 0.18f, 1.0);
    addLead(out, samplesFor(0.7), 0.25, 81, 0.15f, LeadTone::Pulse);
    return finished(std::move(out));
}

PcmBuffer makeWarning() {
    // An alarm of three high-low pairs before the boss: it must cut through the music.
    PcmBuffer out(samplesFor(1.5), false);
    for (int i = 0; i < 3; ++i) {
        addSweep(out, 0.5 * i, 0.24, 880.0, 900.0, Wave::Square, 0.4f, 0.5);
        addSweep(out, 0.5 * i + 0.25, 0.24, 660.0, 640.0, Wave::Square, 0.4f, 0.5);
    }
    return finished(std::move(out), 0.8f);
}

PcmBuffer makeCrash() {
    // An obstacle smashed: a thump, a burst of debris and a metallic ring.
    PcmBuffer out(samplesFor(0.6), false);
    addKick(out, 0, 0.8f);
    addNoiseSweep(out, 0.0, 0.5, 2500.0, 600.0, 0.6, 1.0f, 0.02, 51u);
    constexpr double kClang[] = {523.0, 787.0, 1231.0, 1759.0};
    for (double hz : kClang)
        addSweep(out, 0.0, 0.45, hz, hz * 0.97, Wave::Sine, 0.12f, 8.0);
    return finished(std::move(out));
}

} // namespace snd
