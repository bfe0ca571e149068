/*
 * Computes a note's loudness at a given time from its attack, decay, sustain and release.
 */
#include "sound/Envelope.h"

#include <algorithm>

namespace snd {

double Envelope::level(double t, double hold) const {
    auto held = [this](double u) {
        if (u < attack)
            return u / attack;
        if (u < attack + decay)
            return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0.0)
        return 0.0;
    if (t < hold)
        return held(t);
    const double fromRelease = t - hold;
    if (fromRelease >= release)
        return 0.0;
    // Release fades from the level reached at `hold`: with attack 0.008 and hold 0.004, from 0.5.
    return held(hold) * (1.0 - fromRelease / release);
}

} // namespace snd
