#pragma once

namespace snd {

// Attack-decay-sustain-release shape in seconds; the note is held for `hold` seconds and then
// releases, so a note rings for hold + release in total.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.08;

    // Level at time t (seconds since the note started) of a note held for `hold` seconds.
    double level(double t, double hold) const;
};

} // namespace snd
