// The hero's life: what a hit costs, the protection after it, the life bar, and the car that
// takes the hits until it breaks.
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Car.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"

namespace actortest {
namespace {

using game::Hero;

// Longer than the red blink after a hit, so the next hit counts.
constexpr float kPastBlink = 0.35f;

class HeroLifeTest : public ActorTest {
  protected:
    // Waits after a hit until its guard has ended. Without the pause the second of two hits would
    // be ignored, and {10, 10, 9} would cost 10 instead of 29.
    void hitSpaced(Hero* hero, const std::vector<int>& hits) {
        for (int damage : hits) {
            hero->hurt(damage);
            stepSeconds(kPastBlink);
        }
    }
};

TEST_F(HeroLifeTest, OnFootHeroes1And2FallToAnyHitAndCarryNoBar) {
    for (int heroId : {1, 2}) {
        SCOPED_TRACE("hero " + std::to_string(heroId));
        Hero* hero = addHero(heroId);
        EXPECT_EQ(hero->_life, 1);
        EXPECT_EQ(hero->getLifeMax(), 1);
        EXPECT_EQ(hero->getLifeBar(), nullptr);
        hero->hurt(5);
        // A hit of 5 against a life of 1 stops at 0 and does not go negative.
        EXPECT_EQ(hero->_life, 0);
        // The audio log is not cleared between heroes. The count is still 1 for both because they
        // use different sounds.
        EXPECT_EQ(effectPlays(heroId == 2 ? "sound/hurtGirl.mp3" : "sound/hurtBoy.mp3"), 1);
        hero->removeFromParent();
    }
}

TEST_F(HeroLifeTest, Hero3OnFootSurvives29PointsInAllButNot30) {
    struct Row {
        const char* name;
        std::vector<int> hits;
        int lifeLeft;
    };
    // The last row deals 40 against a life of 30, to show that the remainder is dropped and life
    // ends at 0.
    const Row rows[] = {
        {"one hit of 29", {29}, 1},          {"three hits making 29", {10, 10, 9}, 1},
        {"one hit of 30", {30}, 0},          {"three hits making 30", {10, 10, 10}, 0},
        {"more than the life", {20, 20}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Hero* hero = addHero(3);
        EXPECT_EQ(hero->_life, 30);
        EXPECT_EQ(hero->getLifeMax(), 30);
        hitSpaced(hero, row.hits);
        EXPECT_EQ(hero->_life, row.lifeLeft);
        hero->removeFromParent();
    }
}

TEST_F(HeroLifeTest, AHitGuardsForThreeTenthsOfASecondWithARedBlink) {
    Hero* hero = addHero(3);
    hero->hurt(10);
    EXPECT_TRUE(hero->_hurtGuard);
    EXPECT_EQ(hero->getBody()->getColor(), engine::Color3B::RED);
    stepSeconds(0.1f);
    hero->hurt(10);
    EXPECT_EQ(hero->_life, 20) << "a hit while guarded costs nothing";
    EXPECT_EQ(effectPlays("sound/hurtBoy.mp3"), 1) << "and makes no sound";
    // This makes 0.35 s since the first hit. The ignored hit at 0.1 s must not have renewed the
    // guard, or it would last until 0.4 s and still be up here.
    stepSeconds(0.25f);
    EXPECT_FALSE(hero->_hurtGuard);
    EXPECT_EQ(hero->getBody()->getColor(), engine::Color3B::WHITE);
    hero->hurt(10);
    EXPECT_EQ(hero->_life, 10);
}

TEST_F(HeroLifeTest, NothingHurtsDuringADashNorForASecondAfterIt) {
    Hero* hero = addHero(3);
    hero->showChongCi(2);
    hero->hurt(10);
    EXPECT_EQ(hero->_life, 30);
    EXPECT_EQ(effectPlays("sound/hurtBoy.mp3"), 0);
    // The dash ends at 2 s and its guard at 3 s, so the hit at 2.9 s is ignored and the one at 3.1
    // s counts.
    stepSeconds(2.0f + 0.9f);
    EXPECT_FALSE(hero->_inChongCi);
    hero->hurt(10);
    EXPECT_EQ(hero->_life, 30);
    stepSeconds(0.2f);
    hero->hurt(10);
    EXPECT_EQ(hero->_life, 20);
}

TEST_F(HeroLifeTest, Hero3sBarSitsOverTheHeroAndFollowsItsLife) {
    Hero* hero = addHero(3);
    engine::Sprite* frame = hero->getLifeBg();
    engine::ProgressTimer* bar = hero->getLifeBar();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(showsPicture(frame, "hero/lifeBg.png"));
    EXPECT_TRUE(showsPicture(bar->getSprite(), "hero/life.png"));
    EXPECT_EQ(frame->getPosition(), engine::Vec2(0, 1.4f * hero->getBody()->getContentSize().height));
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
    // With the midpoint at x 0 and change along x only, the bar shrinks towards its left end and
    // keeps its height.
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
    // A full bar is set to 99.99, not 100; reLife brings it back to the same value.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 99.99f);
    hero->hurt(10);
    // 20 of 30 points are left, which is 66.667 percent.
    EXPECT_NEAR(bar->getPercentage(), 66.667f, 0.01f);
    stepSeconds(kPastBlink);
    hero->reLife();
    EXPECT_EQ(hero->_life, 30);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 99.99f);
}

TEST_F(HeroLifeTest, TheCarTakesTheHitsAndKeepsItsHealthInTheProfile) {
    // The profile is prepared before addHero, because the hero takes its life from the car's
    // stored health when it is created. One raise puts car 2 at level 2, with a maximum of 70, so
    // a stored 60 starts the bar at 85.7 percent.
    profile().addCarLev(2);
    profile().setCarLife(2, 60);
    profile().setNowCar(2);
    Hero* hero = addHero(1, 2);
    EXPECT_TRUE(hero->isInCar());
    EXPECT_EQ(hero->getCarId(), 2);
    EXPECT_EQ(hero->_life, 60);
    EXPECT_EQ(hero->getLifeMax(), 70) << "car 2 at level 2";
    EXPECT_NEAR(hero->getLifeBar()->getPercentage(), 60.0f / 70.0f * 100.0f, 0.01f);

    hero->hurt(20);
    EXPECT_EQ(hero->_life, 40);
    EXPECT_EQ(profile().getCarLife(2), 40) << "stored at once";
    // Reads the store directly to show that the change went past the profile object; the default
    // of -1 would reveal a missing key.
    EXPECT_EQ(store.getInt("_carLife_2", -1), 40);
    EXPECT_EQ(hero->_car->getBody()->getColor(), engine::Color3B::RED) << "the car blinks too";
    stepSeconds(kPastBlink);
    EXPECT_EQ(hero->_car->getBody()->getColor(), engine::Color3B::WHITE);
}

TEST_F(HeroLifeTest, ABrokenCarIsLostAndTheHeroGoesOnFoot) {
    struct Row {
        int heroId;
        int lifeAfter;
        bool barShown;
    };
    // Hero 3 steps out with 10 points, not the 30 it has when it starts on foot, and its maximum
    // drops to 10 as well. Heroes 1 and 2 get their usual 1.
    const Row rows[] = {{1, 1, false}, {2, 1, false}, {3, 10, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("hero " + std::to_string(row.heroId));
        // Set again for each hero, because the row before left the car at 0 and no longer current.
        profile().setCarLife(1, 5);
        profile().setNowCar(1);
        Hero* hero = addHero(row.heroId, 1);
        // The car had 5 points, so 5 of the 10 are left over. They are not passed on to the hero,
        // who keeps the full life of the row.
        hero->hurt(10);
        EXPECT_FALSE(hero->isInCar());
        EXPECT_EQ(hero->getCarId(), 0);
        EXPECT_EQ(profile().getCarLife(1), 0) << "never below 0";
        EXPECT_EQ(profile()._nowCarID, 0) << "no longer the current car";
        EXPECT_EQ(hero->_life, row.lifeAfter);
        EXPECT_EQ(hero->getLifeMax(), row.lifeAfter);
        // The life bar made for the car stays and is merely hidden for heroes 1 and 2, whereas a
        // hero who starts on foot without a car has none at all.
        EXPECT_EQ(hero->getLifeBg()->isVisible(), row.barShown);
        // Here the full bar reads 100, not the 99.99 that a fresh or refilled one shows.
        EXPECT_FLOAT_EQ(hero->getLifeBar()->getPercentage(), 100.0f);
        EXPECT_TRUE(hero->getBody()->isVisible());
        EXPECT_FALSE(hero->getGun()->isVisible());
        hero->removeFromParent();
    }
}

TEST_F(HeroLifeTest, ACarBrokenDuringADoubleJumpShowsTheSpinningPicture) {
    profile().setCarLife(3, 1);
    Hero* hero = addHero(2, 3);
    // No time is stepped after the jumps, so the double jump is still under way when the car
    // breaks. That reverses the usual outcome: the gun node is shown and the body hidden.
    hero->playJump(1);
    hero->playJump(2);
    hero->hurt(1);
    EXPECT_FALSE(hero->getBody()->isVisible());
    EXPECT_TRUE(hero->getGun()->isVisible());
}

TEST_F(HeroLifeTest, RepairingTheCarFillsItsHealthAndStoresIt) {
    // Health 0 alone does not take the car away; it is a hit that does so. The hero therefore
    // still sits in it, and reLife can fill it to 30, the maximum of car 1 at level 1.
    profile().setCarLife(1, 0);
    Hero* hero = addHero(1, 1);
    EXPECT_EQ(hero->_life, 0) << "a car that starts broken";
    EXPECT_FLOAT_EQ(hero->getLifeBar()->getPercentage(), 0.0f);
    hero->reLife();
    EXPECT_EQ(hero->_life, 30);
    EXPECT_EQ(profile().getCarLife(1), 30);
    EXPECT_FLOAT_EQ(hero->getLifeBar()->getPercentage(), 99.99f);
}

TEST_F(HeroLifeTest, EachCarSitsAtItsOwnHeightUnderTheHero) {
    const float heights[] = {5, 8, 17};
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE("car " + std::to_string(kind));
        Hero* hero = addHero(1, kind);
        EXPECT_EQ(hero->_car->getPosition(), engine::Vec2(0, heights[kind - 1]));
        EXPECT_EQ(hero->_car->getCarKind(), kind);
        hero->createCar(kind);
        // Counts children of type Car, since `_car` points to one car and would not show an old
        // one still attached.
        int cars = 0;
        for (engine::Node* child : hero->getChildren())
            cars += dynamic_cast<game::Car*>(child) != nullptr ? 1 : 0;
        EXPECT_EQ(cars, 1) << "a new car replaces the old one";
        // Taking the car off by hand, without a hit, has to bring the body back into view too.
        hero->removeCar();
        EXPECT_FALSE(hero->isInCar());
        EXPECT_TRUE(hero->getBody()->isVisible());
        hero->removeFromParent();
    }
}

} // namespace
} // namespace actortest
