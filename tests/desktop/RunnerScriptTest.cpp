// The runner executable driven by scripts, headless, as CI and developers run it.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "FileText.h"
#include "TempFolder.h"

namespace {

// Runs the runner in folder (so relative script paths land there) with a scratch profile,
// headless unless extra says otherwise.
ChildResult runScript(const TempFolder& folder, const std::string& script,
                      std::vector<std::string> extra = {"--headless"}) {
    // The script is written into the same folder as the profile, and extra goes last. A caller
    // that passes its own extra replaces the default, so it has to repeat --headless if it wants
    // it.
    std::vector<std::string> args = {"--profile", folder.file("profile.db"), "--script",
                                     folder.write("script.txt", script)};
    args.insert(args.end(), extra.begin(), extra.end());
    return runRunner(args, folder.path().string());
}

constexpr const char* kSession = R"(# a short session touching every command
seed 5
date 2026-12-23
frames 30
tap 738 62
down 1 62 62
wait 0.25
move 1 70 70
up 1 70 70
key back
background
frames 10
foreground
dump first.json
autoplay on
frames 5
autoplay off
dump second.json
screenshot shot.png
quit
frames 1000
)";

// Two separate folders give both runs a fresh profile. In a shared folder the second run would
// start from what the first one saved, and the dumps could differ for that reason.
TEST(RunnerScript, SameSeedAndDateGiveTheSameDumps) {
    TempFolder one;
    TempFolder two;
    const ChildResult a = runScript(one, kSession);
    const ChildResult b = runScript(two, kSession);
    ASSERT_EQ(a.status, 0) << a.errors;
    ASSERT_EQ(b.status, 0) << b.errors;
    for (const char* dump : {"first.json", "second.json"}) {
        const std::string left = readFile(one.file(dump));
        // Two empty texts would compare equal, so the first must have content before the
        // comparison means anything.
        ASSERT_FALSE(left.empty()) << dump;
        EXPECT_EQ(left, readFile(two.file(dump))) << dump;
    }
    EXPECT_TRUE(std::filesystem::file_size(one.file("shot.png")) > 0);

    // The second dump is the one examined, because it comes after all the frames of the session.
    const auto state = nlohmann::json::parse(readFile(one.file("second.json")));
    // 30 + tap's 1 + 15 for the wait + 10 + 5; quit stops before the last frames.
    EXPECT_EQ(state["frame"], 61);
    // 61 frames at 60 a second make about 1.0167 s. The small tolerance allows for rounding when
    // the time is kept as a floating-point number. The ten frames between background and
    // foreground count in both the frame number and the time.
    EXPECT_NEAR(state["time"].get<double>(), 61.0 / 60.0, 1e-9);
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_TRUE(state["profile"].is_object());
    for (const char* field : {"screen", "run", "dialogs"})
        EXPECT_TRUE(state.contains(field)) << field;
}

TEST(RunnerScript, AFaultyScriptStopsWithItsLineAndStatusTwo) {
    struct Case {
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        {"seed 1\nframes 2\n\nbogus 3\n", "script:4: unknown command 'bogus'"},
        {"# only a comment\ntap 10\n", "script:2: expected 'tap X Y'"},
        {"frames 1\nscreenshot /nonexistent/folder/x.png\n", "script:2: screenshot: cannot write"},
        {"dump /nonexistent/folder/x.json\n", "script:1: dump: cannot write"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const ChildResult result = runScript(folder, c.script);
        EXPECT_EQ(result.status, 2) << c.script;
        EXPECT_NE(result.errors.find(c.expected), std::string::npos) << result.errors;
    }
}

// The script asks for 100 frames but the limit is 20, so the run ends before the dump on the next
// line is reached. That counts as a normal end: the status is 0 and the missing dump is no error.
TEST(RunnerScript, TheFrameLimitEndsAScriptEarly) {
    TempFolder folder;
    const ChildResult result =
        runScript(folder, "frames 100\ndump late.json\n", {"--headless", "--frames", "20"});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.file("late.json")));
}

