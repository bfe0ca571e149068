// The hero on the roads of a run: it stands on a road every frame, a wall pushes it back,
// falling off or being pushed off ends the run unless it dashes, and a dash that ends over a
// gap is followed by rescue dashes until the ground probe at (280, 10) finds a road.

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/runtime/Director.h"
#include "game/actors/Hero.h"
#include "game/run/GameLayer.h"

namespace gametest {
namespace {

using RunMotionTest = RunFixture;

TEST_F(RunMotionTest, AHeroOnARoadStandsOnItEveryFrame) {
    game::GameLayer* layer = startRun();
    finishDashes();
    freezeWorld();
    layRoads({kFlatGround});
    placeHero({250, 80});
    for (int frame = 0; frame < 120; ++frame) {
        stepFrames(1);
        ASSERT_EQ(layer->_roadContact, game::RoadContact::Standing) << "frame " << frame;
        ASSERT_FLOAT_EQ(layer->_hero->getPositionY(), 80.0f) << "frame " << frame;
        ASSERT_EQ(layer->_hero->_state, game::Hero::STATE_RUN);
    }
}

TEST_F(RunMotionTest, AWallPushesTheHeroBackByTheOverlapAndItWalksHomeOnceItIsGone) {
    game::GameLayer* layer = startRun();
    finishDashes();
    freezeWorld();
    // A raised road whose face stands 20 units into the hero's body box.
    layRoads({{255 + 5, 80, 200, 200}, kFlatGround});
    placeHero({250, 80});
    stepFrames(1);
    EXPECT_EQ(layer->_roadContact, game::RoadContact::PushedBack);
    EXPECT_LT(layer->_hero->getPositionX(), 250.0f);
    layRoads({kFlatGround});
    stepFrames(2);
    EXPECT_EQ(layer->_roadContact, game::RoadContact::Standing);
    ASSERT_TRUE(stepUntil([&] { return layer->_hero->getPositionX() == 250.0f; }, 60));
}

struct LostCase {
    const char* name;
    engine::Vec2 at;
    bool dashing;
    bool over;
};

class RunLostTest : public RunFixture, public testing::WithParamInterface<LostCase> {};

TEST_P(RunLostTest, FallingOffOrBeingPushedOffEndsTheRunUnlessDashing) {
    game::GameLayer* layer = startRun();
    finishDashes();
    freezeWorld();
    layRoads({{-500, 0, 3000, 80}});
    placeHero(GetParam().at);
    if (GetParam().dashing)
        layer->_hero->_inChongCi = true;
    stepFrames(2);
    EXPECT_EQ(layer->_runOver, GetParam().over);
    EXPECT_EQ(layer->_paused, GetParam().over);
    layer->_hero->_inChongCi = false;
}

INSTANTIATE_TEST_SUITE_P(Edges, RunLostTest,
                         testing::Values(LostCase{"belowTheScreen", {250, -101}, false, true},
                                         LostCase{"offTheLeftEdge", {-63, 80}, false, true},
                                         LostCase{"onTheLeftEdge", {-61, 80}, false, false},
                                         LostCase{"belowWhileDashing", {250, -150}, true, false},
                                         LostCase{"offTheLeftWhileDashing", {-80, 300}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Game seconds as frames at the dash's time scale of 2.
int dashFrames(double seconds) {
    return static_cast<int>(seconds * 30.0 + 0.5);
}

TEST_F(RunMotionTest, ADashOverAGapIsFollowedByRescueDashesUntilTheProbeFindsARoad) {
    game::GameLayer* layer = startRun();
    finishDashes();
    freezeWorld();
    layRoads({});
    layer->startDash(1.0f);
    // The first dash ends after 1 s and two 2 s rescues follow over the gap.
    stepFrames(dashFrames(4.5));
    EXPECT_TRUE(layer->_hero->_inChongCi) << "rescue dashes follow over the gap";
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getTimeScale(), 2.0f);
    // A road just under the probe at (280, 10): the rescue under way is the last one.
    layRoads({{279, 0, 2, 11}});
    stepFrames(dashFrames(0.4));
    EXPECT_TRUE(layer->_hero->_inChongCi);
    ASSERT_TRUE(stepUntil([&] { return !layer->_hero->_inChongCi; }, dashFrames(1.0)));
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getTimeScale(), 1.0f);
    stepFrames(30);
    EXPECT_FALSE(layer->_hero->_inChongCi);
}

TEST_F(RunMotionTest, ARoadBesideTheProbeDoesNotEndTheRescue) {
    game::GameLayer* layer = startRun();
    finishDashes();
    freezeWorld();
    layRoads({{281, 0, 100, 80}, {0, 11, 279, 69}});
    layer->startDash(1.0f);
    stepFrames(dashFrames(1.5));
    EXPECT_TRUE(layer->_hero->_inChongCi);
}

} // namespace
} // namespace gametest
