// Each boss level played by a headless runner from a script: a hero that keeps dashing over the
// whole level reaches the boss, its wingman hurts it with the seeds picked up on the way, the
// dumps report the boss's life and rage, and the fight ends the run one way or the other.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "engine/store/SqliteStore.h"

namespace {

struct BossLevel {
    const char* name;
    int level;
};

constexpr BossLevel kBossLevels[] = {{"Level2", 2}, {"Level5", 5}, {"Level9", 9}};

constexpr double kTapEvery = 0.25;
constexpr double kDumpEvery = 2.0;
constexpr double kScriptSeconds = 180.0;

void PrintTo(const BossLevel& row, std::ostream* os) {
    *os << row.name;
}

class BossRunTest : public ::testing::TestWithParam<BossLevel> {};

TEST_P(BossRunTest, ADashingHeroReachesTheBossHurtsItAndTheFightEndsTheRun) {
    const BossLevel& row = GetParam();
    TempFolder folder;
    const std::string profile = folder.file("profile.db");
    {
        engine::SqliteStore store(profile);
        store.setInt("_chongciNum", 60);
        store.setInt("jiesuoLev", 9);
        ASSERT_TRUE(store.flush());
    }
    // A dash press while a dash runs does nothing, so pressing often keeps the hero dashing.
    std::ostringstream script;
    int dumps = 0;
    for (double t = 0.0; t < kScriptSeconds; t += kTapEvery) {
        script << "tap 57 187\nwait " << kTapEvery << "\n";
        if (static_cast<int>((t + kTapEvery) / kDumpEvery) > dumps)
            script << "dump dump" << dumps++ << ".json\n";
    }
    script << "screenshot last.png\nquit\n";
    const std::string scriptFile = folder.write("script.txt", script.str());

    const ChildResult result = runRunner({"--headless", "--profile", profile, "--seed", "3", "--run",
                                          "course:" + std::to_string(row.level), "--script", scriptFile},
                                         folder.path().string());
    ASSERT_EQ(result.status, 0) << result.errors;

    bool met = false;
    bool hurt = false;
    nlohmann::json last;
    for (int i = 0; i < dumps; ++i) {
        std::ifstream file(folder.file("dump" + std::to_string(i) + ".json"));
        last = nlohmann::json::parse(file)["run"];
        if (last["boss"].is_null()) {
            EXPECT_FALSE(met) << "the boss left the dumps at dump " << i;
            continue;
        }
        met = true;
        hurt = hurt || last["boss"]["life"] < 100;
    }
    EXPECT_TRUE(met) << "the boss never came";
    EXPECT_TRUE(hurt) << "the wingman never hurt the boss";
    EXPECT_TRUE(last["over"]) << "the fight never ended";
    EXPECT_TRUE(last["boss"]["life"] == 0 || last["boss"]["rage"] == true) << last;
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRunTest, ::testing::ValuesIn(kBossLevels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
