// A new player's loop through the real runner, headless, from the scripts kept next to this
// test: first launch, daily reward, mode select, a garage purchase with exactly enough and an
// upgrade with too few rubies, the level select, the leave-the-game question, and later that
// day a mission claim; and a first day with runs in it: classic runs with the built-in player,
// the results, replay, course level 1 to its end, the garage, the missions and the back key
// everywhere on the way. The profile is checked after each step through the dumps.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TempFolder.h"
#include "engine/store/SqliteStore.h"

namespace {

nlohmann::json readDump(const TempFolder& folder, const char* name) {
    std::ifstream file(folder.file(name));
    std::stringstream text;
    text << file.rdbuf();
    return text.str().empty() ? nlohmann::json() : nlohmann::json::parse(text.str());
}

int playScript(const TempFolder& folder, const char* script) {
    const std::string command =
        "cd '" + folder.path().string() + "' && '" RUNNER_EXECUTABLE "' --headless --profile '" +
        folder.file("profile.db") + "' --script '" RUNNER_SOURCE_DIR "/tests/desktop/scripts/" + script +
        "' 2>'" + folder.file("stderr.txt") + "'";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The profile's value of key, 0 for a key never written (every default the checks use is 0).
int value(const nlohmann::json& dump, const char* key) {
    return dump["profile"].value(key, 0);
}

// What claiming each mission of the first slot gives in rubies.
constexpr int kSlotOneRubies[] = {20, 50, 0, 70, 100};

TEST(NewPlayerLoop, FirstDayThroughTheGarageThenAClaimLaterThatDay) {
    TempFolder folder;
    {
        // The rubies a garage purchase needs, given before the first launch.
        engine::SqliteStore profile(folder.file("profile.db"));
        profile.setInt("_rubyNum", 2500);
        ASSERT_TRUE(profile.flush());
    }
    ASSERT_EQ(playScript(folder, "new_player_first_day.txt"), 0);

    const nlohmann::json daily = readDump(folder, "01_daily.json");
    EXPECT_EQ(daily["screen"], 3);
    EXPECT_EQ(daily["dialogs"], nlohmann::json::parse(R"([{"name":"LDay"}])"));
    EXPECT_EQ(value(daily, "dayBefor"), 14);
    EXPECT_EQ(value(daily, "dayLianxu"), 1);
    EXPECT_EQ(value(daily, "_rubyNum"), 2500);

    const nlohmann::json modes = readDump(folder, "02_modes.json");
    EXPECT_TRUE(modes["dialogs"].empty());
    EXPECT_EQ(value(modes, "_rubyNum"), 3000);
    EXPECT_EQ(value(modes, "_huoJiandanNum"), 3);
    EXPECT_EQ(value(modes, "_chongciNum"), 3);

    EXPECT_EQ(readDump(folder, "03_garage.json")["screen"], 2);
    EXPECT_EQ(readDump(folder, "04_offer.json")["dialogs"],
              nlohmann::json::parse(R"([{"name":"LShop","kind":11}])"));

    const nlohmann::json bought = readDump(folder, "05_bought.json");
    EXPECT_TRUE(bought["dialogs"].empty());
    EXPECT_EQ(value(bought, "_rubyNum"), 0);
    EXPECT_EQ(value(bought, "_carBuy_1"), 1);
    EXPECT_EQ(value(bought, "_nowCarID"), 1);

    const nlohmann::json notice = readDump(folder, "06_notice.json");
    EXPECT_EQ(notice["dialogs"], nlohmann::json::parse(R"([{"name":"LShop","kind":17}])"));
    EXPECT_EQ(notice["profile"], bought["profile"]);
    const nlohmann::json afterNotice = readDump(folder, "07_after_notice.json");
    EXPECT_TRUE(afterNotice["dialogs"].empty());
    EXPECT_EQ(afterNotice["profile"], bought["profile"]);

    const nlohmann::json again = readDump(folder, "08_modes_again.json");
    EXPECT_EQ(again["screen"], 3);
    EXPECT_TRUE(again["dialogs"].empty());
    EXPECT_EQ(value(again, "_nowHeroID"), 1);
    EXPECT_EQ(value(again, "dayLianxu"), 1);

    EXPECT_EQ(readDump(folder, "09_levels.json")["screen"], 4);
    EXPECT_EQ(readDump(folder, "10_leave.json")["dialogs"],
              nlohmann::json::parse(R"([{"name":"LShop","kind":13}])"));
    const nlohmann::json stayed = readDump(folder, "11_stayed.json");
    EXPECT_EQ(stayed["screen"], 3);
    EXPECT_TRUE(stayed["dialogs"].empty());

    int mission = 0;
    {
        engine::SqliteStore profile(folder.file("profile.db"));
        mission = profile.getInt("_rwID_1", 0);
        profile.setInt("_rwPro_1", 100);
        ASSERT_TRUE(profile.flush());
    }
    ASSERT_GE(mission, 1);
    ASSERT_LE(mission, 5);
    ASSERT_EQ(playScript(folder, "new_player_claim.txt"), 0);

    EXPECT_TRUE(readDump(folder, "21_modes.json")["dialogs"].empty());
    EXPECT_EQ(readDump(folder, "22_missions.json")["dialogs"],
              nlohmann::json::parse(R"([{"name":"LRenWu"}])"));
    const nlohmann::json claimed = readDump(folder, "23_claimed.json");
    EXPECT_EQ(value(claimed, "_rwGet_1"), 1);
    EXPECT_EQ(value(claimed, "_rubyNum"), kSlotOneRubies[mission - 1]);
    EXPECT_TRUE(readDump(folder, "24_closed.json")["dialogs"].empty());
}

// One dump of the day with runs: the screen it shows and the dialogs open on it.
struct LoopStep {
    const char* dump;
    int screen;
    const char* dialogs;
};

constexpr const char* kNone = "[]";
constexpr const char* kDaily = R"([{"name":"LDay"}])";
constexpr const char* kLeave = R"([{"name":"LShop","kind":13}])";
constexpr const char* kLeaveOverDaily = R"([{"name":"LDay"},{"name":"LShop","kind":13}])";
constexpr const char* kPause = R"([{"name":"Pause"}])";
constexpr const char* kResults = R"([{"name":"LJieSuan"}])";
constexpr const char* kMissions = R"([{"name":"LRenWu"}])";

constexpr int kModeSelect = 3;
constexpr int kLevelSelect = 4;
constexpr int kGarage = 2;
constexpr int kRun = 5;

constexpr LoopStep kRunDay[] = {
    {"01_daily.json", kModeSelect, kDaily},
    {"02_leave_over_daily.json", kModeSelect, kLeaveOverDaily},
    {"03_leave_once.json", kModeSelect, kLeaveOverDaily},
    {"04_modes.json", kModeSelect, kNone},
    {"05_garage.json", kGarage, kNone},
    {"06_modes_by_back.json", kModeSelect, kNone},
    {"07_run.json", kRun, kNone},
    {"08_playing.json", kRun, kNone},
    {"09_paused.json", kRun, kPause},
    {"10_paused_once.json", kRun, kPause},
    {"11_going_on.json", kRun, kNone},
    {"12_results.json", kRun, kResults},
    {"13_results_kept.json", kRun, kResults},
    {"14_replay.json", kRun, kNone},
    {"15_results_again.json", kRun, kResults},
    {"16_modes_after_runs.json", kModeSelect, kNone},
    {"17_levels.json", kLevelSelect, kNone},
    {"18_modes_from_levels.json", kModeSelect, kNone},
    {"19_course_garage.json", kGarage, kNone},
    {"20_levels_by_back.json", kLevelSelect, kNone},
    {"21_course_run.json", kRun, kNone},
    {"22_level_clear.json", kRun, kResults},
    {"23_levels_after_clear.json", kLevelSelect, kNone},
    {"24_garage.json", kGarage, kNone},
    {"25_hero3_offer.json", kGarage, R"([{"name":"LShop","kind":2}])"},
    {"26_too_few.json", kGarage, R"([{"name":"LShop","kind":17}])"},
    {"27_ruby_offer.json", kGarage, R"([{"name":"LShop","kind":5}])"},
    {"28_rubies_added.json", kGarage, kNone},
    {"29_hero3_bought.json", kGarage, kNone},
    {"30_levels_by_back.json", kLevelSelect, kNone},
    {"31_modes.json", kModeSelect, kNone},
    {"32_missions.json", kModeSelect, kMissions},
    {"33_claimed.json", kModeSelect, kMissions},
    {"34_closed.json", kModeSelect, kNone},
    {"35_leave.json", kModeSelect, kLeave},
};

// What a distance mission that counts a tenth of a percent a metre gains from a run, worked
// out in float and truncated the way the mission book does.
int tenthPerMetre(int metres) {
    return static_cast<int>(static_cast<float>(metres) / 1000.0f * 100.0f);
}

// The three missions seed 4 draws on that day, each finished somewhere in the story, and
// what claiming it gives.
struct DrawnMission {
    int id;
    int rubies;
    int dashes;
    int rockets;
};
constexpr DrawnMission kDrawn[] = {
    {5, 100, 0, 0},   // run 1000 m
    {6, 50, 1, 0},    // win course level 1
    {11, 2500, 0, 2}, // get hero 3
};

constexpr int kHero3Rubies = 5000;
constexpr int kRubyOfferRubies = 5000;
constexpr int kLevelOneWinRubies = 30;
constexpr int kLevelOneGoalRubies = 50;
constexpr int kStarBonus[] = {0, 100, 250, 500};

TEST(NewPlayerLoop, AFirstDayOfRunsResultsReplayCourseLevelOneGarageAndMissions) {
    // A fresh profile: nothing is seeded, everything below is earned by playing.
    TempFolder folder;
    ASSERT_EQ(playScript(folder, "new_player_runs.txt"), 0) << folder.file("stderr.txt");

    std::map<std::string, nlohmann::json> dumps;
    for (const LoopStep& step : kRunDay) {
        SCOPED_TRACE(step.dump);
        const nlohmann::json dump = readDump(folder, step.dump);
        ASSERT_TRUE(dump.is_object()) << "not written";
        EXPECT_EQ(dump["screen"], step.screen);
        EXPECT_EQ(dump["dialogs"], nlohmann::json::parse(step.dialogs));
        dumps[step.dump] = dump;
    }
    // The leave-the-game dialog's close button ends the app before the script's last dump.
    EXPECT_FALSE(std::filesystem::exists(folder.file("36_never.json")));

    const nlohmann::json& daily = dumps["01_daily.json"];
    EXPECT_EQ(value(daily, "dayBefor"), 14);
    EXPECT_EQ(value(daily, "dayLianxu"), 1);
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string key = "_rwID_" + std::to_string(slot);
        ASSERT_EQ(value(daily, key.c_str()), kDrawn[slot - 1].id)
            << "the story is written for these missions";
    }
    const nlohmann::json& greeted = dumps["04_modes.json"];
    EXPECT_EQ(value(greeted, "_rubyNum"), 500);
    EXPECT_EQ(value(greeted, "_huoJiandanNum"), 3);
    EXPECT_EQ(value(greeted, "_chongciNum"), 3);

    // The first classic run: the pause freezes it, going on lets it run again.
    const nlohmann::json& started = dumps["07_run.json"];
    EXPECT_EQ(started["run"]["mode"], 1);
    EXPECT_EQ(value(started, "_intoGameIndex"), 1);
    const nlohmann::json& playing = dumps["08_playing.json"];
    EXPECT_GT(playing["run"]["distance"], 0);
    EXPECT_EQ(playing["run"]["paused"], false);
    const nlohmann::json& paused = dumps["10_paused_once.json"];
    EXPECT_EQ(paused["run"]["paused"], true);
    EXPECT_EQ(paused["run"]["distance"], playing["run"]["distance"]);
    EXPECT_EQ(dumps["11_going_on.json"]["run"]["paused"], false);

    // Its results: rubies for the metres and the gold, the first best distance; the distance
    // mission learns of the run only when the run is left.
    const nlohmann::json& results = dumps["12_results.json"];
    EXPECT_EQ(results["run"]["over"], true);
    const int metres1 = results["run"]["distance"];
    const int gold1 = results["run"]["gold"];
    EXPECT_GE(metres1, 100) << "the built-in player ran for twenty seconds";
    EXPECT_EQ(value(results, "_rubyNum"), 500 + metres1 / 10 + gold1 / 10);
    EXPECT_EQ(value(results, "_topFen"), metres1);
    EXPECT_EQ(value(results, "_rwPro_1"), 0);
    EXPECT_EQ(dumps["13_results_kept.json"]["profile"], results["profile"]);

    // Replay: a new run from nothing, the old one's metres on the mission.
    const nlohmann::json& replay = dumps["14_replay.json"];
    EXPECT_EQ(replay["run"]["distance"], 0);
    EXPECT_EQ(replay["run"]["over"], false);
    EXPECT_EQ(value(replay, "_intoGameIndex"), 2);
    EXPECT_EQ(value(replay, "_rwPro_1"), tenthPerMetre(metres1));
    EXPECT_EQ(value(replay, "_rubyNum"), value(results, "_rubyNum"));

    const nlohmann::json& again = dumps["15_results_again.json"];
    const int metres2 = again["run"]["distance"];
    const int gold2 = again["run"]["gold"];
    EXPECT_EQ(value(again, "_rubyNum"), value(results, "_rubyNum") + metres2 / 10 + gold2 / 10);
    EXPECT_EQ(value(again, "_topFen"), std::max(metres1, metres2));

    const nlohmann::json& afterRuns = dumps["16_modes_after_runs.json"];
    const int progressAfterRuns = std::min(100, tenthPerMetre(metres1) + tenthPerMetre(metres2));
    EXPECT_EQ(value(afterRuns, "_rwPro_1"), progressAfterRuns);
    EXPECT_EQ(value(afterRuns, "dayLianxu"), 1);

    // Course level 1, played to its end by the built-in player: stars, the next level, the
    // level's rubies, and the mission for winning it.
    const nlohmann::json& course = dumps["21_course_run.json"];
    EXPECT_EQ(course["run"]["mode"], 2);
    EXPECT_EQ(course["run"]["level"], 1);
    EXPECT_EQ(value(course, "_intoGameIndex"), 3);
    const int courseMetres = course["run"]["distance"]; // counted down to the finish
    const nlohmann::json& cleared = dumps["22_level_clear.json"];
    EXPECT_EQ(cleared["run"]["over"], true);
    EXPECT_EQ(cleared["run"]["distance"], 0);
    const int stars = value(cleared, "_levStar_1");
    ASSERT_GE(stars, 1);
    ASSERT_LE(stars, 3);
    EXPECT_EQ(value(cleared, "jiesuoLev"), 2);
    EXPECT_EQ(value(cleared, "_rubyNum"),
              value(afterRuns, "_rubyNum") + kLevelOneWinRubies + kStarBonus[stars] + kLevelOneGoalRubies);
    EXPECT_EQ(value(cleared, "_rwPro_2"), 100);
    EXPECT_EQ(value(dumps["23_levels_after_clear.json"], "_rwPro_1"),
              std::min(100, progressAfterRuns + tenthPerMetre(courseMetres)));

    // The garage: hero 3 with too few rubies changes nothing; after the ruby offer it is bought.
    const nlohmann::json& garage = dumps["24_garage.json"];
    const int rubiesBefore = value(garage, "_rubyNum");
    ASSERT_LT(rubiesBefore, kHero3Rubies) << "the story asks for hero 3 with too few rubies first";
    EXPECT_EQ(dumps["25_hero3_offer.json"]["profile"], garage["profile"]);
    EXPECT_EQ(dumps["26_too_few.json"]["profile"], garage["profile"]);
    EXPECT_EQ(value(dumps["28_rubies_added.json"], "_rubyNum"), rubiesBefore + kRubyOfferRubies);
    const nlohmann::json& bought = dumps["29_hero3_bought.json"];
    EXPECT_EQ(value(bought, "_rubyNum"), rubiesBefore + kRubyOfferRubies - kHero3Rubies);
    EXPECT_EQ(value(bought, "_hero3Buy"), 1);
    EXPECT_EQ(value(bought, "_nowHeroID"), 3);
    EXPECT_EQ(value(bought, "_rwPro_3"), 100);

    // Every mission is finished; claiming all three pays each once.
    const nlohmann::json& beforeClaims = dumps["32_missions.json"];
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(value(beforeClaims, ("_rwPro_" + std::to_string(slot)).c_str()), 100) << slot;
    }
    int rubies = value(bought, "_rubyNum");
    int dashes = value(greeted, "_chongciNum");
    int rockets = value(greeted, "_huoJiandanNum");
    for (const DrawnMission& mission : kDrawn) {
        rubies += mission.rubies;
        dashes += mission.dashes;
        rockets += mission.rockets;
    }
    const nlohmann::json& claimed = dumps["33_claimed.json"];
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(value(claimed, ("_rwGet_" + std::to_string(slot)).c_str()), 1) << slot;
    }
    EXPECT_EQ(value(claimed, "_rubyNum"), rubies);
    EXPECT_EQ(value(claimed, "_chongciNum"), dashes);
    EXPECT_EQ(value(claimed, "_huoJiandanNum"), rockets);
    EXPECT_EQ(dumps["35_leave.json"]["profile"], claimed["profile"]);
}

} // namespace
