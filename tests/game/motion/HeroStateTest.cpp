// What the hero's state does with the jump presses, the duck area and landing, and when the hero
// has left the run.
#include "MotionTestWorld.h"

#include <gtest/gtest.h>

namespace {

using game::HeroState;
using game::JumpKind;
using game::RoadContact;
using namespace motiontest;

TEST(HeroState, JumpPressesGiveAFirstJumpThenADoubleJumpThenNothing) {
    struct Row {
        const char* name;
        HeroState from;
        JumpKind kind;
        HeroState to;
    };
    const Row rows[] = {
        {"running", HeroState::Running, JumpKind::First, HeroState::Jumping},
        {"ducking", HeroState::Ducking, JumpKind::First, HeroState::Jumping},
        {"after the first jump", HeroState::Jumping, JumpKind::Double, HeroState::DoubleJumping},
        {"a third press", HeroState::DoubleJumping, JumpKind::None, HeroState::DoubleJumping},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The hero starts with a sideways speed of 3 and falling at 300, so a press that failed to
        // clear the one or replace the other would show.
        game::HeroMotion hero{{250, 200}, {3, -300}, row.from};
        EXPECT_EQ(game::pressJump(hero), row.kind);
        EXPECT_EQ(hero.state, row.to);
        if (row.kind == JumpKind::None) {
            EXPECT_DOUBLE_EQ(hero.velocity.y, -300) << "a third press changes nothing";
        } else {
            EXPECT_DOUBLE_EQ(hero.velocity.x, 0);
            EXPECT_DOUBLE_EQ(hero.velocity.y, game::kJumpSpeed) << "both jumps restart at full speed";
        }
        EXPECT_DOUBLE_EQ(hero.position.y, 200) << "a press moves nobody; the step after it does";
    }
}

TEST(HeroState, ADoubleJumpRestartsTheRiseFromWhereverTheHeroIs) {
    const Piece ground = flatGround();
    game::HeroMotion hero = heroAt(250, kGroundTop, HeroState::Running);
    game::pressJump(hero);
    step(hero, ground, game::kJumpStepTime);
    // A single jump peaks near frame 16 and lands near frame 34, so after 25 frames the hero is on
    // the way down but still in the air, and the next press counts as the second one.
    for (int frame = 0; frame < 25; ++frame)
        step(hero, ground);
    ASSERT_LT(hero.velocity.y, 0) << "falling again";
    const double from = hero.position.y;
    EXPECT_EQ(game::pressJump(hero), JumpKind::Double);
    // The press itself sets just the speed; the position changes in this step, so the height is
    // compared after it.
    step(hero, ground, game::kJumpStepTime);
    EXPECT_GT(hero.position.y, from);
    EXPECT_EQ(hero.state, HeroState::DoubleJumping);
}

TEST(HeroState, OnARoadTopTheDuckAreaSwitchesBetweenRunningAndDucking) {
    struct Row {
        HeroState from;
        bool duckHeld;
        HeroState to;
    };
    // Landing from either jump gives Running even with the duck held; a duck starts from Running.
    const Row rows[] = {
        {HeroState::Running, false, HeroState::Running},      {HeroState::Running, true, HeroState::Ducking},
        {HeroState::Ducking, true, HeroState::Ducking},       {HeroState::Ducking, false, HeroState::Running},
        {HeroState::Jumping, false, HeroState::Running},      {HeroState::Jumping, true, HeroState::Running},
        {HeroState::DoubleJumping, true, HeroState::Running},
    };
    const Piece ground = flatGround();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << int(row.from) << ", duck held " << row.duckHeld);
        // The rule is checked twice, once directly and once through a whole step with the hero
        // placed on the road top, where the ASSERT makes sure that the step does count as
        // standing.
        EXPECT_EQ(game::stateOnLanding(row.from, row.duckHeld), row.to);
        game::HeroMotion hero = heroAt(250, kGroundTop, row.from);
        ASSERT_EQ(step(hero, ground, kFrame, row.duckHeld), RoadContact::Standing);
        EXPECT_EQ(hero.state, row.to);
    }
}

TEST(HeroState, ADuckHeldInTheAirTakesEffectOnTheFrameAfterTheLanding) {
    const Piece ground = flatGround();
    const Piece nothing{{}};
    game::HeroMotion hero = heroAt(250, kGroundTop + 30, HeroState::Jumping, -600);
    EXPECT_EQ(step(hero, nothing, kFrame, true), RoadContact::None);
    EXPECT_EQ(hero.state, HeroState::Jumping) << "nothing switches in the air";
    // Steps until the first standing contact, however many frames that takes. A hero that missed
    // the road would fall on, and the height check then ends the test instead of looping forever.
    while (step(hero, ground, kFrame, true) != RoadContact::Standing)
        ASSERT_GT(hero.position.y, 0);
    EXPECT_EQ(hero.state, HeroState::Running) << "a landing hero runs first";
    step(hero, ground, kFrame, true);
    EXPECT_EQ(hero.state, HeroState::Ducking);
}

TEST(HeroState, ARunningHeroThatRunsOffARoadKeepsRunningAndMayStillJump) {
    const Piece nothing{{}};
    game::HeroMotion hero = heroAt(250, kGroundTop, HeroState::Running);
    // Without a road contact the state stays as it was, so the held duck has no effect and the
    // press below is still a First jump.
    EXPECT_EQ(step(hero, nothing, kFrame, true), RoadContact::None);
    EXPECT_EQ(hero.state, HeroState::Running);
    EXPECT_EQ(game::pressJump(hero), JumpKind::First);
}

TEST(HeroState, TheRunIsLostPastTheLeftEdgeOrBelowTheBottom) {
    struct Row {
        double x, y;
        bool out;
    };
    // The limits themselves are still in play: -60 and -100 are inside and half a unit further is
    // out. Each losing row crosses one limit with the other coordinate well inside, so each limit
    // is tested by itself.
    const Row rows[] = {
        {-60, 100, false}, {-60.5, 100, true}, {250, -100, false}, {250, -100.5, true}, {250, 80, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "feet at " << row.x << ", " << row.y);
        EXPECT_EQ(game::outOfPlay({row.x, row.y}), row.out);
    }
}

} // namespace
