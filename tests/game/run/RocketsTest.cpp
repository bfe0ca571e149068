// The rocket volley as a player fires it: eleven rockets 0.7 s apart with the button's count
// going down, rockets that meet a road bursting there, bursts that clear the obstacles on
// screen and report them, the obstacles' own bursts shaking the screen, and presses that do
// nothing once the run is over or in the bonus stage.

#include <gtest/gtest.h>

#include <cmath>

#include "SpecialsFixture.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Hero.h"
#include "game/actors/Seater.h"
#include "game/actors/Szhangai.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/screens/LShop.h"

namespace gametest {
namespace {

using game::GameLayer;

constexpr const char* kBurstSound = "sound/huojiandan.mp3";
constexpr const char* kButtonSound = "sound/button.mp3";
constexpr const char* kRocketBurstFrame = "huojian_1.png";
constexpr int kBarrel = 1;
constexpr int kCrate = 3;
constexpr int kCat = 8;
constexpr double kFrame = 1.0 / 60.0;

using RocketsTest = SpecialsFixture;

// Watches the rocket slot frame by frame and notes in game time when each rocket was launched.
// It must look every frame: a new rocket may take the place in memory of the one that burst.
struct VolleyWatch {
    std::vector<double> launches;
    engine::Sprite* flying = nullptr;

