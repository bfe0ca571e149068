// The built-in player in the bonus stage: nothing there can hurt the hero, so it only gathers,
// jumping and jumping again for the coins of the coin maps that stream by.

#include <gtest/gtest.h>

#include <ostream>

#include "RunFixture.h"
#include "engine/base/Random.h"
#include "engine/host/Services.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FixedStep.h"
#include "game/actors/Hero.h"
#include "game/app/ManagerScene.h"
#include "game/run/BonusCoins.h"
#include "game/run/CoinTiles.h"
#include "game/run/GameLayer.h"
#include "game/run/autoplay/RunSight.h"

namespace gametest {
namespace {

// A hero left alone takes only the coins it runs through; the player should take half as many
// again at the very least.
constexpr double kAtLeastTimesAsMany = 1.5;
constexpr int kStageFrameLimit = 60 * 14;
// How far right of the hero the sight looks: the whole screen.
constexpr double kReach = 800;

struct SeedCase {
    const char* name;
    unsigned seed;
};

std::ostream& operator<<(std::ostream& out, const SeedCase& c) {
    return out << c.name;
}

const SeedCase kSeeds[] = {{"SeedOne", 1}, {"SeedSeven", 7}, {"SeedTwentyNine", 29}};

class AutoplayBonusTest : public RunFixture {
  protected:
    void TearDown() override {
        engine::Services::setAutoplay(false);
        RunFixture::TearDown();
    }

    // A new run on the seed, a bonus stage as soon as its opening dash is over, and the coins
    // taken while the stage lasts.
    int coinsOfAStage(unsigned seed, bool autoplay) {
        engine::Services::setAutoplay(false);
        engine::seedRandom(seed);
        if (root() == nullptr) {
            startRun();
        } else {
            root()->createGame();
            EXPECT_TRUE(stepUntil(
                [this] { return engine::Director::getInstance()->getScheduler().isUpdateScheduled(run()); },
                30));
        }
        finishDashes();
        game::GameLayer* layer = run();
        const int before = layer->_runGold;
        engine::Services::setAutoplay(autoplay);
        layer->addNengLiangPer(100.0f);
        EXPECT_TRUE(stepUntil([&] { return !layer->_inJiangLi; }, kStageFrameLimit));
        engine::Services::setAutoplay(false);
        return layer->_runGold - before;
    }
};

class AutoplayBonusSeedTest : public AutoplayBonusTest, public testing::WithParamInterface<SeedCase> {};

TEST_P(AutoplayBonusSeedTest, ThePlayerGathersClearlyMoreCoinsThanAHeroLeftAlone) {
    const unsigned seed = GetParam().seed;
    const int alone = coinsOfAStage(seed, false);
    const int played = coinsOfAStage(seed, true);
    EXPECT_GT(alone, 0) << "the stage brought no coins to run through";
    EXPECT_GE(played, kAtLeastTimesAsMany * alone) << "alone " << alone << ", played " << played;
}

TEST_F(AutoplayBonusTest, ItSeesTheCoinMapsOverAStillRoadAndLooksWhereTheRunsPickupLooks) {
    game::GameLayer* layer = startRun();
    finishDashes();
    layer->addNengLiangPer(100.0f);
    ASSERT_TRUE(stepUntil([&] { return !layer->_hero->_inChongCi; }, 60 * 3));
    stepSeconds(1.0);
    const game::MissileWatch missiles;
    const game::RunSight sight = game::RunSight::look(*layer, engine::kFixedStep, missiles, kReach);
    EXPECT_TRUE(sight.bonusStage);
    EXPECT_EQ(sight.roadStep, 0.0) << "the stage's road stands still";
    EXPECT_GT(sight.scrollStep, 0.0) << "its coin maps stream by";
    EXPECT_TRUE(sight.hazards.empty() && sight.missiles.empty() && sight.eaters.empty())
        << "the frozen world behind the stage neither hurts nor feeds";
    ASSERT_FALSE(sight.coinColumns.empty());
    // Across the screen, the column the sight finds is the one the run's pickup would search.
    for (float x = 0.0f; x < 800.0f; x += 7.0f) {
        const game::BonusCoinColumn run = game::bonusCoinColumnAt(layer->_jiangLiNode, {x, 200.0f});
        const game::SightCoinColumn* seen = sight.coinColumnAt(x);
        ASSERT_EQ(run.map != nullptr, seen != nullptr) << "at x " << x;
        if (seen == nullptr) {
            continue;
        }
        int showing = 0;
        game::forEachCoin(run.coins, run.column, [&](engine::Sprite*) { return ++showing > 0; });
        EXPECT_EQ(static_cast<int>(seen->coins.size()), showing) << "at x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySeed, AutoplayBonusSeedTest, testing::ValuesIn(kSeeds),
                         [](const testing::TestParamInfo<SeedCase>& info) { return info.param.name; });

} // namespace
} // namespace gametest
