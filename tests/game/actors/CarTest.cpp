// The car node: body, wheels, the decorations of each upgrade level, the seated hero and the
// exhaust puff, for each car.
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "engine/base/Vec2.h"
#include "engine/host/Services.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Car.h"
#include "game/core/AppManager.h"

namespace actortest {
namespace {

using game::Car;

// A decoration's picture path and its position in the coordinates of the car body.
struct Placed {
    std::string picture;
    engine::Vec2 at;
};

// Where the decorations go when they do not sit at the body's centre.
const engine::Vec2 kCentre(-1, -1);

struct LevelRow {
    int kind;
    int lev;
    std::vector<Placed> decorations; // in the order they are added
};

// Level 4 swaps the level 2 picture for its own in the same slot and keeps the level 3 one, so
// cars 1 and 2 stay at two decorations. Car 3 gains a third there, the fan. The rows for levels
// 10, 6 and 5 check that the look holds above level 4.
const LevelRow kLevelRows[] = {
    {1, 1, {}},
    {1, 2, {{"car/car_1_lev_2.png", {108, 22}}}},
    {1, 3, {{"car/car_1_lev_2.png", {108, 22}}, {"car/car_1_lev_3.png", {19, 37}}}},
    {1, 4, {{"car/car_1_lev_4.png", {108, 22}}, {"car/car_1_lev_3.png", {19, 37}}}},
    {1, 10, {{"car/car_1_lev_4.png", {108, 22}}, {"car/car_1_lev_3.png", {19, 37}}}},
    {2, 1, {}},
    {2, 2, {{"car/car_2_lev_2.png", kCentre}}},
    {2, 3, {{"car/car_2_lev_2.png", kCentre}, {"car/car_2_lev_3.png", kCentre}}},
    {2, 6, {{"car/car_2_lev_4.png", kCentre}, {"car/car_2_lev_3.png", kCentre}}},
    {3, 1, {}},
    {3, 2, {{"car/car_3_lev_2.png", kCentre}}},
    {3, 3, {{"car/car_3_lev_2.png", kCentre}, {"car/car_3_lev_3.png", kCentre}}},
    {3,
     5,
     {{"car/car_3_lev_4.png", kCentre},
      {"car/car_3_lev_3.png", kCentre},
      {"car/car_3_lev_4_2.png", {131, 17}}}},
};

struct Wheels {
    engine::Vec2 front;
    engine::Vec2 rear;
};
// Hub positions on the body, indexed by car kind minus one.
const Wheels kWheels[] = {{{106, 9}, {28, 9}}, {{101, 6}, {23, 6}}, {{106, -1}, {28, -1}}};

class CarTest : public ActorTest {
  protected:
    Car* makeCar(int kind, int lev, int heroId = 1) {
        // A car starts at level 1, so level 3 takes two raises and level 1 takes none. The raises
        // go into the profile and add up, so the kind must still be at level 1 when this is
        // called.
        for (int up = 1; up < lev; ++up)
            profile().addCarLev(kind);
        Car* car = Car::createTun(kind, heroId);
        scene->addChild(car);
        return car;
    }
    // The pictures on the body in the order they were added (the rider left out): the two
    // hubs, then the decorations.
    static std::vector<engine::Sprite*> bodyPictures(const Car* car) {
        // The rider is left out by pointer because z order alone cannot tell it apart: on car 2 it
        // sits at z 0 like the hubs and decorations. Rims do not appear here, being children of
        // the hubs. A child that is no sprite comes out as null, which showsPicture reports as
        // false.
        std::vector<engine::Sprite*> pictures;
        for (engine::Node* child : car->getBody()->getChildren())
            if (child != car->getRider() && child->getLocalZOrder() == 0)
                pictures.push_back(dynamic_cast<engine::Sprite*>(child));
        return pictures;
    }
};

TEST_F(CarTest, EachLevelAddsItsDecorationsInOrder) {
    for (const LevelRow& row : kLevelRows) {
        SCOPED_TRACE("car " + std::to_string(row.kind) + " level " + std::to_string(row.lev));
        // Levels only go up within a profile, so the row gets an empty store and a reload.
        // Otherwise car 1, raised to level 2 by one row, would be raised twice more by the next
        // and end at level 4 instead of 3.
        engine::MemoryStore freshProfile;
        engine::Services::setStore(&freshProfile);
        game::AppManager::reload();
        Car* car = makeCar(row.kind, row.lev);
        const engine::Size body = car->getBody()->getContentSize();
        const std::vector<engine::Sprite*> pictures = bodyPictures(car);
        // The 2 stands for the hubs. Car 3 at level 5 has three decorations, so five pictures are
        // expected, and six children with the rider. The child count below also catches an extra
        // child that bodyPictures would filter out by its z order.
        ASSERT_EQ(pictures.size(), 2 + row.decorations.size());
        EXPECT_EQ(car->getBody()->getChildrenCount(), pictures.size() + 1) << "and the rider";
        for (std::size_t i = 0; i < row.decorations.size(); ++i) {
            const Placed& expected = row.decorations[i];
            engine::Sprite* picture = pictures[2 + i];
            SCOPED_TRACE(expected.picture);
            EXPECT_TRUE(showsPicture(picture, expected.picture));
            // kCentre is a marker, not a place: (-1, -1) is swapped for half the body's size,
            // which is known only once the picture is loaded.
            const engine::Vec2 at =
                expected.at == kCentre ? engine::Vec2(body.width / 2, body.height / 2) : expected.at;
            EXPECT_EQ(picture->getPosition(), at);
            // The fan is the one decoration with a running action; the others must stand still.
            const bool spins = expected.picture == "car/car_3_lev_4_2.png";
            EXPECT_EQ(picture->getNumberOfRunningActions(), spins ? 1u : 0u);
        }
        car->removeFromParent();
        engine::Services::setStore(&store);
    }
}

TEST_F(CarTest, TheFanOfTheTopCar3TurnsOnceEveryThreeTenthsOfASecond) {
    Car* car = makeCar(3, 4);
    // Index 4 follows the two hubs (0 and 1) and the level 4 and level 3 pictures (2 and 3).
    engine::Sprite* fan = bodyPictures(car)[4];
    ASSERT_TRUE(showsPicture(fan, "car/car_3_lev_4_2.png"));
    stepSeconds(0.3f);
    // The angle is not folded back at 360, so one run of the action reads 361 rather than 1.
    EXPECT_NEAR(fan->getRotation(), 361.0f, 0.01f);
}

TEST_F(CarTest, TheBodyStandsOnTwoHubsWithSpinningRims) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE("car " + std::to_string(kind));
        Car* car = makeCar(kind, 1);
        EXPECT_TRUE(showsPicture(car->getBody(), "car/car_" + std::to_string(kind) + ".png"));
        EXPECT_EQ(car->getBody()->getAnchorPoint(), engine::Vec2(0.5f, 0));
        EXPECT_EQ(car->getPosition(), engine::Vec2(0, 0));
        const std::vector<engine::Sprite*> pictures = bodyPictures(car);
        // Same order as the hubs in bodyPictures, front before rear, so one index serves both.
        const engine::Vec2 hubs[] = {kWheels[kind - 1].front, kWheels[kind - 1].rear};
        for (int wheel = 0; wheel < 2; ++wheel) {
            engine::Sprite* hub = pictures[wheel];
            EXPECT_TRUE(showsPicture(hub, "car/car_" + std::to_string(kind) + "_lun_1.png"));
            EXPECT_EQ(hub->getPosition(), hubs[wheel]);
            // Stops the test here if the hub is empty, since the next line takes its first child.
            ASSERT_EQ(hub->getChildrenCount(), 1u);
            auto* rim = dynamic_cast<engine::Sprite*>(hub->getChildren().front());
            EXPECT_TRUE(showsPicture(rim, "car/car_" + std::to_string(kind) + "_lun_2.png"));
            EXPECT_EQ(rim->getPosition(),
                      engine::Vec2(hub->getContentSize().width / 2, hub->getContentSize().height / 2));
        }
        stepSeconds(0.6f);
        auto* rim = pictures[0]->getChildren().front();
        // The total is again unwrapped: 1010.8 degrees is about 2.8 turns in 0.6 s.
        EXPECT_NEAR(rim->getRotation(), 1010.8f, 0.05f);
        car->removeFromParent();
    }
}

