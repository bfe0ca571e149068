// Starting straight into a run: `--run classic|speed|course:N` is read strictly, explained by
// --help, refused with status 2 when wrong, and drops a headless runner into that very run.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunnerShell.h"
#include "TempFolder.h"
#include "platform/desktop/Options.h"

namespace {

// One value for --run and what it must give. In refused rows mode and level are never compared, so
// their zeros are only fillers.
struct RunValue {
    const char* value;
    bool accepted;
    int mode;
    int level;
};

// Levels 1 and 9 are the accepted ends of the course range, with 0 and 10 just outside them.
// Classic and speed have no level of their own and report 1. Case matters, and text after the
// number is refused.
constexpr RunValue kRunValues[] = {
    {"classic", true, 1, 1},  {"speed", true, 3, 1},      {"course:1", true, 2, 1},
    {"course:9", true, 2, 9}, {"course:0", false, 0, 0},  {"course:10", false, 0, 0},
    {"course:", false, 0, 0}, {"course:3x", false, 0, 0}, {"course", false, 0, 0},
    {"Classic", false, 0, 0}, {"", false, 0, 0},          {"endless", false, 0, 0},
};

TEST(RunStartOption, ReadsTheModeAndLevelAndRefusesEverythingElse) {
    for (const RunValue& row : kRunValues) {
        SCOPED_TRACE(row.value);
        std::string error;
        // The value is an argument of its own, so the empty row reaches the parser as an empty
        // string and not as a missing value.
        const char* args[] = {"--run", row.value};
        const auto options = desktop::Options::parse(args, error);
        // Has to stop the test on a mismatch, since the lines below read through the optional.
        ASSERT_EQ(options.has_value(), row.accepted) << error;
        if (row.accepted) {
            EXPECT_EQ(options->runMode, row.mode);
            EXPECT_EQ(options->runLevel, row.level);
        } else {
            EXPECT_NE(error.find("--run"), std::string::npos) << error;
            // An empty value only has to be blamed on --run; any other bad value must also be
            // answered with the accepted form.
            if (*row.value != '\0') {
                EXPECT_NE(error.find("course:N"), std::string::npos) << error;
            }
        }
    }
}

TEST(RunStartOption, HelpExplainsIt) {
    const std::string help = desktop::Options::helpText();
    EXPECT_NE(help.find("--run"), std::string::npos);
    EXPECT_NE(help.find("course:N"), std::string::npos);
}

TEST(RunStartOption, ABadValueStopsTheRunnerWithStatusTwo) {
    TempFolder folder;
    // Level 12 is past the last course level, so the process must end with status 2 and name the
    // option in its error output.
    EXPECT_EQ(runner("--headless --run course:12", folder), 2);
    std::ifstream errors(folder.file("stderr.txt"));
    std::ostringstream text;
    text << errors.rdbuf();
    EXPECT_NE(text.str().find("--run"), std::string::npos) << text.str();
}

TEST(RunStartOption, AHeadlessRunnerGoesStraightIntoTheChosenRun) {
    TempFolder folder;
    const std::string script = folder.write("script.txt", "wait 1\ndump run.json\n");
    ASSERT_EQ(runner("--headless --run course:3 --script '" + script + "'", folder), 0);
    std::ifstream file(folder.file("run.json"));
    const nlohmann::json dump = nlohmann::json::parse(file);
    // Screen 5 is the run itself, so no menu was left in between.
    EXPECT_EQ(dump["screen"], 5);
    EXPECT_EQ(dump["run"]["mode"], 2);
    EXPECT_EQ(dump["run"]["level"], 3);
    EXPECT_EQ(dump["run"]["theme"], "beach");
    // In a course the distance counts down to the finish, so a value above 0 means the finish is
    // still ahead, not that the hero has moved.
    EXPECT_GT(dump["run"]["distance"], 0);
}

} // namespace

namespace {

// Parsing throws when the dump is absent or malformed, which fails the test at once.
nlohmann::json readDump(const TempFolder& folder, const char* name) {
    std::ifstream file(folder.file(name));
    return nlohmann::json::parse(file);
}

TEST(RunStartOption, APlayerPausesTheRunWithTheBackKeyAndGoesOn) {
    TempFolder folder;
    // The first tap makes the hero jump, and the dump 0.1 s later has to catch him before he
    // lands. The second tap hits the pause dialog's button for going on, so it works only while
    // that dialog is open.
    const std::string script = folder.write("script.txt", "autoplay on\n"
                                                          "wait 3\n"
                                                          "tap 700 100\n"
                                                          "wait 0.1\n"
                                                          "dump jumping.json\n"
                                                          "wait 1\n"
                                                          "key back\n"
                                                          "wait 1\n"
                                                          "dump paused.json\n"
                                                          "tap 400 181\n"
                                                          "wait 0.5\n"
                                                          "dump going.json\n");
    ASSERT_EQ(runner("--headless --run classic --script '" + script + "'", folder), 0);
    const nlohmann::json jumping = readDump(folder, "jumping.json");
    EXPECT_NE(jumping["run"]["hero"]["state"], 1) << jumping["run"].dump();
    EXPECT_GT(jumping["run"]["hero"]["y"], 80);
    const nlohmann::json paused = readDump(folder, "paused.json");
    EXPECT_EQ(paused["run"]["paused"], true);
    // The json library writes objects with sorted keys and no spaces, so the text can be compared
    // exactly.
    EXPECT_EQ(paused["dialogs"].dump(), R"([{"name":"Pause"}])");
    const nlohmann::json going = readDump(folder, "going.json");
    EXPECT_EQ(going["run"]["paused"], false);
    EXPECT_EQ(going["dialogs"].dump(), "[]");
    // A classic run counts its metres upwards, so half a second after the pause ends the distance
    // must be larger than it was in the paused dump.
    EXPECT_GT(going["run"]["distance"], paused["run"]["distance"]);
}

} // namespace