    void look(const GameLayer* layer, double now) {
        if (layer->_huoJianDan != nullptr && layer->_huoJianDan != flying)
            launches.push_back(now);
        flying = layer->_huoJianDan;
    }
};

TEST_F(RocketsTest, AVolleyIsElevenRocketsSevenTenthsApartAndTheCountGoesDownByOne) {
    GameLayer* layer = standingRun();
    profile()._huoJiandanNum = 2;
    layer->updateHuoJianDanNum();

    pressRocket();
    EXPECT_TRUE(layer->_inHuoJianDan);
    EXPECT_EQ(profile()._huoJiandanNum, 1);
    EXPECT_EQ(layer->_huoJianDanLabel->getString(), "1");

    VolleyWatch watch;
    const double pressed = gameTime();
    watch.look(layer, gameTime());
    const int burstsBefore = played(kBurstSound);
    while (layer->_inHuoJianDan && gameTime() - pressed < 9.0) {
        stepFrames(1);
        watch.look(layer, gameTime());
    }
    ASSERT_EQ(watch.launches.size(), 11u);
    for (std::size_t i = 1; i < watch.launches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(watch.launches[i] - watch.launches[i - 1], GameLayer::kVolleyGap, 1.5 * kFrame);
    }
    EXPECT_NEAR(gameTime() - watch.launches.front(), 7.7, 1.5 * kFrame) << "the volley lasts 7.7 s";
    EXPECT_EQ(layer->_huoJianDan, nullptr) << "the last rocket has burst before the volley ends";
    EXPECT_EQ(played(kBurstSound) - burstsBefore, 11) << "each rocket bursts once";
    EXPECT_EQ(profile()._huoJiandanNum, 1);
}

TEST_F(RocketsTest, APressDuringAVolleyOnlySoundsAndAPressWithNoneLeftSpendsNothing) {
    GameLayer* layer = standingRun();
    profile()._huoJiandanNum = 1;
    pressRocket();
    EXPECT_EQ(layer->_huoJianDanLabel->getString(), "0");
    stepSeconds(1.0);
    const int sounds = played(kButtonSound);
    pressRocket();
    EXPECT_EQ(played(kButtonSound), sounds + 1);
    EXPECT_EQ(profile()._huoJiandanNum, 0);
    EXPECT_TRUE(layer->_inHuoJianDan);

    ASSERT_TRUE(stepUntil([&] { return !layer->_inHuoJianDan; }, 60 * 8));
    pressRocket();
    EXPECT_EQ(profile()._huoJiandanNum, 0) << "the count never goes below 0";
    EXPECT_FALSE(layer->_inHuoJianDan);
    EXPECT_EQ(played(kButtonSound), sounds + 2);
}

TEST_F(RocketsTest, ARocketThatMeetsARoadBurstsWhereItIsAndTheNextStillComesOnTime) {
    GameLayer* layer = standingRun();
    // A ledge across the rockets' path, which crosses x 350 at y 240.
    layRoads({kGround, {300, 200, 100, 60}});
    profile()._huoJiandanNum = 1;
    pressRocket();

    VolleyWatch watch;
    watch.look(layer, gameTime());
    ASSERT_EQ(watch.launches.size(), 1u);
    engine::Vec2 lastSeen = layer->_huoJianDan->getPosition();
    while (layer->_huoJianDan != nullptr) {
        lastSeen = layer->_huoJianDan->getPosition();
        stepFrames(1);
        watch.look(layer, gameTime());
    }
    const double burst = gameTime();
    EXPECT_LT(burst - watch.launches.front(), GameLayer::kRocketFallSeconds - 0.1) << "before its fall ends";

    const std::vector<engine::Sprite*> bursts = showingFrame(kRocketBurstFrame);
    ASSERT_EQ(bursts.size(), 1u);
    const engine::Vec2 at = bursts.front()->getPosition();
    // Where the rocket got to in the frame it met the ledge: one frame's fall past where it was
    // last seen, on its straight path from (150, 480) to (550, 0), above the ledge's foot.
    EXPECT_GT(at.x, lastSeen.x);
    EXPECT_LE(at.x - lastSeen.x, 400.0f / GameLayer::kRocketFallSeconds * kFrame + 0.01f);
    EXPECT_NEAR((at.x - 150.0f) / 400.0f, (480.0f - at.y) / 480.0f, 1e-4f);
    EXPECT_GT(at.y, 200.0f - 30.0f);

    while (layer->_huoJianDan == nullptr) {
        stepFrames(1);
        watch.look(layer, gameTime());
    }
    ASSERT_EQ(watch.launches.size(), 2u);
    EXPECT_NEAR(watch.launches[1] - watch.launches[0], GameLayer::kVolleyGap, 1.5 * kFrame);
}

// One rocket burst against obstacles laid at world x; strictly between 0 and 750 and visible
// they go, the rest stay. The world is held at a whole-unit scroll, so world x is exact.
struct BurstCase {
    const char* name;
    float worldX;
    bool hidden;
    bool destroyed;
};

class RocketBurstTest : public SpecialsFixture, public testing::WithParamInterface<BurstCase> {};

TEST_P(RocketBurstTest, ClearsTheVisibleObstaclesBetweenWorldX0And750) {
    const BurstCase& c = GetParam();
    GameLayer* layer = standingRun();
    // The crate counts for this mission in the third slot: one percent each.
    profile()._rwID_3 = 13;
    profile()._rwPro_3 = 0;
    game::Szhangai* rock = addRock(kCrate, {c.worldX, 300});
    rock->setVisible(!c.hidden);
    const engine::RefPtr<game::Szhangai> keep(rock);
    ASSERT_EQ(rock->getParent()->convertToWorldSpace(rock->getPosition()).x, c.worldX);

    profile()._huoJiandanNum = 1;
    pressRocket();
    ASSERT_TRUE(stepUntil([&] { return layer->_huoJianDan == nullptr; }, 60));
    EXPECT_EQ(rock->getParent() == nullptr, c.destroyed);
    EXPECT_EQ(layer->_rocks.empty(), c.destroyed);
    EXPECT_EQ(profile().getRWpro(3), c.destroyed ? 1 : 0) << "a destroyed crate counts for the missions";
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, RocketBurstTest,
    testing::Values(BurstCase{"leftOfTheScreen", -10, false, false}, BurstCase{"atZero", 0, false, false},
                    BurstCase{"justInside", 10, false, true}, BurstCase{"underTheHero", 250, false, true},
                    BurstCase{"atTheRightEnd", 749, false, true}, BurstCase{"at750", 750, false, false},
                    BurstCase{"beyond", 900, false, false}, BurstCase{"hiddenInside", 10, true, false}),
    [](const testing::TestParamInfo<BurstCase>& info) { return info.param.name; });

TEST_F(RocketsTest, ABurstClearsEveryObstacleOnScreenAndLeavesTheAnimals) {
    GameLayer* layer = standingRun();
    for (float x : {100.0f, 400.0f, 700.0f})
        addRock(kCrate, {x, 300});
    game::Seater* cat = addEater(kCat, {500, 300});
    const engine::RefPtr<game::Seater> keep(cat);
    profile()._huoJiandanNum = 1;
    pressRocket();
    ASSERT_TRUE(stepUntil([&] { return layer->_huoJianDan == nullptr; }, 60));
    EXPECT_TRUE(layer->_rocks.empty());
    EXPECT_EQ(layer->_eaters.size(), 1u);
    EXPECT_NE(cat->getParent(), nullptr);
    EXPECT_TRUE(cat->isVisible());
}

// What an obstacle leaves when it is destroyed: the small burst of six frames or the big one of nine.
struct ObstacleBurstCase {
    const char* name;
    int kind;
    const char* firstFrame;
    const char* lastFrame;
};

class ObstacleBurstTest : public SpecialsFixture, public testing::WithParamInterface<ObstacleBurstCase> {};

TEST_P(ObstacleBurstTest, ShowsItsSizeAtTheObstaclesCentreAndShakesTheScreen) {
    const ObstacleBurstCase& c = GetParam();
    GameLayer* layer = standingRun();
    game::Szhangai* rock = addRock(c.kind, {500, 300});
    const engine::Size size = rock->_sprite->getContentSize();
    const engine::Vec2 centre = rock->_sprite->convertToWorldSpace({size.width / 2, size.height / 2});
    const int sounds = played(kBurstSound);
    layer->removeRock(rock);
    EXPECT_EQ(played(kBurstSound), sounds + 1);
    const std::vector<engine::Sprite*> bursts = showingFrame(c.firstFrame);
    ASSERT_EQ(bursts.size(), 1u);
    const engine::RefPtr<engine::Sprite> burst(bursts.front());
    EXPECT_EQ(burst->getPosition(), layer->convertToNodeSpace(centre));
    EXPECT_NE(layer->getActionByTag(GameLayer::kShakeAction), nullptr);
    bool lastShown = false;
    for (int frame = 0; frame < 60 && burst->getParent() != nullptr; ++frame) {
        stepFrames(1);
        lastShown = lastShown || !showingFrame(c.lastFrame).empty();
    }
    EXPECT_TRUE(lastShown) << "the burst plays all its frames";
    EXPECT_EQ(burst->getParent(), nullptr) << "and goes";
    stepSeconds(1.0);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0)) << "the shake ends where it began";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ObstacleBurstTest,
    testing::Values(ObstacleBurstCase{"crateSmall", kCrate, "boom_1_1.png", "boom_1_6.png"},
                    ObstacleBurstCase{"barrelBig", kBarrel, "boom_2_1.png", "boom_2_9.png"}),
    [](const testing::TestParamInfo<ObstacleBurstCase>& info) { return info.param.name; });

