/*
 * Turns script text into a list of ScriptCommand values. parseFile loads the file through
 * readBounded and hands the text to parse, which cuts it into lines, drops comments, splits each
 * line into words and looks the first word up in kCommands. The table entry gives the kind and
 * argument count, and a LineReader checks the arguments and fills the command. Parsing stops at
 * the first fault, whose message goes into a ScriptError with the line number.
 */
#include "platform/desktop/ScriptParser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/base/QuotedText.h"
#include "engine/runtime/DesignSize.h"
#include "engine/runtime/FixedStep.h"
#include "platform/desktop/TextArguments.h"

namespace desktop {
namespace {

using Kind = ScriptCommand::Kind;

// Touch ids stay small: real touch screens report a handful of fingers.
constexpr long long kMaxTouchId = 1000;
// About eleven hours of game time: far beyond any test, small enough not to overflow.
constexpr long long kMaxFrames = 1LL << 32;

// Reads the file at path whole into text, at most kMaxScriptBytes of it; false with message
// set for a folder, an unreadable file or one that is too long. Pipes and devices are read
// up to the limit too, so "/dev/zero" is refused instead of filling the memory.
bool readBounded(const std::string& path, std::string& text, std::string& message) {
    const std::string name = engine::quoteSafely(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        message = "cannot read " + name + " (" + std::strerror(errno) + ")";
        return false;
    }
    struct stat info {};
    // A folder can be opened read-only without an error, so it has to be recognised here rather
    // than by a failed open.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        message = name + " is a folder, not a script file";
        return false;
    }
    text.clear();
    char buffer[64 * 1024];
    // The loop runs until the text is past the limit, not just at it. A file of exactly
    // kMaxScriptBytes gets one more read, which returns 0, and is accepted; one byte more is
    // refused below. The text overshoots by at most one buffer.
    while (text.size() <= ScriptParser::kMaxScriptBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt a read before any data arrives; that is no fault of the file, so
        // the read is repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // The message is built before the close, which could overwrite errno.
            message = "cannot read " + name + " (" + std::strerror(errno) + ")";
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (text.size() > ScriptParser::kMaxScriptBytes) {
        message = name + " is longer than " + std::to_string(ScriptParser::kMaxScriptBytes) +
                  " bytes, the most a script may hold";
        return false;
    }
    return true;
}

// Splits at runs of spaces, tabs and carriage returns, so files with CRLF line ends work: "tap  10
// 20\r" gives "tap", "10" and "20". The words are views, valid only while the text behind line
// lives.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Accepts one screen size beyond either edge: for a size of 100, anything from -100 to 200. Both
// ends are allowed.
std::optional<double> readCoordinate(std::string_view word, float screenSize) {
    const auto value = parseNumber(word);
    if (!value || *value < -screenSize || *value > 2.0 * screenSize)
        return std::nullopt;
    return value;
}

// Must state the same limits readCoordinate applies, so change the two together.
std::string rangeText(float screenSize) {
    return "expects a number from " + std::to_string(std::lround(-screenSize)) + " to " +
           std::to_string(std::lround(2.0f * screenSize));
}

// argumentCount leaves out the command word itself; usage is what a wrong count prints.
struct CommandInfo {
    const char* name;
    Kind kind;
    int argumentCount;
    const char* usage;
};

// "wait" and "frames" share one kind, and readFrames tells them apart by name. A new command needs
// a row here, a case in LineReader::read and one in ScriptRunner::run.
constexpr CommandInfo kCommands[] = {
    {"seed", Kind::Seed, 1, "seed N"},
    {"date", Kind::Date, 1, "date YYYY-MM-DD"},
    {"wait", Kind::Frames, 1, "wait SECONDS"},
    {"frames", Kind::Frames, 1, "frames N"},
    {"tap", Kind::Tap, 2, "tap X Y"},
    {"down", Kind::Down, 3, "down ID X Y"},
    {"move", Kind::Move, 3, "move ID X Y"},
    {"up", Kind::Up, 3, "up ID X Y"},
    {"key", Kind::KeyBack, 1, "key back"},
    {"background", Kind::Background, 0, "background"},
    {"foreground", Kind::Foreground, 0, "foreground"},
    {"screenshot", Kind::Screenshot, 1, "screenshot PATH"},
    {"dump", Kind::Dump, 1, "dump PATH"},
    {"autoplay", Kind::Autoplay, 1, "autoplay on|off"},
    {"quit", Kind::Quit, 0, "quit"},
};

// Checks the words of one line against its table row and builds the command. read must return true
// before command() is used, since a failed read leaves the command partly filled.
class LineReader {
  public:
    LineReader(const CommandInfo& info, std::vector<std::string_view> words, int line)
        : _info(info), _words(std::move(words)) {
        _command.kind = info.kind;
        _command.line = line;
    }

    // Fills the command from the words; false with message set when an argument is bad.
    bool read(std::string& message) {
        // This check makes the fixed indexes into _words below valid: the first word is the
        // command, so "down 1 50 60" has four words and three arguments.
        const int given = static_cast<int>(_words.size()) - 1;
        if (given != _info.argumentCount) {
            message = "expected '" + std::string(_info.usage) + "'";
            return false;
        }
        switch (_info.kind) {
        case Kind::Seed:
            return readSeed(message);
        case Kind::Date:
            return readDate(message);
        case Kind::Frames:
            return readFrames(message);
        case Kind::Tap:
            return readPoint(1, message);
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            return readTouchId(message) && readPoint(2, message);
        case Kind::KeyBack:
            return expectWord("back", message);
        case Kind::Screenshot:
        case Kind::Dump:
            // The path is copied into the command, which outlives the script text. Words end at
            // blanks and '#' starts a comment, so a path can hold neither.
            _command.path = _words[1];
            return true;
        case Kind::Autoplay:
            return readSwitch(message);
        case Kind::Background:
        case Kind::Foreground:
        case Kind::Quit:
            return true;
        }
        return true;
    }