TEST_F(CarTest, TheRiderSitsInFrontOfCar2AndBehindTheOthers) {
    struct Row {
        int kind;
        int heroId;
        const char* picture;
        int z;
        engine::Vec2 anchor;
        engine::Vec2 at;
    };
    // A z order of -1 draws the rider before its parent body, so the body covers part of it; z 0
    // draws it on top. The positions of car 2 and the others do not compare directly, because car
    // 2 places the rider by its centre and the others by a corner.
    const Row rows[] = {
        {1, 2, "car/hero2InCar_1.png", -1, {0, 0}, {29, 34}},
        {2, 3, "car/hero3InCar_2.png", 0, {0.5f, 0.5f}, {65, 47}},
        {3, 1, "car/hero1InCar_1.png", -1, {0, 0}, {29, 21}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picture);
        Car* car = makeCar(row.kind, 1, row.heroId);
        engine::Sprite* rider = car->getRider();
        ASSERT_NE(rider, nullptr);
        EXPECT_EQ(rider->getParent(), car->getBody());
        EXPECT_TRUE(showsPicture(rider, row.picture));
        EXPECT_EQ(rider->getLocalZOrder(), row.z);
        EXPECT_EQ(rider->getAnchorPoint(), row.anchor);
        EXPECT_EQ(rider->getPosition(), row.at);
        EXPECT_EQ(car->getRiderHeroId(), row.heroId);
        car->removeFromParent();
    }
}

