// A run from its loading picture to its teardown: the set-up steps in order, the opening dash
// of each hero, the time scales of the modes and the dash, and the distance the missions are
// told about when the run layer goes, in every mode.

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/host/StateProbe.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace gametest {
namespace {

using RunSetUpTest = RunFixture;

double gameTime() {
    return engine::Director::getInstance()->getTotalGameTime();
}
float timeScale() {
    return engine::Director::getInstance()->getTimeScale();
}

TEST_F(RunSetUpTest, LoadsAfterAPauseThenStartsWithTheScrollTheLoopAndTheOpeningDash) {
    game::GameLayer* layer = enterRun();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTag(), game::kRunLayerTag);
    EXPECT_EQ(layer->_hero, nullptr) << "the set-up waits 0.05 s for the loading picture to show";
    // Ten frames are well beyond the 0.05 s wait, yet few enough to notice a set-up that hangs.
    EXPECT_TRUE(stepUntil([&] { return layer->_hero != nullptr; }, 10));
    EXPECT_EQ(layer->_pieceCount, 2);
    ASSERT_NE(layer->_map1, nullptr);
    ASSERT_NE(layer->_map2, nullptr);
    EXPECT_EQ(layer->_map1->getPositionX(), 0.0f);
    // The second piece begins exactly where the first ends, so the ground has no seam as the world
    // scrolls.
    EXPECT_EQ(layer->_map2->getPositionX(), layer->_map1->getContentSize().width);
    EXPECT_FALSE(layer->isAliksTouchEnabled()) << "touch waits for the start";
    EXPECT_FALSE(layer->_hero->_inChongCi);

    // Building the run and starting it are separate steps: the hero and both pieces exist first,
    // and touch, update and dash come on together some frames later.
    EXPECT_TRUE(stepUntil([&] { return layer->isAliksTouchEnabled(); }, 12));
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler().isUpdateScheduled(layer));
    EXPECT_TRUE(layer->_hero->_inChongCi);
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
    stepSeconds(0.5);
    EXPECT_LT(layer->_world->getPositionX(), 0.0f) << "the world scrolls";
    EXPECT_NEAR(layer->_hero->getPositionY(), 300.0f, 36.0f) << "the dash floats around 300";
}

struct DashCase {
    const char* name;
    int hero;
    double seconds;
};

class OpeningDashTest : public RunFixture, public testing::WithParamInterface<DashCase> {};

