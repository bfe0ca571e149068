// A new player's loop through the real runner, headless, from the scripts kept next to this
// test: first launch, daily reward, mode select, a garage purchase with exactly enough and an
// upgrade with too few rubies, the level select, the leave-the-game question, and later that
// day a mission claim. The profile is checked after each step through the dumps.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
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

} // namespace
