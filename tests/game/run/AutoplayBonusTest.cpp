// The built-in player in the bonus stage: nothing there can hurt the hero, so it only gathers,
// jumping and jumping again for the coins of the coin maps that stream by.

#include <gtest/gtest.h>

#include <ostream>

#include "RunFixture.h"
#include "engine/base/Random.h"
#include "engine/host/Services.h"
#include "engine/runtime/Director.h"
#include "game/app/ManagerScene.h"
#include "game/run/GameLayer.h"

namespace gametest {
namespace {

// A hero left alone takes only the coins it runs through; the player should take half as many
// again at the very least.
constexpr double kAtLeastTimesAsMany = 1.5;
constexpr int kStageFrameLimit = 60 * 14;

struct SeedCase {
    const char* name;
    unsigned seed;
};

std::ostream& operator<<(std::ostream& out, const SeedCase& c) {
    return out << c.name;
}

const SeedCase kSeeds[] = {{"SeedOne", 1}, {"SeedSeven", 7}, {"SeedTwentyNine", 29}};

class AutoplayBonusTest : public RunFixture, public testing::WithParamInterface<SeedCase> {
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

TEST_P(AutoplayBonusTest, ThePlayerGathersClearlyMoreCoinsThanAHeroLeftAlone) {
    const unsigned seed = GetParam().seed;
    const int alone = coinsOfAStage(seed, false);
    const int played = coinsOfAStage(seed, true);
    EXPECT_GT(alone, 0) << "the stage brought no coins to run through";
    EXPECT_GE(played, kAtLeastTimesAsMany * alone) << "alone " << alone << ", played " << played;
}

INSTANTIATE_TEST_SUITE_P(EverySeed, AutoplayBonusTest, testing::ValuesIn(kSeeds),
                         [](const testing::TestParamInfo<SeedCase>& info) { return info.param.name; });

} // namespace
} // namespace gametest
