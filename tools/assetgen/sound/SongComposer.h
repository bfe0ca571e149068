#pragma once
#include "sound/PcmBuffer.h"
#include "sound/SongPlan.h"

#include <random>
#include <vector>

namespace snd {

// Writes a loop of melody, chords, bass and drums from a plan. The melody is made of two-bar
// phrases that repeat in the plan's order, so a listener hears a tune rather than a random walk;
// strong beats land on chord tones and the last phrase comes home to the key note.
class SongComposer {
  public:
    explicit SongComposer(const SongPlan& plan);
    // The finished loop, exactly `bars` bars long (note tails wrap into the first bar).
    PcmBuffer render();

  private:
    struct Note {
        int slot;   // eighth-note index inside the phrase
        int length; // in eighths
        int degree; // scale degree from the key note
    };

    int chordAt(int bar) const;
    int bassBase() const;
    int degreeToMidi(int degree, int octaveBase) const;
    bool isChordTone(int degree, int chord) const;
    int nearestChordTone(int degree, int chord) const;
    std::vector<Note> makePhrase(int firstBar, bool cadence);
    long stepSample(int bar, double step) const;

    void renderDrums(PcmBuffer& track) const;
    void renderBass(PcmBuffer& track) const;
    void renderPads(PcmBuffer& track) const;
    void renderArpeggio(PcmBuffer& track, int firstBar, float gain) const;
    void renderMelody(PcmBuffer& track);

    const SongPlan& _plan;
    std::mt19937 _random;
    double _samplesPerBeat;
    long _length;
};

} // namespace snd