// Presses that change nothing at all, not even a sound.
struct RefusedCase {
    const char* name;
    bool rocket;
    bool runOver;
};

class RefusedPressTest : public SpecialsFixture, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPressTest, DoesNothingAtAll) {
    const RefusedCase& c = GetParam();
    GameLayer* layer = standingRun();
    profile()._huoJiandanNum = 3;
    profile()._chongciNum = 3;
    (c.runOver ? layer->_runOver : layer->_inJiangLi) = true;
    const int sounds = played(kButtonSound);
    if (c.rocket)
        pressRocket();
    else
        pressDash();
    stepSeconds(0.5);
    EXPECT_EQ(played(kButtonSound), sounds);
    EXPECT_EQ(profile()._huoJiandanNum, 3);
    EXPECT_EQ(profile()._chongciNum, 3);
    EXPECT_FALSE(layer->_inHuoJianDan);
    EXPECT_EQ(layer->_huoJianDan, nullptr);
    EXPECT_FALSE(layer->_hero->_inChongCi);
    EXPECT_FALSE(layer->_paused);
}

INSTANTIATE_TEST_SUITE_P(Presses, RefusedPressTest,
                         testing::Values(RefusedCase{"rocketOnceTheRunIsOver", true, true},
                                         RefusedCase{"rocketInTheBonusStage", true, false},
                                         RefusedCase{"dashOnceTheRunIsOver", false, true},
                                         RefusedCase{"dashInTheBonusStage", false, false}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// A press with nothing left offers three more and holds the run until the offer is answered.
struct NoneLeftCase {
    const char* name;
    bool rocket;
    int offer;
};

class NoneLeftTest : public SpecialsFixture, public testing::WithParamInterface<NoneLeftCase> {};

TEST_P(NoneLeftTest, APressOpensTheOfferAndPausesTheRun) {
    const NoneLeftCase& c = GetParam();
    GameLayer* layer = standingRun();
    profile()._huoJiandanNum = 0;
    profile()._chongciNum = 0;
    const int sounds = played(kButtonSound);
    if (c.rocket)
        pressRocket();
    else
        pressDash();
    EXPECT_TRUE(layer->_paused);
    EXPECT_EQ(dialogs(),
              nlohmann::json::parse("[{\"name\": \"LShop\", \"kind\": " + std::to_string(c.offer) + "}]"));
    EXPECT_EQ(played(kButtonSound), sounds + 1);
    EXPECT_EQ(profile()._huoJiandanNum, 0);
    EXPECT_EQ(profile()._chongciNum, 0);
    EXPECT_FALSE(layer->_inHuoJianDan);
    EXPECT_FALSE(layer->_hero->_inChongCi);
}

INSTANTIATE_TEST_SUITE_P(Offers, NoneLeftTest,
                         testing::Values(NoneLeftCase{"rockets", true, game::kShopRockets},
                                         NoneLeftCase{"dashes", false, game::kShopDashes}),
                         [](const testing::TestParamInfo<NoneLeftCase>& info) { return info.param.name; });

TEST_F(RocketsTest, AVolleyDeals33PointsToTheBoss) {
    // The car takes the boss's bullets for the length of the volley.
    GameLayer* layer = standingRun({.mode = GameLayer::kCourse, .level = 2, .car = 3});
    layer->showBoss();
    ASSERT_EQ(layer->_bossLife, 100);
    profile()._huoJiandanNum = 1;
    pressRocket();
    ASSERT_TRUE(stepUntil([&] { return !layer->_inHuoJianDan; }, 60 * 8));
    EXPECT_EQ(layer->_bossLife, 100 - 11 * GameLayer::kRocketBossDamage);
    EXPECT_FALSE(layer->_runOver);
}

// The fixture's own end proves that nothing of the run outlives it.
TEST_F(RocketsTest, ARunLeftWithARocketInFlightGoesWithIt) {
    GameLayer* layer = standingRun();
    profile()._huoJiandanNum = 1;
    pressRocket();
    stepSeconds(0.2);
    ASSERT_NE(layer->_huoJianDan, nullptr);
    report(0);
    stepSeconds(1.0);
    EXPECT_EQ(run(), nullptr);
}

} // namespace
} // namespace gametest