TEST_F(CarTest, SeatingAnotherHeroLeavesOneRider) {
    Car* car = makeCar(2, 1, 1);
    car->createHero(2);
    car->createHero(3);
    // Counts by texture name instead of asking getRider, which returns a single rider and would
    // not reveal an earlier one left on the body. Hero 1 was seated by makeCar, so two
    // replacements have happened by now.
    int riders = 0;
    for (engine::Node* child : car->getBody()->getChildren()) {
        auto* picture = dynamic_cast<engine::Sprite*>(child);
        riders += picture->getTexture()->getName().find("InCar") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(riders, 1);
    EXPECT_TRUE(showsPicture(car->getRider(), "car/hero3InCar_2.png"));
    EXPECT_EQ(car->getRiderHeroId(), 3);
}

TEST_F(CarTest, AnExhaustPuffDriftsBackAndFadesFromBehindTheCar) {
    Car* car = makeCar(1, 1);
    car->setPosition(250, 245);
    // The puff becomes a child of the scene, not of the car, so the scene's child count shows when
    // it comes and goes.
    const std::size_t before = scene->getChildrenCount();
    car->showQi(scene);
    ASSERT_EQ(scene->getChildrenCount(), before + 1);
    auto* puff = dynamic_cast<engine::Sprite*>(scene->getChildren().back());
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->getLocalZOrder(), 5);
    // The body's (0, 0) corner in world space. Comparing it with the puff's own position, which is
    // relative to the scene, relies on the scene lying unscaled at the world origin.
    const engine::Vec2 tail = car->getBody()->convertToWorldSpace(engine::Vec2(0, 0));
    EXPECT_EQ(puff->getPosition(), engine::Vec2(tail.x - 20, tail.y + 20));
    EXPECT_TRUE(showsFrame(puff, "carQi_1.png"));
    stepSeconds(0.1f);
    EXPECT_TRUE(showsFrame(puff, "carQi_2.png"));
    EXPECT_EQ(puff->getOpacity(), 255);
    stepSeconds(0.1f);
    EXPECT_TRUE(showsFrame(puff, "carQi_3.png"));
    EXPECT_LT(puff->getOpacity(), 255);
    // Brings the total to 0.1 + 0.1 + 0.35 = 0.55 s, just past the puff's half second.
    stepSeconds(0.35f);
    EXPECT_EQ(scene->getChildrenCount(), before) << "gone after half a second";
}

} // namespace
} // namespace actortest
