#pragma once
// Reads a replay script: one command a line, '#' starts a comment, blank lines are skipped.

#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/ScriptCommand.h"

namespace desktop {

/// Where and why a script was refused.
struct ScriptError {
    int line = 0;
    std::string message;

    /// "script:LINE: message", the form the runner prints.
    std::string text() const { return "script:" + std::to_string(line) + ": " + message; }
};

class ScriptParser {
  public:
    /// The longest script file read: far more than any session needs.
    static constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
    /// The longest line: a command with the longest path the system allows.
    static constexpr std::size_t kMaxLineBytes = 4200;

    /// Parses the whole script; on the first bad line returns false with error filled and
    /// commands holding what came before it.
    static bool parse(std::string_view text, std::vector<ScriptCommand>& commands, ScriptError& error);
    /// Reads and parses the file at path; a file that cannot be read, a folder, or one longer
    /// than kMaxScriptBytes is reported as line 0.
    static bool parseFile(const std::string& path, std::vector<ScriptCommand>& commands, ScriptError& error);
    /// The number of 1/60 s frames a wait of seconds lasts (rounded to the nearest frame).
    static long long framesForSeconds(double seconds);
};

} // namespace desktop
