// The built-in player in a real run: it plays only through the run's touch areas, it leaves the
// run alone while the switch is off and lifts its fingers when the switch goes off, and on the
// generated maps it lives through the opening of a classic run, finishes course level 1 and beats
// the boss of level 2. The full tables are written by tools/soak/autoplay-soak.sh and
// tools/soak/autoplay-course.sh.

#include <gtest/gtest.h>

#include <ostream>

#include "RunFixture.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/base/Random.h"
#include "engine/host/Services.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/run/autoplay/AutoPlayer.h"

namespace gametest {
namespace {

constexpr float kGroundTop = 80.0f;

class AutoplayRunTest : public RunFixture {
  protected:
    void TearDown() override {
        engine::Services::setAutoplay(false);
        RunFixture::TearDown();
    }

    // A run past its opening dash on a course laid by the test: the world scrolls at the run's
    // speed but builds no new pieces, and the pieces' own coins are taken away.
    game::GameLayer* layOwnCourse(const std::vector<game::MotionRect>& roads) {
        game::GameLayer* layer = startRun();
        finishDashes();
        freezeWorld();
        for (engine::TMXTiledMap* piece : {layer->_map1, layer->_map2}) {
            if (engine::TMXLayer* coins = piece->getLayer("coin")) {
                coins->removeFromParentAndCleanup(true);
            }
        }
        layer->_world->runAction(engine::RepeatForever::create(
            engine::MoveBy::create(1.0f, engine::Vec2(-static_cast<float>(game::kWorldScrollSpeed), 0.0f))));
        layRoads(roads);
        placeHero({250.0f, kGroundTop});
        return layer;
    }

