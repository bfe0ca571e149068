#include "platform/desktop/ScriptFile.h"

#include <cstdio>

#include "platform/desktop/ScriptParser.h"
#include "platform/desktop/ScriptRunner.h"

namespace desktop {

int ScriptFile::play(const std::string& path, ScriptHost& host) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    // A bad line stops the script before anything runs, so no half-played session is left.
    if (!ScriptParser::parseFile(path, commands, error) ||
        ScriptRunner::run(commands, host, error) == ScriptRunner::Outcome::Failed) {
        std::fprintf(stderr, "%s\n", error.text().c_str());
        return 2;
    }
    return 0;
}

} // namespace desktop
