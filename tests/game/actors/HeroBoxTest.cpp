// The boxes around the hero that the run tests against obstacles, missiles, animals and coins,
// measured from a real hero's feet, state and car: ducking lowers them, a car widens them.
#include <string>

#include "ActorFixture.h"
#include "engine/base/Rect.h"
#include "game/actors/Hero.h"
#include "game/actors/motion/HeroBoxes.h"

namespace actortest {
namespace {

using game::Hero;
using HeroBoxTest = ActorTest;

// One state of the hero with the four boxes expected for it, written as x, y, width, height.
struct BoxRow {
    const char* name;
    bool ducking;
    int car;
    engine::Rect rock;   // around feet (250, 240)
    engine::Rect feiDan; // around feet (250, 240)
    engine::Rect eater;  // around feet (250, 240)
    engine::Rect gold;   // around the coin point (100, 50)
};

// The boxes are centred on x: 247.5 + 5 / 2 = 250. Ducking keeps the width and cuts the height to
// 0.4 (80 to 32, 142.5 to 57), or to half for coins (95 to 47.5). A car widens the obstacle box
// from 5 to 45, doubles the animal box's width and makes the coin box 1.5 times as wide, but
// leaves the missile box alone.
const BoxRow kRows[] = {
    {"running",
     false,
     0,
     {247.5f, 245, 5, 80},
     {227.5f, 245, 45, 80},
     {212.5f, 240, 75, 95},
     {67.5f, 50, 65, 95}},
    {"ducking",
     true,
     0,
     {247.5f, 245, 5, 32},
     {227.5f, 245, 45, 32},
     {212.5f, 240, 75, 38},
     {67.5f, 50, 65, 47.5f}},
    {"in a car",
     false,
     1,
     {227.5f, 245, 45, 80},
     {227.5f, 245, 45, 80},
     {175, 240, 150, 142.5f},
     {51.25f, 50, 97.5f, 114}},
    {"ducking in a car",
     true,
     1,
     {227.5f, 245, 45, 32},
     {227.5f, 245, 45, 32},
     {175, 240, 150, 57},
     {51.25f, 50, 97.5f, 57}},
};

// The hero's node position is the point between its feet, so it needs no offset.
game::MotionPoint feetOf(const Hero& hero) {
    return {hero.getPosition().x, hero.getPosition().y};
}

bool isDucking(const Hero& hero) {
    return hero._state == Hero::STATE_DUCK;
}

// Narrows to float first, so both sides of the comparison carry the same precision as the table.
void expectRect(const game::MotionRect& actual, const engine::Rect& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FLOAT_EQ(static_cast<float>(actual.x), expected.origin.x);
    EXPECT_FLOAT_EQ(static_cast<float>(actual.y), expected.origin.y);
    EXPECT_FLOAT_EQ(static_cast<float>(actual.w), expected.size.width);
    EXPECT_FLOAT_EQ(static_cast<float>(actual.h), expected.size.height);
}

TEST_F(HeroBoxTest, HeroBoxesFollowDuckingAndTheCar) {
    for (const BoxRow& row : kRows) {
        SCOPED_TRACE(row.name);
        Hero* hero = addHero(1, row.car);
        if (row.ducking)
            hero->playDun();
        const game::MotionPoint feet = feetOf(*hero);
        const bool ducking = isDucking(*hero);
        expectRect(game::obstacleBox(feet, ducking, hero->isInCar()), row.rock, "obstacles");
        // Takes no car flag, which is why the missile column is the same on foot and in a car.
        expectRect(game::missileBox(feet, ducking), row.feiDan, "missiles");
        expectRect(game::animalBox(feet, ducking, hero->isInCar()), row.eater, "animals");
        // Built around the given point instead of the feet, so the hero's position plays no part.
        expectRect(game::coinBox({100, 50}, ducking, hero->isInCar()), row.gold, "coins");
        hero->removeFromParent();
    }
}

TEST_F(HeroBoxTest, ADuckingHeroPassesUnderABoxFortyUnitsUpThatStopsAStandingOne) {
    Hero* hero = addHero(1);
    // The box spans y 280 to 310. Standing, the hero's box reaches from 245 to 325 and meets it;
    // ducking, it ends at 245 + 32 = 277, three units below. In x they overlap either way, so
    // height alone decides.
    const game::MotionRect overhead{240, 240 + 40, 20, 30};
    EXPECT_TRUE(game::overlapOf(game::obstacleBox(feetOf(*hero), isDucking(*hero), false), overhead));
    hero->playDun();
    EXPECT_FALSE(game::overlapOf(game::obstacleBox(feetOf(*hero), isDucking(*hero), false), overhead));
}

TEST_F(HeroBoxTest, HeroesDifferInTheirOpeningDashAndInSmashing) {
    struct Row {
        int heroId;
        float dash;
        bool smashes;
    };
    for (const Row& row : {Row{1, 4, false}, Row{2, 7, false}, Row{3, 10, true}}) {
        SCOPED_TRACE("hero " + std::to_string(row.heroId));
        Hero* hero = addHero(row.heroId);
        EXPECT_FLOAT_EQ(hero->openingDashSeconds(), row.dash);
        EXPECT_EQ(hero->smashesObstacles(), row.smashes);
        // Hero 3 smashes on foot already; for heroes 1 and 2 this call is what changes the answer.
        hero->createCar(1);
        EXPECT_TRUE(hero->smashesObstacles()) << "any hero in a car smashes";
        hero->removeFromParent();
    }
}

} // namespace
} // namespace actortest
