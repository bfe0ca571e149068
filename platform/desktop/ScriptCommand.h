#pragma once
// One parsed line of a replay script.

#include <string>

#include "engine/host/Clock.h"

namespace desktop {

struct ScriptCommand {
    enum class Kind {
        Seed,   // number
        Date,   // date
        Frames, // number of frames to step (wait is converted to frames)
        Tap,    // x, y: finger 0 down, one frame, up
        Down,   // touchId, x, y
        Move,   // touchId, x, y
        Up,     // touchId, x, y
        KeyBack,
        Background,
        Foreground,
        Screenshot, // path
        Dump,       // path
        Autoplay,   // on
        Quit,
    };

    Kind kind = Kind::Quit;
    int line = 0; // 1-based line in the script, for messages
    long long number = 0;
    int touchId = 0;
    float x = 0.0f; // design coordinates, y up
    float y = 0.0f;
    bool on = false;
    engine::LocalDate date;
    std::string path;
};

} // namespace desktop
