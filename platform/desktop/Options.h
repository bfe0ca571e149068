#pragma once
// The runner's command line.

#include <optional>
#include <span>
#include <string>

#include "engine/host/Clock.h"

namespace desktop {

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    bool softwareRenderer = false;   // skip the GPU renderer even when one would work
    std::optional<long long> frames; // stop after this many frames
    std::optional<unsigned> seed;    // seeds rand(); a fixed default keeps runs repeatable
    std::optional<engine::LocalDate> date;
    std::string scriptPath;
    std::string profilePath;    // empty: the XDG data folder
    std::string assetDir;       // the generated asset tree unless given
    std::string screenshotPath; // written after the last frame
    int runMode = 0;            // --run: 1 classic, 2 course, 3 speed; 0 starts at the menus
    int runLevel = 0;           // --run course:N: the course level

    /// Reads args (without the program name). On a fault returns nothing and sets error to a
    /// one-line explanation naming the option.
    static std::optional<Options> parse(std::span<const char* const> args, std::string& error);
    /// The text --help prints: every option with what it does.
    static std::string helpText();
};

} // namespace desktop
