#include "sound/SongComposer.h"

#include "sound/SoundConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

namespace snd {
namespace {
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Two-bar melody rhythms in eighths: 'x' a note starts, '.' it is held, '-' rest.
constexpr const char* kPhraseRhythms[] = {
    "x.x.x.x.x...x...", "x..xx.x.x.x.x...", "xxx.x.x.x..x.x..",
    "x.xxx...x.x.xx..", "x..x..x.x.x.x...", "xx.xx.x.x...x.x.",
};
// Endings hold the last note so the loop breathes before it starts again.
constexpr const char* kCadenceRhythms[] = {"x.x.x.x.x.......", "x..xx.x.x...----", "xx.xx.x.x......."};

// Drum fill for the loop's last bar: it tells the ear the loop restarts.
constexpr const char* kFillSnare = "....x.......xgxx";

int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

SongComposer::SongComposer(const SongPlan& plan)
    : _plan(plan), _random(plan.seed), _samplesPerBeat(kSampleRate * 60.0 / plan.bpm),
      _length(std::lround(plan.bars * 4 * _samplesPerBeat)) {}

int SongComposer::bassBase() const {
    // The bass octave starts between C2 and B2 whatever the key: lower is lost on phone speakers.
    return 36 + ((_plan.tonic % 12) + 12) % 12;
}

int SongComposer::chordAt(int bar) const {
    return _plan.progression[bar % _plan.progressionBars];
}

int SongComposer::degreeToMidi(int degree, int octaveBase) const {
    const int* scale = _plan.minor ? kMinor : kMajor;
    const int octave = floorDiv(degree, 7);
    return octaveBase + 12 * octave + scale[degree - 7 * octave];
}

bool SongComposer::isChordTone(int degree, int chord) const {
    const int rel = ((degree - chord) % 7 + 7) % 7;
    return rel == 0 || rel == 2 || rel == 4;
}

int SongComposer::nearestChordTone(int degree, int chord) const {
    for (int d = 0; d < 4; ++d) {
        if (isChordTone(degree - d, chord))
            return degree - d;
        if (isChordTone(degree + d, chord))
            return degree + d;
    }
    return degree;
}

long SongComposer::stepSample(int bar, double sixteenth) const {
    return std::lround((bar * 4 + sixteenth / 4.0) * _samplesPerBeat);
}

std::vector<SongComposer::Note> SongComposer::makePhrase(int firstBar, bool cadence) {
    const char* rhythm = cadence ? kCadenceRhythms[_random() % std::size(kCadenceRhythms)]
                                 : kPhraseRhythms[_random() % std::size(kPhraseRhythms)];
    std::vector<Note> notes;
    int degree = 2 + static_cast<int>(_random() % 3);
    for (int slot = 0; slot < 16; ++slot) {
        if (rhythm[slot] != 'x')
            continue;
        int length = 1;
        while (slot + length < 16 && rhythm[slot + length] == '.')
            ++length;
        const int chord = chordAt(firstBar + slot / 8);
        if (slot % 2 == 0) {
            // On the beat: leap a little, then settle on the chord. A note struck again and
            // again drones, so a repeat usually moves on to the next chord tone.
            const int previous = degree;
            degree = nearestChordTone(degree + static_cast<int>(_random() % 5) - 2, chord);
            if (degree == previous && _random() % 3 != 0) {
                const int toward = previous < 5 ? 1 : -1;
                degree = nearestChordTone(previous + 2 * toward, chord);
            }
        } else {
            // Off the beat: a step, so the line sings instead of jumping around.
            degree += (_random() % 2) ? 1 : -1;
        }
        // About an octave and a half: the range a hummable tune keeps to.
        degree = std::clamp(degree, 0, 9);
        notes.push_back({slot, length, degree});
    }
    if (cadence && notes.size() > 1) {
        // Come home: the last note goes to the key note nearest the line when the last chord
        // holds it, else to the nearest tone of that chord, so the loop ends without a leap.
        const int before = notes[notes.size() - 2].degree;
        const int chord = chordAt(firstBar + 1);
        const int home = std::abs(before - 7) < std::abs(before) ? 7 : 0;
        notes.back().degree =
            isChordTone(home, chord) && std::abs(home - before) <= 4 ? home : nearestChordTone(before, chord);
    }
    return notes;
}

void SongComposer::renderMelody(PcmBuffer& track) {
    std::map<char, std::vector<Note>> phrases;
    const int phraseCount = _plan.bars / 2;
    const size_t orderLength = std::strlen(_plan.phraseOrder);
    for (int p = 0; p < phraseCount; ++p) {
        const char name = _plan.phraseOrder[p % orderLength];
        const bool cadence = p == phraseCount - 1 || (p % 4 == 3);
        if (!phrases.count(name))
            phrases[name] = makePhrase(p * 2, cadence);
        const double eighth = _samplesPerBeat / 2.0 / kSampleRate;
        for (const Note& note : phrases[name]) {
            const int bar = p * 2 + note.slot / 8;
            // A repeated phrase may fall on other chords: its strong notes follow the new chord.
            const int degree = note.slot % 2 == 0 ? nearestChordTone(note.degree, chordAt(bar)) : note.degree;
            const long start = stepSample(bar, (note.slot % 8) * 2.0);
            const double hold = note.length * eighth * 0.85;
            addLead(track, start, hold, degreeToMidi(degree, _plan.tonic + 12), 0.26f, _plan.lead);
        }
    }
}

void SongComposer::renderDrums(PcmBuffer& track) const {
    std::uint32_t seed = _plan.seed * 2654435761u + 1u;
    for (int bar = 0; bar < _plan.bars; ++bar) {
        const bool lastBar = bar == _plan.bars - 1;
        const char* snare = lastBar ? kFillSnare : _plan.snare;
        for (int step = 0; step < 16; ++step) {
            const long at = stepSample(bar, step);
            if (_plan.kick[step] == 'x')
                addKick(track, at, 0.55f);
            if (snare[step] == 'x')
                addSnare(track, at, 0.3f, ++seed);
            if (snare[step] == 'g')
                addSnare(track, at, 0.12f, ++seed);
            if (_plan.hat[step] == 'x')
                addHat(track, at, 0.09f, false, ++seed);
            if (_plan.hat[step] == 'g')
                addHat(track, at, 0.05f, false, ++seed);
            if (_plan.hat[step] == 'o')
                addHat(track, at, 0.07f, true, ++seed);
        }
    }
}

void SongComposer::renderBass(PcmBuffer& track) const {
    const double sixteenth = _samplesPerBeat / 4.0 / kSampleRate;
    for (int bar = 0; bar < _plan.bars; ++bar) {
        const int chord = chordAt(bar);
        for (int step = 0; step < 16; ++step) {
            const char c = _plan.bass[step];
            int offset = 0;
            if (c == 'R')
                offset = 0;
            else if (c == '3')
                offset = 2;
            else if (c == '5')
                offset = 4;
            else if (c == 'O')
                offset = 7;
            else
                continue;
            int length = 1;
            while (step + length < 16 && _plan.bass[step + length] == '.')
                ++length;
            addBass(track, stepSample(bar, step), length * sixteenth * 0.9,
                    degreeToMidi(chord + offset, bassBase()), 0.34f);
        }
    }
}

void SongComposer::renderPads(PcmBuffer& track) const {
    const double bar = 4.0 * _samplesPerBeat / kSampleRate;
    for (int b = 0; b < _plan.bars; ++b) {
        const int chord = chordAt(b);
        double notes[3];
        for (int i = 0; i < 3; ++i) {
            // Fold every chord tone into one octave around the key note so chords glide, not jump.
            int midi = degreeToMidi(chord + 2 * i, _plan.tonic);
            while (midi > _plan.tonic + 7)
                midi -= 12;
            notes[i] = midi;
        }
        addPad(track, stepSample(b, 0), bar * 0.92, notes, 3, 0.16f);
    }
}

void SongComposer::renderArpeggio(PcmBuffer& track, int firstBar, float gain) const {
    constexpr int kPattern[8] = {0, 2, 4, 7, 9, 7, 4, 2};
    for (int bar = firstBar; bar < _plan.bars; ++bar) {
        const int chord = chordAt(bar);
        for (int step = 0; step < 16; ++step) {
            const int degree = chord + kPattern[step % 8];
            addBell(track, stepSample(bar, step), degreeToMidi(degree, _plan.tonic + 12),
                    (step % 4 == 0 ? 1.5f : 1.0f) * gain, 0.35);
        }
    }
}

PcmBuffer SongComposer::render() {
    PcmBuffer mix(_length, true);
    renderDrums(mix);
    renderBass(mix);
    renderPads(mix);
    // Tunes without bells all through get them, quieter, in their second half: the loop then
    // builds up instead of repeating one texture.
    if (_plan.bellArpeggio)
        renderArpeggio(mix, 0, 0.06f);
    else if (!_plan.minor)
        renderArpeggio(mix, _plan.bars / 2, 0.04f);

    // The melody gets its own track for a dotted-eighth echo, which ties short notes together.
    PcmBuffer lead(_length, true);
    renderMelody(lead);
    std::vector<float> echoed = lead.samples();
    const long delay = std::lround(_samplesPerBeat * 0.75);
    // Two laps round the loop let the echo of the last bar reach the first one.
    for (int lap = 0; lap < 2; ++lap)
        for (long i = 0; i < _length; ++i)
            echoed[static_cast<size_t>(i)] =
                lead.samples()[static_cast<size_t>(i)] +
                0.28f * echoed[static_cast<size_t>((i - delay + _length) % _length)];
    for (long i = 0; i < _length; ++i)
        mix.add(i, echoed[static_cast<size_t>(i)]);

    mix.softClip(1.3f);
    // Music sits below the effects, which carry the game's feedback.
    mix.normalise(0.6f);
    return mix;
}

} // namespace snd
