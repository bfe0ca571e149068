// The built-in player on the real maps: three minutes of a classic run on ten seeds, with the
// distances it reaches, and course level 1 played to its end.

#include <gtest/gtest.h>

#include <cstdio>

#include "RunFixture.h"
#include "engine/base/Random.h"
#include "engine/host/Services.h"
#include "engine/runtime/Director.h"
#include "game/app/ManagerScene.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/screens/LJieSuan.h"

namespace gametest {
namespace {

constexpr unsigned kSeeds = 10;
// The opening maps of an endless run: six maps of four pieces, 280 metres each.
constexpr int kOpeningMetres = 6 * 280;

class AutoPlayerTest : public RunFixture {
  protected:
    void SetUp() override {
        RunFixture::SetUp();
        engine::Services::setAutoplay(true);
    }
    void TearDown() override {
        engine::Services::setAutoplay(false);
        RunFixture::TearDown();
    }
    // A run of choice on seed, played until seconds of game time have passed or it is over.
    game::GameLayer* play(const RunChoice& choice, unsigned seed, double seconds) {
        if (root() == nullptr)
            boot();
        engine::seedRandom(seed);
        profile()._nowMoshi = choice.mode;
        profile()._nowLevNum = choice.level;
        profile()._nowHeroID = choice.hero;
        root()->createGame();
        game::GameLayer* layer = run();
        const double start = engine::Director::getInstance()->getTotalGameTime();
        stepUntil(
            [&] {
                return layer->_runOver ||
                       engine::Director::getInstance()->getTotalGameTime() - start >= seconds;
            },
            static_cast<int>(seconds * 60) + 600);
        return layer;
    }
};

TEST_F(AutoPlayerTest, ClassicRunsOfThreeMinutesGetPastTheOpeningMapsMostOfTheTime) {
    int pastOpening = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        game::GameLayer* layer = play({.mode = 1}, seed, 180.0);
        std::printf("classic seed %u: %d m, %d gold%s\n", seed, layer->_runMi, layer->_runGold,
                    layer->_runOver ? ", lost" : "");
        RecordProperty("classic_seed_" + std::to_string(seed) + "_metres", layer->_runMi);
        pastOpening += layer->_runMi > kOpeningMetres ? 1 : 0;
        report(0);
    }
    EXPECT_GE(pastOpening, 7);
}

TEST_F(AutoPlayerTest, CourseLevelOneIsFinishedOnAlmostEverySeed) {
    int won = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        game::GameLayer* layer = play({.mode = 2, .level = 1}, seed, 120.0);
        stepSeconds(3.0);
        const auto* results = find<game::LJieSuan>();
        const bool finished = results != nullptr && results->isWin();
        std::printf("course level 1 seed %u: %s\n", seed, finished ? "finished" : "lost");
        won += finished ? 1 : 0;
        report(0);
        (void)layer;
    }
    EXPECT_GE(won, 8);
}

} // namespace
} // namespace gametest
