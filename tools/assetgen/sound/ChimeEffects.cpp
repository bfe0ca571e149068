// Bright musical effects: interface clicks, pickups, rewards.
#include "sound/EffectHelpers.h"
#include "sound/Instruments.h"
#include "sound/SoundConstants.h"
#include "sound/SoundEffects.h"

namespace snd {

PcmBuffer makeButton() {
    // A short rising pop: quick enough to sit under every tap without tiring the ear.
    PcmBuffer out(samplesFor(0.09), false);
    addSweep(out, 0.0, 0.07, 520.0, 1050.0, Wave::Triangle, 0.9f, 30.0);
    addSweep(out, 0.0, 0.03, 1800.0, 1400.0, Wave::Sine, 0.25f, 60.0);
    return finished(std::move(out), 0.7f);
}

PcmBuffer makeGold() {
    // Two notes a fourth apart, the second ringing: the sound of a coin in every game.
    PcmBuffer out(samplesFor(0.32), false);
    addSweep(out, 0.0, 0.06, noteHz(83), noteHz(83), Wave::Square, 0.5f, 0.0);
    addSweep(out, 0.055, 0.26, noteHz(88), noteHz(88), Wave::Square, 0.5f, 9.0);
    addBell(out, samplesFor(0.055), 100, 0.2f, 0.25);
    return finished(std::move(out), 0.7f);
}

PcmBuffer makeStar() {
    // A result star landing: a bright struck chord with a sparkle above it.
    PcmBuffer out(samplesFor(0.8), false);
    addBell(out, 0, 84, 0.5f, 0.75);
    addBell(out, samplesFor(0.01), 88, 0.4f, 0.7);
    addBell(out, samplesFor(0.02), 91, 0.35f, 0.65);
    for (int i = 0; i < 5; ++i)
        addBell(out, samplesFor(0.06 + 0.05 * i), 96 + 2 * i, 0.15f, 0.2);
    return finished(std::move(out));
}

PcmBuffer makeRelifeNum() {
    // A countdown tick: short, high, clearly pitched.
    PcmBuffer out(samplesFor(0.2), false);
    addSweep(out, 0.0, 0.08, noteHz(81), noteHz(81), Wave::Pulse25, 0.4f, 25.0);
    addBell(out, 0, 93, 0.3f, 0.18);
    return finished(std::move(out), 0.75f);
}

PcmBuffer makeWin() {
    // A little fanfare: rising major arpeggio into a held chord.
    PcmBuffer out(samplesFor(1.7), false);
    constexpr int kRise[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        const double at = 0.13 * i;
        addLead(out, samplesFor(at), 0.1, kRise[i], 0.35f, LeadTone::Square);
        addBell(out, samplesFor(at), kRise[i] + 12, 0.12f, 0.3);
    }
    constexpr int kChord[] = {72, 76, 79, 84};
    for (int note : kChord)
        addLead(out, samplesFor(0.39), 1.0, note, 0.22f, LeadTone::Pulse);
    addBell(out, samplesFor(0.39), 96, 0.2f, 1.0);
    addKick(out, samplesFor(0.39), 0.4f);
    return finished(std::move(out));
}

PcmBuffer makeCarLevUp() {
    // An upgrade: a fast climb up the scale finished by a shimmer.
    PcmBuffer out(samplesFor(1.0), false);
    constexpr int kSteps[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) {
        addLead(out, samplesFor(0.07 * i), 0.06, kSteps[i], 0.3f, LeadTone::Pulse);
        addBell(out, samplesFor(0.07 * i), kSteps[i] + 12, 0.12f, 0.25);
    }
    addSweep(out, 0.42, 0.55, noteHz(96), noteHz(103), Wave::Sine, 0.15f, 4.0);
    addLead(out, samplesFor(0.42), 0.4, 84, 0.2f, LeadTone::Square);
    addLead(out, samplesFor(0.42), 0.4, 91, 0.15f, LeadTone::Square);
    return finished(std::move(out));
}

} // namespace snd
