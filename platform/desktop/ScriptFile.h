#pragma once
// Loads and plays a --script file on a session, printing "script:LINE: message" on failure.

#include <string>

namespace desktop {

class ScriptHost;

class ScriptFile {
  public:
    /// The process exit status for the script at path played on host: 0 when it ran to the
    /// end or quit, 2 when a line is bad or a command failed (after printing the reason).
    static int play(const std::string& path, ScriptHost& host);
};

} // namespace desktop
