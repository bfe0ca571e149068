#pragma once
// Plays parsed script commands against a host, one fixed frame at a time.

#include <vector>

#include "platform/desktop/ScriptCommand.h"
#include "platform/desktop/ScriptHost.h"
#include "platform/desktop/ScriptParser.h"

namespace desktop {

class ScriptRunner {
  public:
    enum class Outcome {
        Finished, // every command ran
        Stopped,  // a quit command, or the host's frame limit
        Failed,   // a command could not be carried out; see the error
    };

    /// Runs commands in order on host; on failure error names the line.
    static Outcome run(const std::vector<ScriptCommand>& commands, ScriptHost& host, ScriptError& error);

  private:
    static bool writeDump(const ScriptCommand& command, ScriptHost& host, ScriptError& error);
};

} // namespace desktop
