// Obstacles by kind: picture, damage, explosion and motion, made from their map objects.
#include <string>

#include "ActorFixture.h"
#include "engine/assets/Value.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Szhangai.h"

namespace actortest {
namespace {

using game::Szhangai;
using Boom = Szhangai::Boom;
using Motion = Szhangai::Motion;

// One expected kind. When isFrame is set, picture names a sprite sheet frame and is checked with
// showsFrame; otherwise it is a file and is checked with showsPicture.
struct ObstacleRow {
    int id;
    const char* picture; // a file, or the sheet frame it starts on
    bool isFrame;
    int damage;
    Boom boom;
    Motion motion;
};

// Only the barrel has the big explosion. Damage and explosion are independent: the lightning does
// the most damage, 50, and has no explosion at all. Ids 7 to 15, 23 and 24 are missing because
// they are the animals and pickups of Seater.
const ObstacleRow kObstacleRows[] = {
    {1, "map/barrel.png", false, 30, Szhangai::BOOM_BIG, Motion::NONE},
    {2, "map/block2.png", false, 20, Szhangai::BOOM_SMALL, Motion::NONE},
    {3, "map/crate.png", false, 10, Szhangai::BOOM_SMALL, Motion::NONE},
    {4, "map/block1.png", false, 5, Szhangai::BOOM_SMALL, Motion::NONE},
    {5, "map/chainball.png", false, 20, Szhangai::BOOM_NONE, Motion::SWING},
    {6, "boltback.png", true, 50, Szhangai::BOOM_NONE, Motion::TURNED},
    {16, "spirit_1.png", true, 30, Szhangai::BOOM_SMALL, Motion::PATROL},
    {17, "map/icicle.png", false, 10, Szhangai::BOOM_SMALL, Motion::NONE},
    {18, "map/snowball.png", false, 5, Szhangai::BOOM_NONE, Motion::ROLL},
    {20, "map/crab.png", false, 5, Szhangai::BOOM_NONE, Motion::SQUASH},
    {21, "map/turtle.png", false, 10, Szhangai::BOOM_SMALL, Motion::SQUASH},
    {22, "map/octopus.png", false, 10, Szhangai::BOOM_SMALL, Motion::SQUASH},
};

// The defaults suit tests that do not care about the anchor. HO and VE set the picture's anchor
// point, and AN is an angle in degrees that only the lightning uses.
engine::ValueMap mapObject(int id, float x, float y, float ho = 0.5f, float ve = 0.0f, float an = 0.0f) {
    return {{"x", x},   {"y", y},   {"width", 40.0f}, {"height", 40.0f}, {"ID", id},  {"MO", 0.0f},
            {"HO", ho}, {"VE", ve}, {"AN", an},       {"RO", 0.0f},      {"type", ""}};
}

class SzhangaiKindTest : public ActorTest, public ::testing::WithParamInterface<ObstacleRow> {};

TEST_P(SzhangaiKindTest, HasItsPictureDamageExplosionAndMotion) {
    const ObstacleRow& row = GetParam();
    // The anchor values 0.25 and 0.75 differ from each other and from the defaults, so swapped or
    // ignored values would be noticed.
    Szhangai* rock = Szhangai::createFromMap(mapObject(row.id, 300, 100, 0.25f, 0.75f), 2);
    ASSERT_NE(rock, nullptr);
    scene->addChild(rock);
    EXPECT_EQ(rock->_type, row.id);
    EXPECT_EQ(rock->getTag(), row.id);
    EXPECT_EQ(rock->_mapTag, 2);
    EXPECT_EQ(rock->_hurtNum, row.damage);
    EXPECT_EQ(rock->boomSize(), row.boom);
    EXPECT_EQ(rock->motion(), row.motion);
    ASSERT_NE(rock->_sprite, nullptr);
    ASSERT_EQ(rock->getChildrenCount(), 1u);
    EXPECT_EQ(rock->getChildren().front(), rock->_sprite);
    if (row.isFrame)
        EXPECT_TRUE(showsFrame(rock->_sprite, row.picture));
    else
        EXPECT_TRUE(showsPicture(rock->_sprite, row.picture));
    // The rolling snowball is left out because it replaces the map's anchor with its centre and
    // raises its position to match. Its own test checks those values.
    if (row.motion != Motion::ROLL) {
        EXPECT_EQ(rock->getPosition(), engine::Vec2(300, 100));
        EXPECT_EQ(rock->_sprite->getAnchorPoint(), engine::Vec2(0.25f, 0.75f));
        EXPECT_EQ(rock->_sprite->getPosition(), engine::Vec2(0, 0));
    }
    EXPECT_TRUE(Szhangai::isObstacleKind(row.id));
}

INSTANTIATE_TEST_SUITE_P(EachKind, SzhangaiKindTest, ::testing::ValuesIn(kObstacleRows),
                         [](const ::testing::TestParamInfo<ObstacleRow>& info) {
                             return "Id" + std::to_string(info.param.id);
                         });

class SzhangaiTest : public ActorTest {
  protected:
    // The result is used without a null check, so id must be one of the kinds in kObstacleRows.
    Szhangai* place(int id, float an = 0.0f) {
        Szhangai* rock = Szhangai::createFromMap(mapObject(id, 300, 100, 0.5f, 0.0f, an), 1);
        scene->addChild(rock);
        return rock;
    }
};

TEST_F(SzhangaiTest, ObjectsOfOtherKindsMakeNoObstacle) {
    // Ids 7, 11, 15, 23 and 24 belong to Seater, while 0, 19 and 25 belong to neither class. A map
    // object must not become both an animal and an obstacle.
    for (int id : {0, 7, 11, 15, 19, 23, 24, 25}) {
        SCOPED_TRACE("ID " + std::to_string(id));
        EXPECT_EQ(Szhangai::createFromMap(mapObject(id, 0, 0), 1), nullptr);
        EXPECT_FALSE(Szhangai::isObstacleKind(id));
    }
    // createTun accepts any id, unlike createFromMap. For an unknown one it leaves the damage at 1
    // and makes no picture.
    Szhangai* bare = Szhangai::createTun(19, 1);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->_hurtNum, 1);
    EXPECT_EQ(bare->_sprite, nullptr);
    EXPECT_EQ(bare->getChildrenCount(), 0u);
}

// Each check rules out a different motion: the position a patrol or a roll, the rotation a swing,
// and the picture's vertical scale a squash.
TEST_F(SzhangaiTest, StillKindsStayPut) {
    Szhangai* barrel = place(1);
    stepSeconds(2.0f);
    EXPECT_EQ(barrel->getPosition(), engine::Vec2(300, 100));
    EXPECT_FLOAT_EQ(barrel->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(barrel->_sprite->getScaleY(), 1.0f);
}

// The ten degrees are the full swing between 5 and -5, and the ball starts at one end of it
// instead of hanging straight.
TEST_F(SzhangaiTest, TheChainBallSwingsTenDegreesEachWay) {
    Szhangai* ball = place(5);
    EXPECT_FLOAT_EQ(ball->getRotation(), 5.0f);
    stepSeconds(0.8f);
    EXPECT_NEAR(ball->getRotation(), -5.0f, 0.01f);
    // The extra 0.1 seconds is a rest between swings. Without it the ball would have reached 5
    // degrees at 1.6 seconds and be on its way back by 1.7.
    stepSeconds(0.1f + 0.8f);
    EXPECT_NEAR(ball->getRotation(), 5.0f, 0.01f);
}

TEST_F(SzhangaiTest, LightningIsTurnedByItsAngleAndFlickersBetweenItsCaps) {
    Szhangai* bolt = place(6, 30.0f);
    EXPECT_FLOAT_EQ(bolt->getRotation(), 30.0f);
    const engine::Size size = bolt->_sprite->getContentSize();
    ASSERT_EQ(bolt->_sprite->getChildrenCount(), 3u);
    // The parts are found by their order among the children: the flickering bolt first, then the
    // upper cap, then the lower one. Adding them in another order breaks the indexes below.
    const auto& parts = bolt->_sprite->getChildren();
    auto* flicker = dynamic_cast<engine::Sprite*>(parts[0]);
    EXPECT_EQ(flicker->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    EXPECT_TRUE(showsFrame(dynamic_cast<engine::Sprite*>(parts[1]), "boltcap1.png"));
    // Child positions count from the picture's lower left corner, so the caps sit 7 units inside
    // its upper and lower edges.
    EXPECT_EQ(parts[1]->getPosition(), engine::Vec2(size.width / 2, size.height - 7));
    EXPECT_TRUE(showsFrame(dynamic_cast<engine::Sprite*>(parts[2]), "boltcap2.png"));
    EXPECT_EQ(parts[2]->getPosition(), engine::Vec2(size.width / 2, 7));
    stepSeconds(0.02f);
    EXPECT_TRUE(showsFrame(flicker, "bolt1.png"));
    // This brings the total to 0.07 seconds, by which time the flicker has moved on from its first
    // frame.
    stepSeconds(0.05f);
    EXPECT_TRUE(showsFrame(flicker, "bolt2.png"));
    stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(bolt->getRotation(), 30.0f) << "lightning does not move";
}

TEST_F(SzhangaiTest, AnAngleTurnsOnlyLightning) {
    Szhangai* crate = Szhangai::createFromMap(mapObject(3, 300, 100, 0.5f, 0.0f, 45.0f), 1);
    EXPECT_FLOAT_EQ(crate->getRotation(), 0.0f);
}

// The spirit first goes left, from 300 to 250 by 1.6 seconds, then covers the full 100 units to
// 350 by 3.2. The second leg is twice as long in the same time, so it moves twice as fast.
TEST_F(SzhangaiTest, TheSpiritPatrolsFiftyUnitsEachWayFacingWhereItGoes) {
    Szhangai* spirit = place(16);
    stepSeconds(0.06f);
    EXPECT_TRUE(showsFrame(spirit->_sprite, "spirit_1.png"));
    stepSeconds(0.12f);
    EXPECT_TRUE(showsFrame(spirit->_sprite, "spirit_2.png"));
    // Taking off the 0.18 seconds already spent on the frame checks makes the total exactly 1.6,
    // the end of the first leg.
    stepSeconds(1.6f - 0.18f);
    EXPECT_NEAR(spirit->getPositionX(), 250.0f, 0.01f);
    stepSeconds(0.05f);
    // A horizontal scale of 1 faces left and -1 faces right. The flip is on the node, not on its
    // picture, and is seen just after each turning point.
    EXPECT_FLOAT_EQ(spirit->getScaleX(), -1.0f);
    stepSeconds(1.55f);
    EXPECT_NEAR(spirit->getPositionX(), 350.0f, 0.1f);
    stepSeconds(0.05f);
    EXPECT_FLOAT_EQ(spirit->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(spirit->getPositionY(), 100.0f);
}

TEST_F(SzhangaiTest, TheSnowballRollsAHundredUnitsLeftAndBackTurningEachWay) {
    Szhangai* ball = place(18);
    const float half = ball->_sprite->getContentSize().height / 2;
    EXPECT_EQ(ball->_sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // With the anchor at its centre, the ball is placed half its height above the map's 100, so
    // its lower edge still rests there.
    EXPECT_EQ(ball->getPosition(), engine::Vec2(300, 100 + half));
    stepSeconds(1.5f);
    EXPECT_NEAR(ball->getPositionX(), 200.0f, 0.01f);
    EXPECT_NEAR(ball->getRotation(), -288.8f, 0.01f);
    // The ball rests 0.15 seconds at the far end, then takes the same 1.5 seconds back. Returning
    // to 0 degrees shows that it unwinds the turn instead of adding to it.
    stepSeconds(0.15f + 1.5f);
    EXPECT_NEAR(ball->getPositionX(), 300.0f, 0.01f);
    EXPECT_NEAR(ball->getRotation(), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(ball->getPositionY(), 100 + half);
}

TEST_F(SzhangaiTest, SeaCreaturesSquashTheirPictureAfterAPause) {
    // Frames that end exactly where each squash step ends.
    constexpr float kSquashStep = 0.02f;
    for (int id : {20, 21, 22}) {
        SCOPED_TRACE("ID " + std::to_string(id));
        Szhangai* crab = place(id);
        // The picture rests for 0.5 seconds, then takes 0.12 to become wide and flat. At 0.02
        // seconds a frame that is 31 whole frames, so the sample lands on the peak and not beside
        // it.
        stepSecondsAt(0.5f + 0.12f, kSquashStep);
        EXPECT_NEAR(crab->_sprite->getScaleX(), 1.15f, 0.001f);
        EXPECT_NEAR(crab->_sprite->getScaleY(), 0.95f, 0.001f);
        // Six more frames bring the opposite shape, narrow and tall.
        stepSecondsAt(0.12f, kSquashStep);
        EXPECT_NEAR(crab->_sprite->getScaleX(), 0.9f, 0.001f);
        EXPECT_NEAR(crab->_sprite->getScaleY(), 1.1f, 0.001f);
        // The last 0.36 seconds, 18 frames, let the squash settle back to the normal size, 1.1
        // seconds after the start.
        stepSecondsAt(0.36f, kSquashStep);
        EXPECT_NEAR(crab->_sprite->getScaleX(), 1.0f, 0.001f);
        EXPECT_FLOAT_EQ(crab->getScaleX(), 1.0f) << "the node itself keeps its size";
        // Removing the creature leaves the scene empty for the next id, so only one of them is
        // stepped at a time.
        crab->removeFromParent();
    }
}

} // namespace
} // namespace actortest
