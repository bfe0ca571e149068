// Animals and pickups by kind: picture, energy, touch box, power and idle motion.
#include <cmath>
#include <string>

#include "ActorFixture.h"
#include "engine/assets/Value.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Seater.h"

namespace actortest {
namespace {

using game::Seater;
using Motion = Seater::Motion;
using Power = Seater::Power;

// One expected kind. The box value is compared with boxScale(), and picture is a file path, not a
// sheet frame.
struct EaterRow {
    int id;
    const char* picture;
    float energy;
    Motion motion;
    float box;
    bool bigEffect;
    Power power;
};

// The kinds fall into three groups. Ids 7 to 11 bob, have a 0.6 box and no big effect; 12 to 15
// wobble, with a 0.5 box and the big effect; 23 and 24 bob like the first group but take the box
// and effect of the second, and they alone carry a power. Cat and panda appear in two groups, told
// apart by the "-1" in the file name.
const EaterRow kEaterRows[] = {
    {7, "map/panda-1.png", 3, Motion::BOB, 0.6f, false, Power::NONE},
    {8, "map/cat-1.png", 1, Motion::BOB, 0.6f, false, Power::NONE},
    {9, "map/bear-1.png", 2, Motion::BOB, 0.6f, false, Power::NONE},
    {10, "map/rabbit-1.png", 2, Motion::BOB, 0.6f, false, Power::NONE},
    {11, "map/chicken-1.png", 1, Motion::BOB, 0.6f, false, Power::NONE},
    {12, "map/lama.png", 3, Motion::WOBBLE, 0.5f, true, Power::NONE},
    {13, "map/pig.png", 5, Motion::WOBBLE, 0.5f, true, Power::NONE},
    {14, "map/cat.png", 3, Motion::WOBBLE, 0.5f, true, Power::NONE},
    {15, "map/panda.png", 5, Motion::WOBBLE, 0.5f, true, Power::NONE},
    {23, "map/mag.png", 1, Motion::BOB, 0.5f, true, Power::MAGNET},
    {24, "map/rush.png", 1, Motion::BOB, 0.5f, true, Power::RUSH},
};

engine::ValueMap mapObject(int id, float x, float y) {
    return {{"x", x},     {"y", y},     {"width", 40.0f}, {"height", 40.0f}, {"ID", id},  {"MO", 0.0f},
            {"HO", 0.5f}, {"VE", 0.2f}, {"AN", 0.0f},     {"RO", 0.0f},      {"type", ""}};
}

class SeaterKindTest : public ActorTest, public ::testing::WithParamInterface<EaterRow> {};

TEST_P(SeaterKindTest, HasItsPictureEnergyBoxAndMotion) {
    const EaterRow& row = GetParam();
    Seater* eater = Seater::createFromMap(mapObject(row.id, 300, 100), 1);
    ASSERT_NE(eater, nullptr);
    scene->addChild(eater);
    EXPECT_EQ(eater->_type, row.id);
    EXPECT_EQ(eater->getTag(), row.id);
    EXPECT_EQ(eater->_mapTag, 1);
    EXPECT_FLOAT_EQ(eater->_addNengLiang, row.energy);
    EXPECT_EQ(eater->motion(), row.motion);
    EXPECT_FLOAT_EQ(eater->boxScale(), row.box);
    EXPECT_EQ(eater->hasBigEffect(), row.bigEffect);
    EXPECT_EQ(eater->power(), row.power);
    // The picture is the only child, so whatever moves or turns the node carries it along.
    ASSERT_EQ(eater->getChildrenCount(), 1u);
    EXPECT_EQ(eater->getChildren().front(), eater->_sprite);
    EXPECT_TRUE(showsPicture(eater->_sprite, row.picture));
    EXPECT_EQ(eater->_sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.2f));
    EXPECT_EQ(eater->getPosition(), engine::Vec2(300, 100));
    // A wobbling kind already stands at 4 degrees before any frame has passed, since that is one
    // end of its swing. The others start upright.
    EXPECT_FLOAT_EQ(eater->getRotation(), row.motion == Motion::WOBBLE ? 4.0f : 0.0f);
    // The idle motion has to be running as soon as the animal exists, without a separate call to
    // start it.
    EXPECT_NE(eater->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EachKind, SeaterKindTest, ::testing::ValuesIn(kEaterRows),
                         [](const ::testing::TestParamInfo<EaterRow>& info) {
                             return "Id" + std::to_string(info.param.id);
                         });

using SeaterTest = ActorTest;

// Ids 6, 16, 22 and 25 lie right next to the accepted ranges 7 to 15 and 23 to 24, so a range that
// is one too wide fails here.
TEST_F(SeaterTest, ObjectsOfOtherKindsMakeNoAnimal) {
    for (int id : {0, 1, 5, 6, 16, 19, 22, 25}) {
        SCOPED_TRACE("ID " + std::to_string(id));
        EXPECT_EQ(Seater::createFromMap(mapObject(id, 0, 0), 1), nullptr);
        EXPECT_FALSE(Seater::isEaterKind(id));
    }
    // createTun does not filter by kind as createFromMap does. An unknown id still gives an
    // object, with the default energy of 1 and no picture, so _sprite can be null.
    Seater* bare = Seater::createTun(30, 2);
    ASSERT_NE(bare, nullptr);
    EXPECT_FLOAT_EQ(bare->_addNengLiang, 1.0f);
    EXPECT_EQ(bare->_sprite, nullptr);
    EXPECT_EQ(bare->getChildrenCount(), 0u);
}

// Both animals share a kind and a starting height, so a difference in height can only come from
// their pace.
TEST_F(SeaterTest, BobbingAnimalsDipEightUnitsAndDriftOutOfStep) {
    Seater* left = Seater::createFromMap(mapObject(8, 300, 100), 1);
    Seater* right = Seater::createFromMap(mapObject(8, 340, 100), 1);
    scene->addChild(left);
    scene->addChild(right);
    float lowest = 100;
    float highest = 100;
    bool apart = false;
    // The extremes are collected frame by frame because the pace varies, so the moment of the
    // lowest point is not known beforehand.
    for (int frame = 0; frame < 300; ++frame) {
        stepFrames(1);
        lowest = std::min(lowest, left->getPositionY());
        highest = std::max(highest, left->getPositionY());
        // Once set, the flag stays set: the two may meet again later, and one frame more than a
        // unit apart is enough.
        apart = apart || std::fabs(left->getPositionY() - right->getPositionY()) > 1.0f;
    }
    EXPECT_NEAR(lowest, 92.0f, 0.01f);
    // The top stays at the starting height of 100, so the bob goes only downward, to 92, and never
    // lifts the animal above its place on the map.
    EXPECT_NEAR(highest, 100.0f, 0.01f);
    EXPECT_TRUE(apart) << "each animal draws its own pace";
    EXPECT_FLOAT_EQ(left->getPositionX(), 300.0f);
}

// The eight degrees are the whole width of the swing, from 4 down to -4, not the distance to each
// side.
TEST_F(SeaterTest, BigAnimalsWobbleEightDegreesAboutTheirTilt) {
    Seater* pig = Seater::createFromMap(mapObject(13, 300, 100), 1);
    scene->addChild(pig);
    float least = 4;
    float most = 4;
    for (int frame = 0; frame < 120; ++frame) {
        stepFrames(1);
        least = std::min(least, pig->getRotation());
        most = std::max(most, pig->getRotation());
    }
    EXPECT_NEAR(least, -4.0f, 0.01f);
    EXPECT_NEAR(most, 4.0f, 0.01f);
    EXPECT_EQ(pig->getPosition(), engine::Vec2(300, 100));
}

} // namespace
} // namespace actortest