    const ScriptCommand& command() const { return _command; }

  private:
    // Returns false so that a reader can report and leave in one statement.
    bool fail(std::string& message, const std::string& what, std::string_view got) {
        message = std::string(_info.name) + ": " + what + ", got " + engine::quoteSafely(got);
        return false;
    }

    bool readSeed(std::string& message) {
        // The upper limit is the largest 32-bit unsigned value, as the runner casts the number to
        // unsigned.
        const auto seed = parseInteger(_words[1], 0, 0xffffffffLL);
        if (!seed)
            return fail(message, "expects a whole number from 0 to 4294967295", _words[1]);
        _command.number = *seed;
        return true;
    }

    bool readDate(std::string& message) {
        const auto date = parseDate(_words[1]);
        if (!date)
            return fail(message, "expects a real date written YYYY-MM-DD", _words[1]);
        _command.date = *date;
        return true;
    }

    bool readFrames(std::string& message) {
        if (_info.name == std::string_view("wait")) {
            const auto seconds = parseNumber(_words[1]);
            // The product is checked before the conversion, so framesForSeconds gets a value whose
            // frame count fits a long long.
            if (!seconds || *seconds < 0 || *seconds * 60 > static_cast<double>(kMaxFrames)) {
                return fail(message, "expects a number of seconds of 0 or more", _words[1]);
            }
            _command.number = ScriptParser::framesForSeconds(*seconds);
            return true;
        }
        const auto frames = parseInteger(_words[1], 0, kMaxFrames);
        if (!frames)
            return fail(message, "expects a frame count of 0 or more", _words[1]);
        _command.number = *frames;
        return true;
    }

    bool readTouchId(std::string& message) {
        const auto id = parseInteger(_words[1], 0, kMaxTouchId);
        if (!id)
            return fail(message, "expects a touch id from 0 to 1000", _words[1]);
        _command.touchId = static_cast<int>(*id);
        return true;
    }

    // A finger starts on the screen but a drag may leave it, as a mouse dragged out of the
    // window does; one screen's width or height beyond each edge is room enough, and keeps
    // the numbers far from what a float cannot hold.
    bool readPoint(std::size_t first, std::string& message) {
        // first is the index of the X word: 1 for tap, 2 for down, move and up, where the touch id
        // comes before it.
        const auto x = readCoordinate(_words[first], engine::kDesignWidth);
        if (!x)
            return fail(message, rangeText(engine::kDesignWidth) + " for X", _words[first]);
        const auto y = readCoordinate(_words[first + 1], engine::kDesignHeight);
        if (!y)
            return fail(message, rangeText(engine::kDesignHeight) + " for Y", _words[first + 1]);
        _command.x = static_cast<float>(*x);
        _command.y = static_cast<float>(*y);
        return true;
    }

    bool expectWord(std::string_view word, std::string& message) {
        if (_words[1] != word)
            return fail(message, "knows only '" + std::string(word) + "'", _words[1]);
        return true;
    }

    bool readSwitch(std::string& message) {
        if (_words[1] != "on" && _words[1] != "off") {
            return fail(message, "expects on or off", _words[1]);
        }
        _command.on = _words[1] == "on";
        return true;
    }

    // Refers to a row of kCommands, which lives as long as the program.
    const CommandInfo& _info;
    std::vector<std::string_view> _words;
    ScriptCommand _command;
};

} // namespace

long long ScriptParser::framesForSeconds(double seconds) {
    // Halves round away from zero. At 60 frames a second, 0.5 s gives 30 frames, 0.01 s gives 1
    // (from 0.6) and 0.008 s gives 0 (from 0.48).
    return std::llround(seconds * engine::kFramesPerSecond);
}

// Commands are appended to the list without clearing it first.
bool ScriptParser::parse(std::string_view text, std::vector<ScriptCommand>& commands, ScriptError& error) {
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // The last line may lack a newline; find then returns npos and min turns that into the end
        // of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Measured before the comment is cut off, so a long comment counts towards the limit too.
        if (line.size() > kMaxLineBytes) {
            error = {lineNumber, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
            return false;
        }
        if (const auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const std::vector<std::string_view> words = splitWords(line);
        // Blank and comment-only lines end here, already counted in lineNumber, so messages match
        // the line an editor shows.
        if (words.empty()) {
            if (end == text.size())
                break;
            continue;
        }
        const CommandInfo* info = nullptr;
        for (const CommandInfo& candidate : kCommands) {
            // The match is exact and case-sensitive: "Tap" is an unknown command.
            if (words[0] == candidate.name)
                info = &candidate;
        }
        if (!info) {
            error = {lineNumber, "unknown command " + engine::quoteSafely(words[0])};
            return false;
        }
        LineReader reader(*info, words, lineNumber);
        std::string message;
        if (!reader.read(message)) {
            error = {lineNumber, message};
            return false;
        }
        commands.push_back(reader.command());
        if (end == text.size())
            break;
    }
    return true;
}

bool ScriptParser::parseFile(const std::string& path, std::vector<ScriptCommand>& commands,
                             ScriptError& error) {
    std::string text;
    std::string message;
    if (!readBounded(path, text, message)) {
        error = {0, message};
        return false;
    }
    return parse(text, commands, error);
}

} // namespace desktop
