// Script lines: what each command reads, and how a bad line is reported.

#include <gtest/gtest.h>

#include "platform/desktop/ScriptParser.h"

namespace {

using desktop::ScriptCommand;
using desktop::ScriptError;
using desktop::ScriptParser;
using Kind = ScriptCommand::Kind;

// Reads a line that must hold exactly one command. It returns a value, so it cannot use ASSERT. If
// nothing was read, it returns a default command instead of calling front() on an empty vector,
// and the caller's checks then fail as well.
ScriptCommand parseOne(const std::string& line) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_TRUE(ScriptParser::parse(line, commands, error)) << line << ": " << error.text();
    EXPECT_EQ(commands.size(), 1u) << line;
    return commands.empty() ? ScriptCommand{} : commands.front();
}

// Each row lists all the fields compared, with 0 for those its command does not read, so a value
// put into the wrong field is noticed. The two forms of waiting give the same kind: "wait 0.5"
// becomes 30 frames at 60 a second, just as "frames 30" would.
TEST(ScriptParser, ReadsEveryCommand) {
    struct Case {
        const char* line;
        Kind kind;
        // The seed, or the count of frames for frames and wait.
        long long number;
        int touchId;
        float x, y;
    };
    const Case cases[] = {
        {"seed 42", Kind::Seed, 42, 0, 0, 0},
        {"wait 0.5", Kind::Frames, 30, 0, 0, 0},
        {"wait 0", Kind::Frames, 0, 0, 0, 0},
        {"wait 1.0083", Kind::Frames, 60, 0, 0, 0}, // rounds to the nearest frame
        {"frames 7", Kind::Frames, 7, 0, 0, 0},
        {"tap 738 62", Kind::Tap, 0, 0, 738, 62},
        {"down 2 10.5 -3", Kind::Down, 0, 2, 10.5f, -3},
        {"move 2 20 30", Kind::Move, 0, 2, 20, 30},
        {"up 2 20 30", Kind::Up, 0, 2, 20, 30},
        {"key back", Kind::KeyBack, 0, 0, 0, 0},
        {"background", Kind::Background, 0, 0, 0, 0},
        {"foreground", Kind::Foreground, 0, 0, 0, 0},
        {"quit", Kind::Quit, 0, 0, 0, 0},
        {"  \ttap   1  2   # a comment after the command", Kind::Tap, 0, 0, 1, 2},
    };
    for (const Case& c : cases) {
        const ScriptCommand command = parseOne(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.number, c.number) << c.line;
        EXPECT_EQ(command.touchId, c.touchId) << c.line;
        EXPECT_FLOAT_EQ(command.x, c.x) << c.line;
        EXPECT_FLOAT_EQ(command.y, c.y) << c.line;
    }
    // 2024 is a leap year, so 29 February is a real date here. The same day in 2023 is among the
    // refused lines below.
    EXPECT_EQ(parseOne("date 2024-02-29").date, (engine::LocalDate{2024, 2, 29}));
    EXPECT_EQ(parseOne("screenshot out/a.png").path, "out/a.png");
    EXPECT_EQ(parseOne("dump state.json").path, "state.json");
    EXPECT_TRUE(parseOne("autoplay on").on);
    EXPECT_FALSE(parseOne("autoplay off").on);
}

TEST(ScriptParser, KeepsLineNumbersAcrossCommentsAndBlankLines) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    ASSERT_TRUE(ScriptParser::parse("# start\n\nseed 1\r\n   \nframes 2\nquit", commands, error));
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].line, 5);
    EXPECT_EQ(commands[2].line, 6);
}

TEST(ScriptParser, NamesTheLineAndTheFaultOfABadLine) {
    struct Case {
        const char* script;
        int line;
        // A part of the message is enough, so its other words can change without breaking the row.
        const char* messagePart;
    };
    // Among the rows: command names are case-sensitive, a number must take up its whole word, and
    // a month needs two digits. Coordinates may lie one design size outside the 800 x 480 picture
    // on either side, so x goes from -800 to 1600 and y from -480 to 960. A control character in a
    // bad word is shown as an escape such as \x1b, so it does not reach the terminal raw.
    const Case cases[] = {
        {"jump", 1, "unknown command 'jump'"},
        {"seed 1\n\nTap 1 2", 3, "unknown command 'Tap'"},
        {"seed", 1, "expected 'seed N'"},
        {"seed -1", 1, "seed: expects a whole number"},
        {"seed 12abc", 1, "seed: expects a whole number"},
        {"date 2023-02-29", 1, "real date"},
        {"date 2023-1-05", 1, "real date"},
        {"wait -1", 1, "seconds of 0 or more"},
        {"wait soon", 1, "seconds of 0 or more"},
        {"frames 1.5", 1, "frame count"},
        {"tap 1", 1, "expected 'tap X Y'"},
        {"tap 1 2 3", 1, "expected 'tap X Y'"},
        {"tap x 2", 1, "for X"},
        {"tap 1e30 2", 1, "tap: expects a number from -800 to 1600 for X, got '1e30'"},
        {"down 1 2 -481", 1, "down: expects a number from -480 to 960 for Y"},
        {"down -1 2 3", 1, "touch id"},
        {"move 1 2 nan", 1, "for Y"},
        {"seed 1\x1b[2J", 1, "got '1\\x1b[2J'"},
        {"key home", 1, "knows only 'back'"},
        {"autoplay yes", 1, "on or off"},
        {"screenshot", 1, "expected 'screenshot PATH'"},
        {"quit now", 1, "expected 'quit'"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> commands;
        ScriptError error;
        EXPECT_FALSE(ScriptParser::parse(c.script, commands, error)) << c.script;
        EXPECT_EQ(error.line, c.line) << c.script;
        EXPECT_NE(error.message.find(c.messagePart), std::string::npos)
            << c.script << " gave: " << error.message;
        // rfind with start 0 can match at the very beginning alone, so this checks that the text
        // starts with the script line.
        EXPECT_EQ(error.text().rfind("script:" + std::to_string(c.line) + ": ", 0), 0u);
    }
}

TEST(ScriptParser, AnUnreadableFileIsReported) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_FALSE(ScriptParser::parseFile("/nonexistent/script.txt", commands, error));
    // The reason is the system's own text for a missing file, so the path must not exist on the
    // machine that runs the test.
    EXPECT_NE(error.message.find("cannot read '/nonexistent/script.txt' (No such file or directory)"),
              std::string::npos)
        << error.message;
}

TEST(ScriptParser, LinesAtTheLimitAreReadAndLongerOnesRefused) {
    // "screenshot " has 11 characters, "shots/" 6 and ".png" 4, together 21. Filling up with
    // kMaxLineBytes - 21 letters makes the whole line exactly as long as the limit. Changing any
    // of these texts means changing the 21, which the ASSERT below checks.
    const std::string path = "shots/" + std::string(ScriptParser::kMaxLineBytes - 21, 'p') + ".png";
    const std::string atLimit = "screenshot " + path;
    ASSERT_EQ(atLimit.size(), ScriptParser::kMaxLineBytes);
    EXPECT_EQ(parseOne(atLimit).path, path);
    std::vector<ScriptCommand> commands;
    ScriptError error;
    // One more letter takes the line to one byte over the limit. It stands second, after a good
    // line, to show that the error gives its own line number.
    EXPECT_FALSE(ScriptParser::parse("frames 1\n" + atLimit + "p\n", commands, error));
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("longer than"), std::string::npos) << error.message;
}

} // namespace