TEST(RunnerScript, AWindowRunPlaysTheSameScript) {
    // SDL's offscreen video driver (set for every test) gives the window a place to live.
    TempFolder windowed;
    TempFolder headless;
    const char* script = "seed 3\nframes 12\ntap 400 240\ndump state.json\nscreenshot shot.png\n";
    // The empty braces give an empty list and not the default argument, so this run has no
    // --headless and opens a window.
    const ChildResult a = runScript(windowed, script, {});
    const ChildResult b = runScript(headless, script);
    ASSERT_EQ(a.status, 0) << a.errors;
    ASSERT_EQ(b.status, 0) << b.errors;
    // The seed is fixed and both runs get the same script, so the game state must not depend on
    // whether there is a window. For the picture, the check below asks only that the windowed run
    // wrote something.
    EXPECT_EQ(readFile(windowed.file("state.json")), readFile(headless.file("state.json")));
    EXPECT_TRUE(std::filesystem::file_size(windowed.file("shot.png")) > 0);
}

// Help is a success and goes to the normal output. A value that is not a number is refused with
// status 2, and the error output names the option concerned.
TEST(RunnerScript, HelpListsTheOptionsAndBadOptionsAreRefused) {
    TempFolder folder;
    const ChildResult help = runRunner({"--help"}, folder.path().string());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
    const ChildResult bad = runRunner({"--frames", "soon"}, folder.path().string());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.errors.find("--frames"), std::string::npos);
}

// A first launch as the player sees it: the loading picture, then the mode select, with a
// fresh profile holding nothing but defaults and what the first day's greeting records.
TEST(RunnerScript, AFirstLaunchShowsTheModeSelectOnAFreshProfile) {
    TempFolder folder;
    // The wait is 90 frames, 1.5 s at 60 a second. The fixed date is what the recorded day is
    // compared with below.
    const ChildResult result = runScript(folder, "date 2026-12-23\nwait 1.5\ndump start.json\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    const auto state = nlohmann::json::parse(readFile(folder.file("start.json")));
    EXPECT_EQ(state["screen"], 3);
    ASSERT_TRUE(state["profile"].is_object());

    // The value each plain key must have if it is present. The loop walks the keys found in the
    // dump, so a default that was not stored is no failure, but a key missing from this table is.
    // A new profile key with a default has to be added here.
    const std::map<std::string, int> defaults = {
        {"music_enabled", 1},  {"sound_enabled", 1}, {"jiesuoLev", 1},      {"_nowHeroID", 1},
        {"_nowCarID", 0},      {"_nowMoshi", 1},     {"_nowLevNum", 1},     {"_rubyNum", 0},
        {"_huoJiandanNum", 0}, {"_chongciNum", 0},   {"_hero2Buy", 0},      {"_hero3Buy", 0},
        {"_carBuy_1", 0},      {"_carBuy_2", 0},     {"_carBuy_3", 0},      {"_carLev_1", 1},
        {"_carLev_2", 1},      {"_carLev_3", 1},     {"_carLife_1", 30},    {"_carLife_2", 50},
        {"_carLife_3", 80},    {"_topFen", 0},       {"_intoGameIndex", 0}, {"_levStar_1", 0},
        {"_levStar_2", 0},     {"_levStar_3", 0},    {"_levStar_4", 0},     {"_levStar_5", 0},
        {"_levStar_6", 0},     {"_levStar_7", 0},    {"_levStar_8", 0},     {"_levStar_9", 0},
    };
    for (const auto& [key, value] : state["profile"].items()) {
        // Adds the key to the failure messages inside the loop, which would otherwise show values
        // alone.
        SCOPED_TRACE(key);
        if (key == "dayBefor") {
            EXPECT_EQ(value, 23) << "the greeting records the day it was shown";
        } else if (key == "dayLianxu") {
            EXPECT_EQ(value, 1);
        } else if (key.starts_with("_rwID_")) {
            // Slot k draws one of the missions 5k-4 .. 5k.
            const int slot = key.back() - '0';
            EXPECT_GE(value.get<int>(), 5 * slot - 4);
            EXPECT_LE(value.get<int>(), 5 * slot);
        } else if (key.starts_with("_rwPro_") || key.starts_with("_rwGet_")) {
            EXPECT_EQ(value, 0) << "new missions start at 0 % and unclaimed";
        } else {
            // Has to be an ASSERT: at() on the next line would throw for a key that is not in the
            // table.
            ASSERT_TRUE(defaults.contains(key)) << "not a profile key";
            EXPECT_EQ(value, defaults.at(key));
        }
    }
}

} // namespace
