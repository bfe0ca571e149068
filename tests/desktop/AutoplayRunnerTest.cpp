// The runner played by the built-in player, headless, as the demo and the soak play it: the
// runner is started straight into a run and its JSON dump is read afterwards.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "TempFolder.h"

namespace {

struct PlayCase {
    const char* name;
    const char* arguments; // besides --headless, the profile and the script
    const char* script;    // ends with a dump to state.json
    bool runGoesOn;        // the run is still on at the dump
    int leastMetres;       // classic: the distance shown at least
    int stars;             // course level 1: the stars it earned
};

std::ostream& operator<<(std::ostream& out, const PlayCase& c) {
    return out << c.name;
}

const PlayCase kPlayCases[] = {
    {"AutoplayPlaysHalfAMinuteOfClassic", "--run classic --autoplay", "wait 30\ndump state.json\n", true, 400,
     0},
    {"TheScriptSwitchHandsTheRunToThePlayer", "--run classic", "autoplay on\nwait 30\ndump state.json\n",
     true, 400, 0},
    {"SwitchedOffTheHeroIsSoonLost", "--run classic --autoplay",
     "wait 5\nautoplay off\nwait 60\ndump state.json\n", false, 0, 0},
    {"AutoplayFinishesCourseLevelOne", "--run course:1 --autoplay --seed 3", "wait 120\ndump state.json\n",
     false, 0, 3},
};

class AutoplayRunnerTest : public testing::TestWithParam<PlayCase> {};

TEST_P(AutoplayRunnerTest, TheDumpShowsHowTheBuiltInPlayerDid) {
    const PlayCase& c = GetParam();
    const TempFolder folder;
    const std::string script = folder.write("script.txt", c.script);
    const std::string command = "cd '" + folder.path().string() + "' && '" RUNNER_EXECUTABLE "' --headless " +
                                c.arguments + " --profile '" + folder.file("profile.db") + "' --script '" +
                                script + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    std::ifstream file(folder.file("state.json"));
    const nlohmann::json state = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(state.is_object()) << "no dump";
    const nlohmann::json& run = state["run"];
    ASSERT_TRUE(run.is_object());
    EXPECT_EQ(run["over"].get<bool>(), !c.runGoesOn);
    EXPECT_GE(run["distance"].get<int>(), c.leastMetres);
    if (c.stars > 0) {
        EXPECT_EQ(run["hero"]["life"].get<int>(), 1) << "the hero was lost";
        EXPECT_EQ(state["profile"].value("_levStar_1", 0), c.stars);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, AutoplayRunnerTest, testing::ValuesIn(kPlayCases),
                         [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

} // namespace
