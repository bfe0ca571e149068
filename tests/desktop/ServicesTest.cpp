// What the game reaches the outside world through: the services registry, the state probes
// the dumps read, and the fixed calendar scripts use.

#include <gtest/gtest.h>

#include "engine/audio/NullAudio.h"
#include "engine/host/Clock.h"
#include "engine/host/HostBridge.h"
#include "engine/host/Services.h"
#include "engine/host/StateProbe.h"
#include "engine/runtime/ResetAll.h"
#include "engine/store/MemoryStore.h"
#include "platform/desktop/StateDump.h"

namespace {

TEST(Services, AnswerWithStandInsUntilSomethingIsInstalled) {
    engine::resetAll();
    // Nothing installed: every slot still works, so game code never checks for null.
    engine::Services::store().setInt("_rubyNum", 1);
    EXPECT_TRUE(engine::Services::store().flush());
    EXPECT_EQ(engine::Services::audio().playEffect("sound/gold.mp3", false, 1, 0, 1), 1u);
    engine::Services::hostBridge().showAd();
    EXPECT_GT(engine::Services::clock().today().year, 2000);

    engine::MemoryStore store;
    engine::NullAudio audio;
    engine::NullHostBridge bridge;
    engine::FixedClock clock({2026, 12, 24});
    // The registry is handed the addresses of locals, so reset() below has to run before they go
    // out of scope.
    engine::Services::setStore(&store);
    engine::Services::setAudio(&audio);
    engine::Services::setHostBridge(&bridge);
    engine::Services::setClock(&clock);
    engine::Services::setAutoplay(true);

    engine::Services::store().setInt("_topFen", 300);
    engine::Services::audio().playMusic("sound/bg.mp3", true);
    engine::Services::hostBridge().showAd();
    EXPECT_EQ(store.getInt("_topFen", 0), 300);
    EXPECT_EQ(store.getInt("_rubyNum", -1), -1) << "the stand-in's values do not leak in";
    EXPECT_EQ(audio.count("playMusic"), 1);
    EXPECT_EQ(bridge.adRequests(), 1);
    EXPECT_EQ(engine::Services::clock().today(), (engine::LocalDate{2026, 12, 24}));
    EXPECT_TRUE(engine::Services::autoplay());

    engine::Services::reset();
    // The local store is still alive here, so a different address proves the registry let go of
    // it.
    EXPECT_NE(&engine::Services::store(), static_cast<engine::KeyValueStore*>(&store));
    EXPECT_FALSE(engine::Services::autoplay());
}

TEST(StateDump, HoldsTheHostFieldsAndWhatTheGameProvides) {
    engine::resetAll();
    engine::MemoryStore store;
    store.setInt("_rubyNum", 12);
    store.setBool("music_enabled", true);

    nlohmann::json before = desktop::StateDump::build(90, 1.5, 1.4, store);
    EXPECT_EQ(before["frame"], 90);
    EXPECT_EQ(before["time"], 1.5);
    // 1.4 has no exact binary form and needs a tolerance, while 1.5 above is exact and can be
    // compared directly.
    EXPECT_NEAR(before["timeScale"].get<double>(), 1.4, 1e-6);
    // The store keeps a bool as an int, so true appears in the profile as 1.
    EXPECT_EQ(before["profile"], (nlohmann::json{{"_rubyNum", 12}, {"music_enabled", 1}}));
    for (const char* field : {"screen", "run", "dialogs"})
        EXPECT_TRUE(before[field].is_null()) << field;

    engine::StateProbe::setProvider("screen", [] { return 3; });
    engine::StateProbe::setProvider("dialogs", [] { return nlohmann::json::array({"LShop"}); });
    nlohmann::json after = desktop::StateDump::build(91, 1.5, 1.0, store);
    EXPECT_EQ(after["screen"], 3);
    EXPECT_EQ(after["dialogs"], nlohmann::json::array({"LShop"}));
    EXPECT_TRUE(after["run"].is_null());

    // clearProvider takes out one name. clearAll then drops the remaining one, so neither provider
    // outlives this test.
    engine::StateProbe::clearProvider("screen");
    EXPECT_TRUE(engine::StateProbe::read("screen").is_null());
    engine::StateProbe::clearAll();
    EXPECT_TRUE(engine::StateProbe::read("dialogs").is_null());
}

} // namespace