TEST_P(OpeningDashTest, LastsTheHerosSecondsOfScaledTime) {
    game::GameLayer* layer = startRun({.hero = GetParam().hero});
    ASSERT_TRUE(layer->_hero->_inChongCi);
    const double start = gameTime();
    // The flag stays up through rescue dashes as well, so the measured time also shows that none
    // followed. The limit of 720 frames is about 24 game seconds at scale 2, far above the longest
    // dash of 10.
    ASSERT_TRUE(stepUntil([&] { return !layer->_hero->_inChongCi; }, 60 * 12));
    // Time is taken from the game clock, which runs at the dash's scale: 7 game seconds pass in
    // about 3.5 real ones. One frame at scale 2 is about 0.033 s, so the tolerance allows for a
    // single frame of error.
    EXPECT_NEAR(gameTime() - start, GetParam().seconds, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Heroes, OpeningDashTest,
                         testing::Values(DashCase{"hero1", 1, 4.0}, DashCase{"hero2", 2, 7.0},
                                         DashCase{"hero3", 3, 10.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScaleCase {
    const char* name;
    int mode;
    float scale;
};

class ModeTimeScaleTest : public RunFixture, public testing::WithParamInterface<ScaleCase> {};

TEST_P(ModeTimeScaleTest, DashesRunAtTwiceTheSpeedAndTheModesScaleComesBack) {
    game::GameLayer* layer = startRun({.mode = GetParam().mode, .level = 1});
    // The dash sets the scale and does not multiply it: in the mode with 1.4 the value is still
    // 2.0, not 2.8.
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
    finishDashes();
    EXPECT_FLOAT_EQ(timeScale(), GetParam().scale);
    // A second dash, begun from the mode's own scale, shows that this scale is restored after
    // later dashes and not just after the opening one.
    layer->startDash(1.0f);
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
    finishDashes();
    EXPECT_FLOAT_EQ(timeScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTimeScaleTest,
                         testing::Values(ScaleCase{"classic", 1, 1.0f}, ScaleCase{"course", 2, 1.0f},
                                         ScaleCase{"speed", 3, 1.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the missions hear when the run layer goes: slot 1 holds mission 5, which gains a tenth
// of the metres reported.
struct TeardownCase {
    const char* name;
    int mode;
    float worldX; // how far the world has scrolled when the player leaves
    int progress; // mission 5's progress afterwards
};

class TeardownReportTest : public RunFixture, public testing::WithParamInterface<TeardownCase> {};

TEST_P(TeardownReportTest, ReportsTheMetresActuallyRun) {
    game::GameLayer* layer = startRun({.mode = GetParam().mode, .level = 1});
    freezeWorld();
    layer->_world->setPositionX(GetParam().worldX);
    // With the scroll stopped the world stays where the test put it, and these frames let the
    // run's update work out the distance from that position before the layer goes.
    stepFrames(5);
    // The mission is put in the slot only now, with progress 0, so what is read afterwards comes
    // from the teardown alone.
    profile()._rwID_1 = 5;
    profile()._rwPro_1 = 0;
    report(0);
    EXPECT_EQ(profile().getRWpro(1), GetParam().progress);
    // The opening dash is still under way when the run is left, so the scale was 2.0; the teardown
    // must bring it back to 1.0 even in the mode that runs at 1.4.
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

// A scroll of 3000 units is 150 metres, and a tenth of that gives 15. At the same rate 30000 units
// would give 150, but the course case expects 100. A course left at scroll 0 must give 0, so its
// planned length cannot be what is reported.
INSTANTIATE_TEST_SUITE_P(Modes, TeardownReportTest,
                         testing::Values(TeardownCase{"classic", 1, -3000.0f, 15},
                                         TeardownCase{"speed", 3, -3000.0f, 15},
                                         TeardownCase{"courseLeftAtOnce", 2, 0.0f, 0},
                                         TeardownCase{"courseAfter150Metres", 2, -3000.0f, 15},
                                         TeardownCase{"courseToTheEnd", 2, -30000.0f, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gametest

namespace gametest {
namespace {

TEST_F(RunSetUpTest, TheDumpsReportTheRunOnlyWhileItLives) {
    EXPECT_TRUE(engine::StateProbe::read("run").is_null());
    game::GameLayer* layer = startRun({.mode = 2, .level = 4, .hero = 2});
    // Half a second is about one game second at the dash's scale, well inside hero 2's opening
    // dash of 7, so the dump must still show it dashing.
    stepSeconds(0.5);
    const nlohmann::json state = engine::StateProbe::read("run");
    EXPECT_EQ(state["mode"], 2);
    EXPECT_EQ(state["level"], 4);
    EXPECT_EQ(state["theme"], "beach");
    // Pieces and distance change as the world scrolls, so they are compared with the live layer
    // and not with fixed numbers.
    EXPECT_EQ(state["pieces"], layer->_pieceCount);
    EXPECT_EQ(state["distance"], layer->_runMi);
    EXPECT_EQ(state["over"], false);
    EXPECT_EQ(state["paused"], false);
    EXPECT_EQ(state["bonus"], false);
    EXPECT_TRUE(state["boss"].is_null());
    EXPECT_EQ(state["goals"].size(), 2u);
    EXPECT_EQ(state["hero"]["id"], 2);
    EXPECT_EQ(state["hero"]["dashing"], true);
    report(0);
    // The probe must go with the layer; an entry left behind would still describe a run that has
    // ended.
    EXPECT_TRUE(engine::StateProbe::read("run").is_null());
}

} // namespace
} // namespace gametest
