// The road test as the hero meets it: landing on a road top, walls that push back, the order in
// which the roads of the two pieces are asked, and the bonus stage's road.
#include "MotionTestWorld.h"

#include <gtest/gtest.h>

namespace {

using game::HeroState;
using game::RoadContact;
using namespace motiontest;

TEST(RoadContact, AHeroFallingOntoARoadTopLandsOnItAndRunsOn) {
    const Piece ground = flatGround();
    game::HeroMotion hero = heroAt(250, kGroundTop + 40, HeroState::Jumping, -600);
    RoadContact contact = RoadContact::None;
    int frames = 0;
    while (contact != RoadContact::Standing && frames++ < 60)
        contact = step(hero, ground);
    ASSERT_EQ(contact, RoadContact::Standing);
    EXPECT_DOUBLE_EQ(hero.position.y, kGroundTop);
    EXPECT_DOUBLE_EQ(hero.velocity.y, 0);
    EXPECT_EQ(hero.state, HeroState::Running);
}

TEST(RoadContact, AHeroOnARoadStandsOnItEveryFrame) {
    // Gravity pulls the feet into the road each frame and the overlap lifts them back.
    const Piece ground = flatGround();
    game::HeroMotion hero = heroAt(250, kGroundTop, HeroState::Running);
    for (int frame = 0; frame < 120; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(step(hero, ground), RoadContact::Standing);
        ASSERT_DOUBLE_EQ(hero.position.y, kGroundTop);
        ASSERT_DOUBLE_EQ(hero.position.x, 250);
    }
}

TEST(RoadContact, AHeroRisingIntoARoadFromBelowIsPushedBackNotLanded) {
    // A platform across the whole screen, 40 above a rising hero's head.
    const Piece platform{{{0, 200, 2000, 40}}};
    game::HeroMotion hero = heroAt(250, 90, HeroState::Jumping, 1000);
    game::HeroMotion free = hero;
    const Piece nothing{{}};
    RoadContact contact = RoadContact::None;
    while (contact == RoadContact::None && hero.position.y < 200) {
        contact = step(hero, platform);
        step(free, nothing);
    }
    EXPECT_EQ(contact, RoadContact::PushedBack);
    EXPECT_LT(hero.position.x, 250);
    EXPECT_DOUBLE_EQ(hero.position.y, free.position.y) << "not lifted onto the top";
    EXPECT_DOUBLE_EQ(hero.velocity.y, free.velocity.y) << "still rising";
    EXPECT_EQ(hero.state, HeroState::Jumping);
}

TEST(RoadContact, AWallInFrontPushesTheHeroBackByTheOverlap) {
    // The body box starts 5 ahead of the feet: a wall face at 260 overlaps it by 20.
    const Piece wall{{{260, 0, 100, 400}}};
    game::HeroMotion flying = heroAt(250, 200, HeroState::Jumping);
    EXPECT_EQ(step(flying, wall), RoadContact::PushedBack);
    EXPECT_DOUBLE_EQ(flying.position.x, 230);

    // A running hero is pushed too, and at once starts walking back towards its home x.
    game::HeroMotion running = heroAt(250, kGroundTop, HeroState::Running);
    EXPECT_EQ(step(running, wall), RoadContact::PushedBack);
    EXPECT_DOUBLE_EQ(running.position.x, 230 + game::kWalkBackPerFrame);
}

TEST(RoadContact, AWallTheHeroRunsIntoCarriesItOffTheLeftEdge) {
    // Ground, a wall 220 above it, ground again, in the piece's order, scrolling towards the hero.
    Piece piece{{{0, 0, 300, kGroundTop}, {300, 0, 60, 300}, {360, 0, 1640, kGroundTop}}};
    game::HeroMotion hero = heroAt(250, kGroundTop, HeroState::Running);
    int pushes = 0;
    int frames = 0;
    while (!game::outOfPlay(hero.position) && frames++ < 120) {
        piece.offsetX -= game::kWorldScrollSpeed * kFrame;
        pushes += step(hero, piece) == RoadContact::PushedBack;
        ASSERT_NEAR(hero.position.y, kGroundTop, 1) << "on its feet, frame " << frames;
    }
    EXPECT_TRUE(game::outOfPlay(hero.position));
    EXPECT_LT(frames, 70) << "carried at the scroll's speed";
    EXPECT_GT(pushes, 10);
}

TEST(RoadContact, APushedBackHeroWalksBackToItsHomeXTwoUnitsAFrame) {
    const Piece ground = flatGround();
    game::HeroMotion hero = heroAt(231, kGroundTop, HeroState::Running);
    for (const double x :
         {233.0, 235.0, 237.0, 239.0, 241.0, 243.0, 245.0, 247.0, 249.0, 251.0, 250.0, 250.0}) {
        step(hero, ground);
        ASSERT_DOUBLE_EQ(hero.position.x, x);
    }
    game::HeroMotion flying = heroAt(231, kGroundTop + 100, HeroState::Jumping);
    step(flying, ground);
    EXPECT_DOUBLE_EQ(flying.position.x, 231) << "a hero in the air stays where it was pushed";
}

TEST(RoadContact, TheFirstRoadThatTouchesTheHeroDecidesTheFrame) {
    // Feet on the ground and body in a wall: whichever comes first in the piece order wins.
    const Piece ground = flatGround();
    const Piece wall{{{260, kGroundTop, 100, 300}}};
    struct Row {
        const char* name;
        bool wallFirst;
        RoadContact contact;
        double x;
    };
    const Row rows[] = {
        {"the ground first: the hero stands and is not pushed", false, RoadContact::Standing, 250},
        {"the wall first: the hero is pushed and walks back", true, RoadContact::PushedBack,
         230 + game::kWalkBackPerFrame},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game::HeroMotion hero = heroAt(250, kGroundTop, HeroState::Running);
        const game::RoadGroup groups[] = {row.wallFirst ? wall.group() : ground.group(),
                                          row.wallFirst ? ground.group() : wall.group()};
        const game::MotionStep next = game::stepHeroMotion(hero, kFrame, groups, false);
        EXPECT_EQ(next.contact, row.contact);
        EXPECT_DOUBLE_EQ(next.hero.position.x, row.x);
    }
}

TEST(RoadContact, APieceIsTestedWhereItLiesInTheWorld) {
    // The same road, in piece coordinates, under the hero or scrolled past it.
    const Piece here{{{0, 0, 300, kGroundTop}}, 100};
    const Piece past{{{0, 0, 300, kGroundTop}}, -200};
    game::HeroMotion onIt = heroAt(250, kGroundTop, HeroState::Running);
    game::HeroMotion overAGap = onIt;
    EXPECT_EQ(step(onIt, here), RoadContact::Standing);
    EXPECT_EQ(step(overAGap, past), RoadContact::None);
    EXPECT_LT(overAGap.position.y, kGroundTop);
}

TEST(RoadContact, TheBonusRoadLiftsTheFeetAndNeverPushes) {
    struct Row {
        const char* name;
        double y;
        double expectedY;
    };
    const Row rows[] = {
        {"standing on its top at 90", 90, 90},
        {"sunk into it, the body inside too, lifted by the feet's height", 40,
         40 - 3200 * kFrame * kFrame + 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game::HeroMotion hero = heroAt(250, row.y, HeroState::Running);
        const game::MotionStep next = game::stepHeroMotion(hero, kFrame, {&game::kBonusRoad, 1}, false);
        EXPECT_EQ(next.contact, RoadContact::Standing);
        EXPECT_DOUBLE_EQ(next.hero.position.x, 250);
        EXPECT_NEAR(next.hero.position.y, row.expectedY, 1e-9);
    }
}

} // namespace
