// What the hero touches after it has moved: obstacles through its thin box (wide in a car, low
// when ducking), one hit per list and frame, protection that stops hurts but not pickups,
// smashing, coins and animals, the energy bar's overflow and the course distance.

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/action/Action.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/actors/Seater.h"
#include "game/actors/Szhangai.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace gametest {
namespace {

// The first two are kinds given to addRock, the last two kinds given to addEater. With hero 3 a
// block costs 5 life and a crate 10; a cat adds 1 to the energy and a pig 5.
constexpr int kCrate = 3;
constexpr int kBlock = 4;
constexpr int kCat = 8;
constexpr int kPig = 13;

class CollisionTest : public RunFixture {
  protected:
    // Needs a standing run. The touch is not lifted here, so the hero is still ducking in the
    // frame the caller steps next. The ASSERT leaves only this helper, not the test that called
    // it.
    void duck() {
        touchDown(7, {50, 50});
        stepFrames(1);
        ASSERT_EQ(run()->_hero->_state, game::Hero::STATE_DUCK);
    }
};

// An obstacle picture anchored at its bottom middle hurts through the part 0.12 wide and 0.6
// high from its bottom; a box that starts above the hero's 32 (ducking) or 80 passes over.
struct BoxCase {
    const char* name;
    float dx;    // obstacle x relative to the hero
    // Added to 80, the height of the hero's feet, so 40 puts the bottom of the picture at 120.
    float raise; // obstacle bottom above the feet
    bool ducking;
    // 0 is on foot. Above 0 the test also expects the rock to leave the scene when it is hit.
    int car;
    bool hit;
};

class HeroBoxTest : public CollisionTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(HeroBoxTest, ObstacleHitsFollowTheHerosBox) {
    const BoxCase& c = GetParam();
    game::GameLayer* layer = standingRun({.car = c.car});
    // Ducking takes a frame of its own, so it is done before the life is read and the rock is
    // added; the single frame stepped below is then the one that decides the hit.
    if (c.ducking)
        duck();
    const int lifeBefore = layer->_hero->_life;
    game::Szhangai* rock = addRock(kBlock, {250 + c.dx, 80 + c.raise});
    // A smashed rock is taken out of the scene; this reference keeps it alive so that its parent
    // can still be asked for afterwards.
    const engine::RefPtr<game::Szhangai> keep(rock);
    stepFrames(1);
    EXPECT_EQ(layer->_hero->_life < lifeBefore, c.hit);
    EXPECT_EQ(layer->_hero->_hurtGuard, c.hit);
    if (c.hit && c.car > 0) {
        EXPECT_EQ(rock->getParent(), nullptr) << "a car smashes what it hits";
    }
}

// The cases lie on both sides of each limit: 30 hits and 40 misses when ducking, 84 hits and 90
// misses when standing, 12 hits and 40 misses in a car. The same 12 to the side misses on foot,
// which shows the wider box of the car.
INSTANTIATE_TEST_SUITE_P(Boxes, HeroBoxTest,
                         testing::Values(BoxCase{"standingUnder40", 0, 40, false, 0, true},
                                         BoxCase{"duckingUnder40", 0, 40, true, 0, false},
                                         BoxCase{"duckingUnder30", 0, 30, true, 0, true},
                                         BoxCase{"standingUnder84", 0, 84, false, 0, true},
                                         BoxCase{"standingUnder90", 0, 90, false, 0, false},
                                         BoxCase{"onFootBeside", 12, 0, false, 0, false},
                                         BoxCase{"inACarBeside", 12, 0, false, 1, true},
                                         BoxCase{"inACarFarBeside", 40, 0, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both rocks and both cats are within reach from the start, so only the limit of one per list
// holds the second ones back. Two blocks in one frame would leave 20 life, not 25.
TEST_F(CollisionTest, AtMostOneObstacleAndOneAnimalActEachFrame) {
    game::GameLayer* layer = standingRun({.hero = 3});
    addRock(kBlock, {250, 80});
    addRock(kBlock, {251, 80});
    addEater(kCat, {250, 80});
    addEater(kCat, {255, 80});
    const float energy = layer->_nengLiang;
    stepFrames(1);
    EXPECT_EQ(layer->_hero->_life, 30 - 5) << "one block of 5 hit";
    EXPECT_FLOAT_EQ(layer->_nengLiang, energy + 1.0f) << "one cat eaten";
    // The cat left over from the first frame is eaten now; it was delayed, not lost.
    stepFrames(1);
    EXPECT_FLOAT_EQ(layer->_nengLiang, energy + 2.0f);
}

TEST_F(CollisionTest, ProtectionStopsHurtsButNotPickups) {
    game::GameLayer* layer = standingRun({.hero = 3});
    // Set by hand, as a hit would leave it. The rock and the cat then lie on the same spot, so the
    // one frame has to refuse the first and accept the second.
    layer->_hero->_hurtGuard = true;
    addRock(kBlock, {250, 80});
    addEater(kCat, {250, 80});
    const float energy = layer->_nengLiang;
    stepFrames(1);
    EXPECT_EQ(layer->_hero->_life, 30);
    EXPECT_FLOAT_EQ(layer->_nengLiang, energy + 1.0f);
}

// Here the hero is on foot: the crate leaves the list as if a car had smashed it, but its 10 still
// comes off the 30.
TEST_F(CollisionTest, HeroThreeSmashesACrateAndStillLosesItsDamage) {
    game::GameLayer* layer = standingRun({.hero = 3});
    addRock(kCrate, {250, 80});
    stepFrames(1);
    EXPECT_EQ(layer->_hero->_life, 20);
    EXPECT_TRUE(layer->_rocks.empty());
}

TEST_F(CollisionTest, AnyHitEndsTheRunOfHeroOne) {
    game::GameLayer* layer = standingRun({.hero = 1});
    addRock(kBlock, {250, 80});
    // The block that costs hero 3 only 5 of 30 is enough here. Both flags are read after the
    // second frame, which leaves a frame for the hit and one for its outcome.
    stepFrames(2);
    EXPECT_TRUE(layer->_runOver);
    EXPECT_TRUE(layer->_paused);
}

TEST_F(CollisionTest, TwoCoinsInReachAreTakenOneAFrameAndHidden) {
    game::GameLayer* layer = standingRun();
    engine::TMXLayer* coins = game::GameLayer::coinLayer(layer->_map1);
    ASSERT_NE(coins, nullptr);
    // A coin with another just above it, in the piece's coin layer.
    int column = -1;
    int row = -1;
    const engine::Size size = coins->getLayerSize();
    // The break leaves only the inner loop; the test on column ends the outer one, so the leftmost
    // fitting column is kept.
    for (int c = 0; c < size.width && column < 0; ++c) {
        // Starts at row 1 because each step also reads the row above, r - 1. Row numbers grow
        // downwards.
        for (int r = 1; r < size.height; ++r) {
            if (coins->getTileGIDAt(c, r) != 0 && coins->getTileGIDAt(c, r - 1) != 0) {
                column = c;
                row = r;
                break;
            }
        }
    }
    // Stops the test before the tile lookups below could be made with -1.
    ASSERT_GE(column, 0) << "the piece has no two coins one above the other";
    engine::Sprite* lower = coins->getTileAt(column, row);
    engine::Sprite* upper = coins->getTileAt(column, row - 1);
    // The world moves so that the column's centre lies 10 ahead of the hero's home.
    engine::Vec2 corner = layer->convertToNodeSpace(lower->convertToWorldSpace({0, 0}));
    // Shifts the world by the distance from the tile's left edge to x 240: an edge at 700 moves it
    // by -460.
    layer->_world->setPositionX(layer->_world->getPositionX() + 240.0f - corner.x);
    // Read again because the world has just moved; the height of the lower coin becomes the height
    // of the feet.
    corner = layer->convertToNodeSpace(lower->convertToWorldSpace({0, 0}));
    const engine::Vec2 feet{250, corner.y};
    // The road is 80 high and starts 80 below the feet, so its top is exactly where the hero
    // stands, with 100 of ground to each side.
    layRoads({{feet.x - 100, feet.y - 80, 200, 80}});
    placeHero(feet);
    const int gold = layer->_runGold;
    layer->_goldBlinkNum = 0;
    stepFrames(1);
    EXPECT_EQ(layer->_runGold, gold + 1);
    EXPECT_FALSE(upper->isVisible()) << "the column is read from its top row";
    EXPECT_TRUE(lower->isVisible());
    stepFrames(1);
    EXPECT_EQ(layer->_runGold, gold + 2);
    EXPECT_FALSE(lower->isVisible());
    EXPECT_EQ(layer->_goldLabel->getString(), std::to_string(gold + 2));
    EXPECT_EQ(layer->_goldBlinkNum, 2);
}

TEST_F(CollisionTest, EatingAPigAt98FillsTheBarStartsTheBonusAndLosesTheExcess) {
    game::GameLayer* layer = standingRun();
    // Mission slot 2 starts from a known id and no progress, so the 50 read below comes from this
    // one filling of the bar.
    profile()._rwID_2 = 10;
    profile()._rwPro_2 = 0;
    layer->_nengLiang = 98.0f;
    addEater(kPig, {250, 80});
    stepFrames(1);
    // 98 + 5 = 103 passes the top of 100. The energy goes back to 0 and the 3 left over are not
    // carried on.
    EXPECT_FLOAT_EQ(layer->_nengLiang, 0.0f);
    EXPECT_EQ(profile().getRWpro(2), 50) << "the missions hear the bar fill";
    EXPECT_NE(layer->_nengLiangBar->getNumberOfRunningActions(), 0u) << "the bar runs down over the stage";
    // The energy is already 0 while the bar still shows nearly full: from here the picture follows
    // its own action and not the value.
    stepFrames(1);
    EXPECT_GT(layer->_nengLiangBar->getPercentage(), 99.0f);
}

// 10 + 5 = 15 stays under 100, so no bonus starts and the bar's percentage equals the energy
// itself.
TEST_F(CollisionTest, EnergyBelowTheTopShowsOnTheBar) {
    game::GameLayer* layer = standingRun();
    layer->_nengLiang = 10.0f;
    addEater(kPig, {250, 80});
    stepFrames(1);
    EXPECT_FLOAT_EQ(layer->_nengLiang, 15.0f);
    EXPECT_FLOAT_EQ(layer->_nengLiangBar->getPercentage(), 15.0f);
}

TEST_F(CollisionTest, CourseDistanceCountsDownFromTheLevelToZero) {
    game::GameLayer* layer = standingRun({.mode = 2, .level = 1});
    // 20 units of scroll make one metre: -2000 is 100 m, and 1120 - 100 = 1020. At -22400 all 1120
    // m are used up, and -30000, which would be 1500 m, still shows 0 instead of a negative
    // number.
    const struct {
        float worldX;
        int shown;
    } rows[] = {{0, 1120}, {-20, 1119}, {-2000, 1020}, {-22380, 1}, {-22400, 0}, {-30000, 0}};
    // Floating, the hero stays on screen however far the world is moved.
    layer->_hero->_inChongCi = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.worldX);
        layer->_world->setPositionX(row.worldX);
        stepFrames(5);
        EXPECT_EQ(layer->_runMi, row.shown);
        EXPECT_EQ(layer->_miLabel->getString(), std::to_string(row.shown));
    }
    // The flag was set by hand, without a press or a purchase, so the test also takes it back by
    // hand.
    layer->_hero->_inChongCi = false;
}

TEST_F(CollisionTest, ClassicDistanceIsTheScrollInMetres) {
    game::GameLayer* layer = standingRun();
    // 7010 / 20 = 350.5, and the half metre is dropped. Unlike the course, this distance counts up
    // from the start.
    layer->_world->setPositionX(-7010);
    stepFrames(5);
    EXPECT_EQ(layer->_runMi, 350);
}

} // namespace
} // namespace gametest
