// The built-in player's planning on laid-out sights: the hero on a road at its home, the world
// scrolling at the run's speed, and one piece of trouble or reward ahead. Each row says what a
// good player must do there; the plan chosen is played forward with the hero's motion rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/runtime/FixedStep.h"
#include "game/run/autoplay/PlanSimulator.h"
#include "game/run/autoplay/PlayPlanner.h"
#include "game/run/autoplay/RunSight.h"

namespace gametest {
namespace {

using game::MotionRect;
using game::TouchMove;

constexpr double kGroundTop = 80;
constexpr double kHome = 250;

struct Coin {
    double x;
    double y;
};

struct PlanCase {
    const char* name;
    std::vector<MotionRect> roads;
    std::vector<MotionRect> hazards;
    std::vector<game::SightMissile> missiles;
    std::vector<Coin> coins;
    int leastJumps; // the fewest jumps that get through
    int mostJumps;
    bool ducks;   // only ducking gets through
    bool gathers; // something worth having is within reach
};

std::ostream& operator<<(std::ostream& out, const PlanCase& c) {
    return out << c.name;
}

// A road from x to x + w with its top at kGroundTop.
MotionRect road(double x, double w) {
    return {x, 0, w, kGroundTop};
}

// Something that hurts, standing on the road or hanging over it.
MotionRect hazard(double x, double above, double height) {
    return {x, kGroundTop + above, 6, height};
}

std::vector<MotionRect> hangingRow(double from, double to) {
    std::vector<MotionRect> row;
    for (double x = from; x < to; x += 30) {
        row.push_back(hazard(x, 46, 60));
    }
    return row;
}

game::RunSight sightOf(const PlanCase& c) {
    game::RunSight sight;
    sight.hero = {{kHome, kGroundTop}, {0, 0}, game::HeroState::Running};
    sight.homeX = kHome;
    sight.frameDt = engine::kFixedStep;
    sight.scrollStep = game::kWorldScrollSpeed * sight.frameDt;
    sight.roadStep = sight.scrollStep;
    sight.addRoads(c.roads, 0, 0, false);
    sight.hazards = c.hazards;
    sight.missiles = c.missiles;
    // Columns side by side across the road, as the two pieces lay them; in each the coins from
    // the top row down.
    for (double left = -200; left < 1800; left += 40) {
        game::SightCoinColumn column{left, 40, {}};
        for (const Coin& coin : c.coins) {
            if (coin.x >= left && coin.x < left + 40) {
                column.coins.push_back({{left, coin.y, 40, 40}, sight.coinCount++});
            }
        }
        std::sort(column.coins.begin(), column.coins.end(),
                  [](const game::SightCoin& a, const game::SightCoin& b) { return a.box.y > b.box.y; });
        sight.coinColumns.push_back(std::move(column));
    }
    return sight;
}

const PlanCase kPlanCases[] = {
    {"AnOpenRoadNeedsNothing", {road(-200, 2000)}, {}, {}, {}, 0, 0, false, false},
    {"AGapOfOneJump", {road(-200, 600), road(550, 1500)}, {}, {}, {}, 1, 1, false, false},
    {"AGapOfADoubleJump", {road(-200, 600), road(700, 1500)}, {}, {}, {}, 2, 2, false, false},
    // The second gap lies beyond the look-ahead: it is planned for once the hero has landed.
    {"TwoGapsInARow", {road(-200, 600), road(560, 200), road(920, 1500)}, {}, {}, {}, 1, 4, false, false},
    {"AStepUp", {road(-200, 650), {450, 0, 1000, kGroundTop + 100}}, {}, {}, {}, 1, 2, false, false},
    {"ACrateOnTheRoad", {road(-200, 2000)}, {hazard(450, 0, 30)}, {}, {}, 1, 2, false, false},
    {"ARowOfIciclesToDuckUnder", {road(-200, 2000)}, hangingRow(380, 700), {}, {}, 0, 0, true, false},
    {"AMissileAtRunningHeight",
     {road(-200, 2000)},
     {},
     {{{600, kGroundTop + 10, 60, 25}, -700 * engine::kFixedStep}},
     {},
     1,
     2,
     false,
     false},
    {"CoinsOverTheRoad", {road(-200, 2000)}, {}, {}, {{420, 230}, {460, 250}}, 1, 2, false, true},
    {"CoinsOnlyADoubleJumpReaches", {road(-200, 2000)}, {}, {}, {{440, 360}}, 2, 2, false, true},
};

class PlannerTest : public testing::TestWithParam<PlanCase> {};

TEST_P(PlannerTest, ThePlanChosenGetsThroughAndTakesWhatIsWithinReach) {
    const PlanCase& c = GetParam();
    const game::RunSight sight = sightOf(c);
    const game::PlanChoice choice = game::PlayPlanner().choose(sight, nullptr);

    EXPECT_FALSE(choice.outcome.lost()) << "lost at frame " << choice.outcome.lostAt;
    EXPECT_EQ(choice.outcome.nearMisses, 0);
    EXPECT_GE(choice.plan.jumps(), c.leastJumps);
    EXPECT_LE(choice.plan.jumps(), c.mostJumps);
    bool ducks = false;
    for (int i = 0; i < choice.plan.count; ++i) {
        ducks = ducks || choice.plan.moves[static_cast<std::size_t>(i)].move == TouchMove::DuckDown;
    }
    if (c.ducks) {
        EXPECT_TRUE(ducks);
    }
    EXPECT_EQ(choice.outcome.value > 0, c.gathers);
    EXPECT_EQ(choice.path.size(), static_cast<std::size_t>(choice.outcome.frames));
}

INSTANTIATE_TEST_SUITE_P(EveryRow, PlannerTest, testing::ValuesIn(kPlanCases),
                         [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

TEST(PlannerTest, AFingerLeftOnTheDuckPadIsLiftedWhenNothingIsToBeDucked) {
    const PlanCase open{"", {road(-200, 2000)}, {}, {}, {}, 0, 0, false, false};
    game::RunSight sight = sightOf(open);
    sight.duckHeld = true;
    sight.hero.state = game::HeroState::Ducking;
    const game::PlanChoice choice = game::PlayPlanner().choose(sight, nullptr);
    ASSERT_EQ(choice.plan.count, 1);
    EXPECT_EQ(choice.plan.moves[0].move, TouchMove::DuckUp);
    EXPECT_EQ(choice.plan.moves[0].frame, 0);
}

TEST(PlannerTest, NothingIsPlannedWhileTheHeroDashes) {
    const PlanCase gap{"", {road(-200, 600), road(700, 1500)}, {}, {}, {}, 0, 0, false, false};
    game::RunSight sight = sightOf(gap);
    sight.dashing = true;
    const game::PlanChoice choice = game::PlayPlanner().choose(sight, nullptr);
    EXPECT_EQ(choice.plan.count, 0);
    EXPECT_EQ(choice.plansTried, 0);
}

TEST(PlannerTest, InTheAirAfterAJumpOnlyTheSecondJumpIsLeftAndItIsTimedToReachTheRoad) {
    const PlanCase gap{"", {road(-200, 300), road(560, 1500)}, {}, {}, {}, 0, 0, false, false};
    game::RunSight sight = sightOf(gap);
    sight.hero = {{kHome, 150}, {0, 400}, game::HeroState::Jumping};
    const game::PlanChoice choice = game::PlayPlanner().choose(sight, nullptr);
    EXPECT_FALSE(choice.outcome.lost());
    EXPECT_EQ(choice.plan.jumps(), 1);
}

// A plan that does nothing and one that jumps at once are played frame by frame with the hero's
// own rules: a hero left alone falls into the gap, one that jumps lands beyond it.
TEST(PlanSimulatorTest, AJumpClearsAGapThatWaitingFallsInto) {
    const PlanCase gap{"", {road(-200, 500), road(450, 1500)}, {}, {}, {}, 0, 0, false, false};
    const game::RunSight sight = sightOf(gap);
    const game::PlanSimulator simulator(sight);
    const game::PlanOutcome waiting = simulator.play(game::PlayPlan(), 60, 0);
    EXPECT_TRUE(waiting.lost());
    const game::PlanOutcome jumping = simulator.play(game::PlayPlan().then(0, TouchMove::Jump), 60, 0);
    EXPECT_FALSE(jumping.lost());
    EXPECT_GT(jumping.standsAt, 30) << "a single jump is in the air a little over half a second";
    EXPECT_LT(jumping.standsAt, 40);
}

TEST(PlanSimulatorTest, ACoinRunThroughCountsOnceAndOneOutOfReachNotAtAll) {
    PlanCase coins{"", {road(-200, 2000)}, {}, {}, {{300, 100}, {340, 400}}, 0, 0, false, false};
    const game::RunSight sight = sightOf(coins);
    const game::PlanOutcome outcome = game::PlanSimulator(sight).play(game::PlayPlan(), 30, 0);
    EXPECT_DOUBLE_EQ(outcome.value, game::PlanSimulator::kCoinValue);
}

} // namespace
} // namespace gametest
