/*
 * Turns the command line into an Options value, or into one error message. The kOptions table
 * decides which names exist and whether they take a value; parse walks the words against it, and
 * apply checks each value and stores it. The first fault ends parsing, and when an option is
 * repeated the later value replaces the earlier one. The help text is built from the same table.
 */
#include "platform/desktop/Options.h"

#include <algorithm>
#include <string_view>

#include "engine/base/QuotedText.h"
#include "platform/desktop/TextArguments.h"

namespace desktop {
namespace {

struct OptionInfo {
    const char* name;
    const char* argument; // null for switches
    const char* help;
};

// A name needs both an entry here and a branch in apply: without the entry it is refused as
// unknown, and without the branch it is accepted but does nothing.
constexpr OptionInfo kOptions[] = {
    {"--help", nullptr, "print this list and exit"},
    {"--headless", nullptr,
     "no window and no sound: step the game at fixed 1/60 s steps as fast as possible, "
     "drawing only for screenshots"},
    {"--frames", "N", "stop after N frames (headless runs without a script: 600)"},
    {"--script", "FILE", "replay the commands in FILE at fixed 1/60 s steps, then exit"},
    {"--screenshot", "PATH", "write a PNG of the last frame to PATH before exiting"},
    {"--seed", "N", "seed the random numbers with N (default: 1 headless or scripted, else the clock)"},
    {"--date", "YYYY-MM-DD", "pretend today is this date"},
    {"--profile", "PATH", "keep the profile in this file (or profile.db in this folder)"},
    {"--assets", "DIR", "read assets from DIR instead of the generated tree"},
    {"--autoplay", nullptr, "let the built-in player play"},
    {"--run", "MODE",
     "start straight into a run past the menus: classic, speed, or course:N for course level N (1 to 9)"},
    {"--software-renderer", nullptr, "draw with the software renderer even if a GPU works"},
};

const OptionInfo* find(std::string_view name) {
    for (const OptionInfo& option : kOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

// Applies one option with its argument (null for switches); false with error set on a fault.
bool apply(Options& options, std::string_view name, const char* argument, std::string& error) {
    // A switch has a null argument, which must not be turned into a string_view directly.
    const std::string_view value = argument ? argument : "";
    // It returns false so that a branch can set the message and leave in one statement.
    const auto bad = [&](const char* what) {
        error = std::string(name) + ": " + what + ", got " + engine::quoteSafely(value);
        return false;
    };
    // An empty value is a slip (an unset shell variable), never a choice: falling back to the
    // default would, for --profile, write into the player's own profile.
    if (argument && value.empty()) {
        error = std::string(name) + " needs a value, got an empty one";
        return false;
    }
    if (name == "--help")
        options.help = true;
    else if (name == "--headless")
        options.headless = true;
    else if (name == "--autoplay")
        options.autoplay = true;
    else if (name == "--software-renderer")
        options.softwareRenderer = true;
    else if (name == "--script")
        options.scriptPath = value;
    else if (name == "--screenshot")
        options.screenshotPath = value;
    else if (name == "--profile")
        options.profilePath = value;
    else if (name == "--assets")
        options.assetDir = value;
    else if (name == "--run") {
        // The modes are stored as 1 for classic, 2 for course and 3 for speed; the two without
        // levels get level 1. For example, course:5 becomes mode 2, level 5. The prefix test comes
        // first because substr(7) throws on a text shorter than seven characters.
        if (value == "classic" || value == "speed") {
            options.runMode = value == "classic" ? 1 : 3;
            options.runLevel = 1;
        } else if (const auto level =
                       value.starts_with("course:") ? parseInteger(value.substr(7), 1, 9) : std::nullopt) {
            options.runMode = 2;
            options.runLevel = static_cast<int>(*level);
        } else {
            return bad("expects classic, speed or course:N with N from 1 to 9");
        }
    } else if (name == "--frames") {
        // Zero is allowed and means no frame is stepped at all.
        const auto frames = parseInteger(value, 0, 1LL << 40);
        if (!frames)
            return bad("expects a frame count of 0 or more");
        options.frames = *frames;
    } else if (name == "--seed") {
        // The upper bound is the largest 32-bit unsigned value, so the cast below loses nothing.
        const auto seed = parseInteger(value, 0, 0xffffffffLL);
        if (!seed)
            return bad("expects a whole number from 0 to 4294967295");
        options.seed = static_cast<unsigned>(*seed);
    } else if (name == "--date") {
        const auto date = parseDate(value);
        if (!date)
            return bad("expects a real date written YYYY-MM-DD");
        options.date = *date;
    }
    return true;
}

} // namespace

std::optional<Options> Options::parse(std::span<const char* const> args, std::string& error) {
    Options options;
    // The default folder is set before the loop so that --assets can replace it.
    options.assetDir = RUNNER_ASSET_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        const char* inlineValue = nullptr;
        // Accept --name=value as well as --name value.
        std::string nameOnly;
        // The split is at the first equals sign, so --profile=a=b names --profile with the value
        // a=b. The name is copied to a string that lives for the whole loop pass, because arg goes
        // on viewing it.
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            nameOnly = std::string(arg.substr(0, eq));
            // This points into the original argument, so it stays null-terminated. For --frames=
            // it is an empty text rather than null, which apply then refuses.
            inlineValue = args[i] + eq + 1;
            arg = nameOnly;
        }
        const OptionInfo* option = find(arg);
        if (!option) {
            error = "unknown option " + engine::quoteSafely(args[i]) + " (see --help)";
            return std::nullopt;
        }
        const char* argument = nullptr;
        if (option->argument) {
            if (inlineValue) {
                argument = inlineValue;
            } else if (i + 1 < args.size()) {
                // The extra increment keeps the loop from reading the value as an option. The next
                // word is taken whatever it looks like, so a value may start with a dash.
                argument = args[++i];
            } else {
                error = std::string(option->name) + " needs " + option->argument;
                return std::nullopt;
            }
        } else if (inlineValue) {
            error = std::string(option->name) + " takes no value";
            return std::nullopt;
        }
        if (!apply(options, option->name, argument, error))
            return std::nullopt;
    }
    return options;
}

std::string Options::helpText() {
    std::string text = "usage: runner [options]\n\noptions:\n";
    for (const OptionInfo& option : kOptions) {
        std::string left = std::string("  ") + option.name;
        if (option.argument)
            left += std::string(" ") + option.argument;
        // Help starts at column 28, or two spaces after a longer name: the 8 characters of the
        // --help entry are padded to 28, while 30 would grow to 32.
        left.resize(std::max<std::size_t>(left.size() + 2, 28), ' ');
        text += left + option.help + "\n";
    }
    text += "\nWith a display the game opens a window (F11 toggles full screen). Keys: Space, "
            "Up or W jump; Down or S duck; P pauses; Escape or Backspace is the back key.\n";
    return text;
}

} // namespace desktop