    // Steps up to `seconds`; whether the run was still on at the end.
    bool livesFor(double seconds) {
        return !stepUntil([this] { return run()->_runOver; }, static_cast<int>(seconds * 60));
    }
};

// Ground with a gap a single jump clears, 200 units ahead of the hero.
const std::vector<game::MotionRect> kGapAhead = {{-500, 0, 950, kGroundTop}, {600, 0, 3000, kGroundTop}};

struct TouchCase {
    const char* name;
    bool autoplay;
    bool touchControls;
    bool lives;
};

std::ostream& operator<<(std::ostream& out, const TouchCase& c) {
    return out << c.name;
}

const TouchCase kTouchCases[] = {
    {"ThePlayerJumpsTheGap", true, true, true},
    {"SwitchedOffItLeavesTheHeroToFall", false, true, false},
    {"WithoutTheRunsTouchAreasItsTapsDoNothing", true, false, false},
};

class AutoplayTouchTest : public AutoplayRunTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(AutoplayTouchTest, ThePlayerActsOnlyByTouchingTheJumpArea) {
    const TouchCase& c = GetParam();
    game::GameLayer* layer = layOwnCourse(kGapAhead);
    engine::Services::setAutoplay(c.autoplay);
    layer->setAliksTouchEnabled(c.touchControls);
    EXPECT_EQ(livesFor(3.0), c.lives);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, AutoplayTouchTest, testing::ValuesIn(kTouchCases),
                         [](const testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

TEST_F(AutoplayRunTest, UnderARowOfHangingThingsItHoldsTheDuckPadAndLetsGoWhenSwitchedOff) {
    game::GameLayer* layer = layOwnCourse({{-500, 0, 4000, kGroundTop}});
    // Icicles hanging at duck height every 40 units: too many to jump over.
    for (float x = 420.0f; x < 900.0f; x += 40.0f) {
        addRock(17, {x, kGroundTop + 46.0f});
    }
    engine::Services::setAutoplay(true);
    bool ducked = false;
    ASSERT_TRUE(stepUntil(
        [&] {
            ducked = layer->_hero->_state == game::Hero::STATE_DUCK && layer->_duckHeld;
            return ducked || layer->_runOver;
        },
        120));
    EXPECT_TRUE(ducked);
    EXPECT_TRUE(livesFor(1.0));

    engine::Services::setAutoplay(false);
    stepFrames(2);
    EXPECT_FALSE(layer->_duckHeld) << "the player's finger stayed on the duck pad";
}

// What the player does with the specials it holds where jumping cannot save the hero.
struct SpecialCase {
    const char* name;
    int rockets;
    int dashes;
    int rocketsLeft;
    int dashesLeft;
    bool lives;
};

std::ostream& operator<<(std::ostream& out, const SpecialCase& c) {
    return out << c.name;
}

const SpecialCase kSpecialCases[] = {
    {"ADashCarriesItOverTheGap", 0, 1, 0, 0, true},
    {"WithoutADashTheGapIsTheEnd", 0, 0, 0, 0, false},
    {"ItKeepsItsRocketsForObstaclesAndDashesOverTheGap", 1, 1, 1, 0, true},
};

class AutoplaySpecialsTest : public AutoplayRunTest, public testing::WithParamInterface<SpecialCase> {};

TEST_P(AutoplaySpecialsTest, ItTapsASpecialsButtonOnlyWhenItHoldsOneThatHelps) {
    const SpecialCase& c = GetParam();
    game::AppManager& profile = *game::AppManager::sharedInstance();
    profile.addHuojiandanNum(c.rockets - profile._huoJiandanNum);
    profile.addChongciNum(c.dashes - profile._chongciNum);
    // A gap far wider than a double jump.
    game::GameLayer* layer = layOwnCourse({{-500, 0, 900, kGroundTop}, {1700, 0, 3000, kGroundTop}});
    engine::Services::setAutoplay(true);
    EXPECT_EQ(livesFor(4.0), c.lives);
    EXPECT_EQ(profile._huoJiandanNum, c.rocketsLeft);
    EXPECT_EQ(profile._chongciNum, c.dashesLeft);
    EXPECT_TRUE(layer->_runOver || !layer->_paused) << "a tap opened an offer";
}

INSTANTIATE_TEST_SUITE_P(EveryRow, AutoplaySpecialsTest, testing::ValuesIn(kSpecialCases),
                         [](const testing::TestParamInfo<SpecialCase>& info) { return info.param.name; });

// The fixture's count of live objects at the end proves that nothing of it stays behind.
TEST_F(AutoplayRunTest, ThePlayerIsPartOfTheRunAndGoesWithIt) {
    startRun();
    EXPECT_NE(find<game::AutoPlayer>(), nullptr);
    engine::Services::setAutoplay(true);
    stepSeconds(6.0);
    report(0);
    EXPECT_EQ(run(), nullptr);
    EXPECT_EQ(find<game::AutoPlayer>(), nullptr);
}

// A few seeds of the soak; the tool plays all ten.
struct SoakCase {
    const char* name;
    unsigned seed;
    int level = 1;
};

std::ostream& operator<<(std::ostream& out, const SoakCase& c) {
    return out << c.name;
}

class ClassicSoakTest : public AutoplayRunTest, public testing::WithParamInterface<SoakCase> {};

TEST_P(ClassicSoakTest, ThePlayerLivesThroughThreeMinutesOfAClassicRun) {
    engine::seedRandom(GetParam().seed);
    engine::Services::setAutoplay(true);
    game::GameLayer* layer = startRun();
    EXPECT_TRUE(livesFor(180.0)) << "lost after " << layer->_runMi << " m";
    // The opening maps and five regular maps at the least.
    EXPECT_GT(layer->_runMi, 2500);
    EXPECT_GT(layer->_runGold, 1000);
    RecordProperty("metres", layer->_runMi);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClassicSoakTest, testing::Values(SoakCase{"Seed1", 1}, SoakCase{"Seed7", 7}),
                         [](const testing::TestParamInfo<SoakCase>& info) { return info.param.name; });

class CourseSoakTest : public AutoplayRunTest, public testing::WithParamInterface<SoakCase> {};

TEST_P(CourseSoakTest, ThePlayerWinsTheCourseLevel) {
    engine::seedRandom(GetParam().seed);
    engine::Services::setAutoplay(true);
    const int level = GetParam().level;
    game::GameLayer* layer = startRun({2, level, 1, 0});
    ASSERT_TRUE(stepUntil([&] { return layer->_runOver; }, 120 * 60));
    stepSeconds(3.0); // the win banner, then the results
    EXPECT_EQ(layer->_hero->_life, 1) << "the hero was lost";
    EXPECT_EQ(layer->_runMi, 0);
    EXPECT_GE(profile().getLevStar(level), 1);
}

// Level 2 ends with a boss fight: the player collects the seeds and dodges the bullets.
INSTANTIATE_TEST_SUITE_P(Seeds, CourseSoakTest,
                         testing::Values(SoakCase{"Seed2", 2}, SoakCase{"Seed5", 5},
                                         SoakCase{"BossLevelSeed1", 1, 2}, SoakCase{"BossLevelSeed3", 3, 2}),
                         [](const testing::TestParamInfo<SoakCase>& info) { return info.param.name; });

} // namespace
} // namespace gametest
