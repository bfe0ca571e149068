// Scripted headless runs that reach the run's specials through the real buttons: a rocket
// volley, a bought dash, a car with its exhaust and a missile's warning, each dumped and
// drawn, with a profile prepared as a player who owns the rockets, dashes and car would have.
// The built-in player keeps the hero alive while the script waits for its moment.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RunnerShell.h"
#include "TempFolder.h"
#include "engine/store/SqliteStore.h"

namespace {

// Where a player taps the rocket and the dash button.
constexpr const char* kTapRocket = "tap 57 277\n";
constexpr const char* kTapDash = "tap 57 187\n";

void prepareProfile(const TempFolder& folder, const std::vector<std::pair<const char*, int>>& keys) {
    engine::SqliteStore store(folder.file("profile.db"));
    for (const auto& [key, value] : keys)
        store.setInt(key, value);
    ASSERT_TRUE(store.flush());
}

nlohmann::json readDump(const TempFolder& folder, const char* name) {
    std::ifstream file(folder.file(name));
    return nlohmann::json::parse(file, nullptr, false);
}

bool drawn(const TempFolder& folder, const char* name) {
    const std::string path = folder.file(name);
    return std::filesystem::exists(path) && std::filesystem::file_size(path) > 1000;
}

TEST(RunSpecialsScript, ARocketVolleyFliesAndTheCountGoesDown) {
    TempFolder folder;
    prepareProfile(folder, {{"_huoJiandanNum", 3}});
    const std::string script =
        folder.write("script.txt", std::string("autoplay on\nwait 6\n") + kTapRocket +
                                       "wait 0.3\nscreenshot volley.png\ndump volley.json\n");
    ASSERT_EQ(runner("--headless --run course:1 --script '" + script + "'", folder), 0);
    const nlohmann::json dump = readDump(folder, "volley.json");
    EXPECT_EQ(dump["run"]["over"], false);
    EXPECT_TRUE(drawn(folder, "volley.png"));
    engine::SqliteStore store(folder.file("profile.db"));
    EXPECT_EQ(store.getInt("_huoJiandanNum", -1), 2);
}

TEST(RunSpecialsScript, ABoughtDashShowsInTheDumps) {
    TempFolder folder;
    prepareProfile(folder, {{"_chongciNum", 2}});
    const std::string script = folder.write(
        "script.txt", std::string("autoplay on\nwait 6\ndump before.json\n") + kTapDash +
                          "wait 1\nscreenshot dash.png\ndump dash.json\nwait 7\ndump after.json\n");
    ASSERT_EQ(runner("--headless --run course:1 --script '" + script + "'", folder), 0);
    EXPECT_EQ(readDump(folder, "before.json")["run"]["hero"]["dashing"], false);
    EXPECT_EQ(readDump(folder, "dash.json")["run"]["hero"]["dashing"], true);
    EXPECT_EQ(readDump(folder, "after.json")["run"]["hero"]["dashing"], false) << "12 s of game time at 2.0";
    EXPECT_TRUE(drawn(folder, "dash.png"));
}

TEST(RunSpecialsScript, TheChosenCarIsRiddenFromTheStart) {
    TempFolder folder;
    prepareProfile(folder, {{"_carBuy_2", 1}, {"_nowCarID", 2}});
    const std::string script = folder.write("script.txt", "wait 1\nscreenshot car.png\ndump car.json\n");
    ASSERT_EQ(runner("--headless --run classic --script '" + script + "'", folder), 0);
    const nlohmann::json hero = readDump(folder, "car.json")["run"]["hero"];
    EXPECT_EQ(hero["car"], 2);
    EXPECT_EQ(hero["life"], 50);
    EXPECT_TRUE(drawn(folder, "car.png"));
}

// Course level 1 lays its second map's missile pieces about 10 s in; two bought dashes carry
// the hero there untouched.
TEST(RunSpecialsScript, AMissileWarningShowsOnTheWayThroughCourseLevelOne) {
    TempFolder folder;
    prepareProfile(folder, {{"_chongciNum", 2}});
    const std::string script =
        folder.write("script.txt", std::string("wait 4\n") + kTapDash + "wait 6.3\n" + kTapDash +
                                       "wait 0.95\nscreenshot warning.png\n" + "dump warning.json\n");
    ASSERT_EQ(runner("--headless --run course:1 --script '" + script + "'", folder), 0);
    const nlohmann::json run = readDump(folder, "warning.json")["run"];
    EXPECT_EQ(run["over"], false);
    EXPECT_GE(run["pieces"], 6);
    EXPECT_TRUE(drawn(folder, "warning.png"));
}

} // namespace
