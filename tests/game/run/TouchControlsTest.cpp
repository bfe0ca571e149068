// The run's touch areas: the lower left starts a duck and a smaller square keeps it, the lower
// right jumps and jumps again, several fingers in one event each act, and nothing more happens
// on a third tap or while dashing.

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "game/actors/Hero.h"
#include "game/run/GameLayer.h"

namespace gametest {
namespace {

using TouchControlsTest = RunFixture;

struct TapCase {
    const char* name;
    engine::Vec2 at;
    bool ducks;
    bool jumps;
};

class TouchAreaTest : public TouchControlsTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TouchAreaTest, AFingerDownActsOnlyInsideItsArea) {
    game::GameLayer* layer = standingRun();
    touchDown(1, GetParam().at);
    // The duck is read from the held flag, as the pose is checked elsewhere one frame later; the
    // jump shows in the hero's state at once.
    EXPECT_EQ(layer->_duckHeld, GetParam().ducks);
    EXPECT_EQ(layer->_hero->_state == game::Hero::STATE_JUMP, GetParam().jumps);
    if (GetParam().jumps) {
        EXPECT_GT(layer->_hero->getPositionY(), 80.0f)
            << "the hero leaves the ground in the frame of the press";
    }
    touchUp(1, GetParam().at);
}

// The points lie in pairs on either side of an edge. For the duck area, x 250 is inside and 300
// outside; for the jump area, x 510 is inside and 490 outside, and y 310 is inside and 330
// outside.
INSTANTIATE_TEST_SUITE_P(Areas, TouchAreaTest,
                         testing::Values(TapCase{"duckStart", {250, 60}, true, false},
                                         TapCase{"duckCorner", {5, 5}, true, false},
                                         TapCase{"rightOfDuck", {300, 60}, false, false},
                                         TapCase{"aboveDuck", {100, 120}, false, false},
                                         TapCase{"jumpArea", {510, 310}, false, true},
                                         TapCase{"aboveJump", {510, 330}, false, false},
                                         TapCase{"leftOfJump", {490, 100}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchControlsTest, HoldingTheDuckAreaDucksAndMovingOutOfItsKeepSquareGetsUp) {
    game::GameLayer* layer = standingRun();
    // This point starts the duck although it already lies outside the smaller keep square. A
    // finger that stays still goes on holding the duck; the keep square matters once it moves.
    touchDown(3, {250, 60});
    stepFrames(1);
    EXPECT_EQ(layer->_hero->_state, game::Hero::STATE_DUCK);
    // At x 130 the finger is 10 beyond the square, so the move itself lets go, before the finger
    // is lifted.
    touchMove(3, {130, 60});
    EXPECT_FALSE(layer->_duckHeld) << "the keep square is 120 x 120";
    stepFrames(1);
    EXPECT_EQ(layer->_hero->_state, game::Hero::STATE_RUN);
    touchUp(3, {130, 60});
}

TEST_F(TouchControlsTest, ASecondFingerInTheDuckAreaDoesNotTakeItOver) {
    game::GameLayer* layer = standingRun();
    touchDown(3, {50, 50});
    touchDown(4, {60, 60});
    // The area belongs to the finger stored in _duckTouchId, so finger 4 neither replaces the 3
    // nor ends the duck when it lifts.
    EXPECT_EQ(layer->_duckTouchId, 3);
    touchUp(4, {60, 60});
    EXPECT_TRUE(layer->_duckHeld) << "only the finger that took the area releases it";
    touchUp(3, {50, 50});
    EXPECT_FALSE(layer->_duckHeld);
}

TEST_F(TouchControlsTest, TwoFingersInOneEventDuckAndJump) {
    game::GameLayer* layer = standingRun();
    touchesDown({{1, {50, 50}}, {2, {700, 100}}});
    // Both must hold after the one event: the held duck does not keep the hero on the ground, and
    // the jump does not release the duck.
    EXPECT_TRUE(layer->_duckHeld);
    EXPECT_EQ(layer->_hero->_state, game::Hero::STATE_JUMP);
}

TEST_F(TouchControlsTest, TheSecondTapDoubleJumpsAndTheThirdDoesNothing) {
    game::GameLayer* layer = standingRun();
    tap({700, 100});
    EXPECT_EQ(layer->_hero->_state, game::Hero::STATE_JUMP);
    // Ten frames of gravity take speed off the first jump, so the new push stands out as a gain of
    // more than 400.
    stepFrames(10);
    const float falling = layer->_velocity.y;
    tap({700, 100});
    EXPECT_EQ(layer->_hero->_state, game::Hero::STATE_JUMP2);
    EXPECT_GT(layer->_velocity.y, falling + 400.0f) << "the double jump restarts the upward speed";
    stepFrames(3);
    // Three frames after the double jump the hero is still in the air. Gravity alone must lower
    // the speed across the third tap, and any push would raise it.
    const float before = layer->_velocity.y;
    tap({700, 100});
    EXPECT_EQ(layer->_hero->_state, game::Hero::STATE_JUMP2);
    EXPECT_LT(layer->_velocity.y, before) << "a third tap gives no new push";
    ASSERT_TRUE(stepUntil([&] { return layer->_hero->_state == game::Hero::STATE_RUN; }, 120)) << "it lands";
}

TEST_F(TouchControlsTest, ATapWhileDashingDoesNothing) {
    game::GameLayer* layer = standingRun();
    layer->startDash(2.0f);
    // Twenty frames at scale 2 are about 0.67 game seconds, so the tap falls inside the 2 s dash.
    stepFrames(20);
    const int state = layer->_hero->_state;
    tap({700, 100});
    EXPECT_EQ(layer->_hero->_state, state);
    // The dash keeps the vertical speed at zero, so a jump that slipped through would show here
    // even if the state stayed the same.
    EXPECT_EQ(layer->_velocity.y, 0.0f);
}

} // namespace
} // namespace gametest
