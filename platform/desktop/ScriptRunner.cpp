/*
 * Carries out parsed commands one after another by calling the host. Game time moves only in the
 * frames and tap commands, through stepFrame; the others take effect between frames. The run ends
 * early when the host refuses a frame, on quit, or when a screenshot or dump cannot be written,
 * and only that last case fills error.
 */
#include "platform/desktop/ScriptRunner.h"

#include "engine/base/QuotedText.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "platform/desktop/AtomicFile.h"

namespace desktop {

using Kind = ScriptCommand::Kind;

// Writes the host's state as JSON indented by two spaces, with a final newline. The text is
// complete before AtomicFile gets it, and the reason for a failed write ends up in the error.
bool ScriptRunner::writeDump(const ScriptCommand& command, ScriptHost& host, ScriptError& error) {
    std::string reason;
    // Invalid UTF-8 from a report is replaced rather than thrown about.
    const std::string text =
        host.stateDump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (!AtomicFile::write(command.path, text, reason)) {
        error = {command.line,
                 "dump: cannot write " + engine::quoteSafely(command.path) + " (" + reason + ")"};
        return false;
    }
    return true;
}

ScriptRunner::Outcome ScriptRunner::run(const std::vector<ScriptCommand>& commands, ScriptHost& host,
                                        ScriptError& error) {
    for (const ScriptCommand& command : commands) {
        const engine::Vec2 point{command.x, command.y};
        switch (command.kind) {
        case Kind::Seed:
            // The parser limits a seed to 0 to 4294967295, so the cast loses nothing where
            // unsigned has 32 bits.
            host.seedRandom(static_cast<unsigned>(command.number));
            break;
        case Kind::Date:
            host.setDate(command.date);
            break;
        case Kind::Frames:
            // A count of 0 steps no frame. The counter is long long because the parser allows
            // counts up to 2^32.
            for (long long i = 0; i < command.number; ++i) {
                if (!host.stepFrame())
                    return Outcome::Stopped;
            }
            break;
        case Kind::Tap:
            host.touchBegan(0, point);
            // The frame between touch and release lets the game run once with the finger down.
            if (!host.stepFrame())
                return Outcome::Stopped;
            host.touchEnded(0, point);
            break;
        case Kind::Down:
            // No frame is stepped here, so a script needs frames or wait between down, move and up
            // for the game to advance while the finger is held.
            host.touchBegan(command.touchId, point);
            break;
        case Kind::Move:
            host.touchMoved(command.touchId, point);
            break;
        case Kind::Up:
            host.touchEnded(command.touchId, point);
            break;
        case Kind::KeyBack:
            host.keyReleased(engine::KEY_BACK);
            break;
        case Kind::Background:
            host.enterBackground();
            break;
        case Kind::Foreground:
            host.enterForeground();
            break;
        case Kind::Screenshot:
            if (!host.writeScreenshot(command.path)) {
                error = {command.line, "screenshot: cannot write " + engine::quoteSafely(command.path)};
                return Outcome::Failed;
            }
            break;
        case Kind::Dump:
            if (!writeDump(command, host, error))
                return Outcome::Failed;
            break;
        case Kind::Autoplay:
            host.setAutoplay(command.on);
            break;
        case Kind::Quit:
            // Quit is a normal end: ScriptFile::play treats only Failed as an error.
            return Outcome::Stopped;
        }
    }
    return Outcome::Finished;
}

} // namespace desktop
