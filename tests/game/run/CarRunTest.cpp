// Riding the chosen car through a run: it is there from the start with its own health, it
// puffs exhaust behind it every 40th frame, it takes the hits and keeps what is left of its
// health in the profile, and once it breaks the hero runs on and the puffs stop.

#include <gtest/gtest.h>

#include "SpecialsFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/host/StateProbe.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Car.h"
#include "game/actors/Hero.h"
#include "game/actors/Szhangai.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace gametest {
namespace {

using game::GameLayer;

// Checks the car during a run through the hero, the profile, the state dump and the pictures on
// the layer. Exhaust is found by its frame names: puffs collects the sprites showing now, and
// puffsOver steps frames and counts how often one appears. The damage tests send in crates or a
// missile and compare the health left on the hero with the health stored in the profile. Between
// two hits they must wait for the hurt guard to drop.
constexpr int kCrate = 3; // costs 10
constexpr const char* kPuffFrames[] = {"carQi_1.png", "carQi_2.png", "carQi_3.png"};

class CarRunTest : public SpecialsFixture {
  protected:
    // The exhaust puffs on the run layer now.
    std::vector<engine::Sprite*> puffs() const {
        std::vector<engine::Sprite*> all;
        for (const char* frame : kPuffFrames)
            for (engine::Sprite* puff : showingFrame(frame))
                all.push_back(puff);
        return all;
    }
    // Steps the frames and counts the puffs that appear.
    int puffsOver(int frames) {
        int made = 0;
        // Only a change from no puff to some puff counts, so one already showing at the start is
        // left out. This works because a puff is gone within about 33 frames, before the next is
        // due at 40.
        bool showing = !puffs().empty();
        for (int i = 0; i < frames; ++i) {
            stepFrames(1);
            const bool now = !puffs().empty();
            made += now && !showing ? 1 : 0;
            showing = now;
        }
        return made;
    }
    // Reads the probe anew on each call, so the tests compare the dump with the layer's fields at
    // that moment.
    nlohmann::json heroReport() const { return engine::StateProbe::read("run")["hero"]; }
};

struct RideCase {
    const char* name;
    int car;
    int life; // the car's health at a first run
};

class RideFromTheStartTest : public CarRunTest, public testing::WithParamInterface<RideCase> {};

TEST_P(RideFromTheStartTest, TheChosenCarIsRiddenWithItsHealthAndTheDumpsSaySo) {
    const RideCase& c = GetParam();
    GameLayer* layer = startRun({.car = c.car});
    ASSERT_TRUE(layer->_hero->isInCar());
    EXPECT_EQ(layer->_hero->_car->getCarKind(), c.car);
    // While the hero rides, _life holds the car's health, so it differs from car to car.
    EXPECT_EQ(layer->_hero->_life, c.life);
    EXPECT_EQ(heroReport()["car"], c.car);
    EXPECT_EQ(heroReport()["life"], c.life);
}

INSTANTIATE_TEST_SUITE_P(Cars, RideFromTheStartTest,
                         testing::Values(RideCase{"car1", 1, 30}, RideCase{"car2", 2, 50},
                                         RideCase{"car3", 3, 80}),
                         [](const testing::TestParamInfo<RideCase>& info) { return info.param.name; });

TEST_F(CarRunTest, ThereIsOnePuffEvery40FramesBehindTheCarAndItDriftsAwayAndGoes) {
    GameLayer* layer = standingRun({.car = 2});
    // 400 frames at one puff every 40 make 10.
    EXPECT_EQ(puffsOver(400), 10);

    // Waiting for an empty screen and then for a puff catches it on the frame it appears, before
    // it drifts. 41 frames are one more than the period, so a puff is bound to come in time.
    ASSERT_TRUE(stepUntil([&] { return puffs().empty(); }, 41));
    ASSERT_TRUE(stepUntil([&] { return !puffs().empty(); }, 41));
    engine::Sprite* puff = puffs().front();
    // The layer drops the puff when it has faded; this reference keeps it alive for the getParent
    // check at the end.
    const engine::RefPtr<engine::Sprite> keep(puff);
    const engine::Vec2 tail =
        layer->convertToNodeSpace(layer->_hero->_car->getBody()->convertToWorldSpace(engine::Vec2(0, 0)));
    EXPECT_EQ(puff->getPosition(), tail + engine::Vec2(-20, 20));
    EXPECT_EQ(puff->getLocalZOrder(), GameLayer::kZEffect);
    stepSeconds(0.25);
    // More than 90 units in 0.25 s means a drift of over 360 units a second.
    EXPECT_LT(puff->getPositionX(), tail.x - 20 - 90) << "left behind as the world scrolls";
    EXPECT_LT(puff->getOpacity(), 255) << "and fading";
    stepSeconds(0.3);
    EXPECT_EQ(puff->getParent(), nullptr);
}

TEST_F(CarRunTest, OnFootThereAreNoPuffs) {
    standingRun();
    // Long enough for five puffs if the hero were riding.
    EXPECT_EQ(puffsOver(200), 0);
}

TEST_F(CarRunTest, TheCarTakesTheHitsUntilItBreaksThenTheHeroRunsOnWithoutPuffs) {
    GameLayer* layer = standingRun({.car = 1});
    ASSERT_EQ(layer->_hero->_life, 30);
    // Three crates at 10 each use up the 30 health of car 1: 20, 10, then broken.
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        const engine::RefPtr<game::Szhangai> crate(addRock(kCrate, {255, 80}));
        stepFrames(1);
        EXPECT_EQ(crate->getParent(), nullptr) << "the car smashes what it hits";
        // The third hit breaks the car, so its outcome is checked after the loop.
        if (hit < 3) {
            EXPECT_EQ(layer->_hero->_life, 30 - 10 * hit);
            EXPECT_EQ(profile()._carLife_1, 30 - 10 * hit) << "the car's health is kept for the next run";
            EXPECT_EQ(heroReport()["car"], 1);
        }
        // While the guard is up the hero cannot be hurt, and the next crate would cost nothing.
        ASSERT_TRUE(stepUntil([&] { return !layer->_hero->_hurtGuard; }, 60));
    }
    EXPECT_FALSE(layer->_hero->isInCar());
    EXPECT_EQ(profile()._carLife_1, 0);
    // A car number of 0 means on foot, both here and in the dump.
    EXPECT_EQ(profile()._nowCarID, 0);
    EXPECT_EQ(heroReport()["car"], 0);
    EXPECT_FALSE(layer->_runOver) << "the hero runs on";
    EXPECT_EQ(puffsOver(120), 0);
}

TEST_F(CarRunTest, AMissileCosts30OfTheCarsHealth) {
    GameLayer* layer = standingRun({.car = 3});
    layer->makeFeiDanWarning(-420.0f, 130.0f);
    // The list is empty until the warning has run out. Without this first wait, the wait for it to
    // empty again would succeed at once, before any missile had flown.
    ASSERT_TRUE(stepUntil([&] { return !layer->_feiDans.empty(); }, 60 * 3));
    ASSERT_TRUE(stepUntil([&] { return layer->_feiDans.empty(); }, 60 * 2));
    // Car 3 starts with 80, so 80 - 30 = 50 is left.
    EXPECT_EQ(layer->_hero->_life, 50);
    EXPECT_EQ(profile()._carLife_3, 50);
    EXPECT_TRUE(layer->_hero->isInCar());
}

} // namespace
} // namespace gametest
