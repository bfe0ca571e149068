#pragma once
#include <vector>

namespace snd {

// A mono float track. A looping track wraps writes past its end back to the start, so note
// tails ring on into the first bar and the loop seam is not a cut.
class PcmBuffer {
  public:
    PcmBuffer(long length, bool loops);

    // Adds one sample; indices outside the track are dropped (or wrapped when it loops).
    void add(long index, float value);
    long length() const { return static_cast<long>(_samples.size()); }
    const std::vector<float>& samples() const { return _samples; }
    // Scales the whole track so its loudest sample reaches peak.
    void normalise(float peak);
    // Gentle saturation that keeps stacked voices from clipping hard.
    void softClip(float drive);
    // Short fades at both ends, for one-shot effects only (a loop must not fade).
    void fadeEdges(long fadeIn, long fadeOut);

  private:
    std::vector<float> _samples;
    bool _loops;
};

} // namespace snd
