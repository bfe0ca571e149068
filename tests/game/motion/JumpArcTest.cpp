// How high and how long the hero flies: the rise and the time in the air that level design and
// the map validator build on, and the fall cap that keeps the hero from passing through roads.
#include "MotionTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using game::HeroState;
using game::RoadContact;
using namespace motiontest;

struct Flight {
    double rise = 0;
    int steps = 0;
};

// Jumps from the ground and steps until the hero stands again; a second press on `secondPress`.
Flight fly(double dt, bool jumpStep, int secondPress = 0) {
    const Piece ground = flatGround();
    game::HeroMotion hero = heroAt(250, kGroundTop, HeroState::Running);
    Flight flight;
    game::pressJump(hero);
    if (jumpStep)
        step(hero, ground, game::kJumpStepTime);
    for (int s = 1; s < 100000; ++s) {
        if (s == secondPress) {
            game::pressJump(hero);
            if (jumpStep)
                step(hero, ground, game::kJumpStepTime);
        }
        const RoadContact contact = step(hero, ground, dt);
        flight.rise = std::max(flight.rise, hero.position.y - kGroundTop);
        flight.steps = s;
        if (contact == RoadContact::Standing)
            break;
    }
    return flight;
}

TEST(JumpArc, InFineStepsAJumpRises156UnitsAndStays0625SecondsInTheAir) {
    // 1000 up against 3200 down: 1000^2 / (2 x 3200) = 156.25 units, 2 x 1000 / 3200 = 0.625 s.
    const double dt = 1.0 / 6000.0;
    const Flight flight = fly(dt, false);
    EXPECT_NEAR(flight.rise, 156.25, 0.5);
    EXPECT_NEAR(flight.steps * dt, 0.625, 0.002);
}

TEST(JumpArc, AtSixtyFramesASecondTheJumpsReachWhatTheMapsAreDesignedFor) {
    // The extra 0.05 s step of each press and the frame steps take a little off the ideal arc.
    struct Row {
        const char* name;
        int secondPress; // frame of the double jump's press, 0 for none
        int rise;
        int frames;
    };
    const Row rows[] = {
        {"single jump", 0, 145, 34},
        {"double jump pressed at frame 10", 10, 273, 51},
        {"double jump pressed at the apex", 16, 291, 59},
        {"double jump pressed at frame 19", 19, 287, 61},
        {"double jump pressed at frame 30", 30, 207, 67},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Flight flight = fly(kFrame, true, row.secondPress);
        EXPECT_NEAR(flight.rise, row.rise, 1.0);
        EXPECT_NEAR(flight.steps, row.frames, 1);
    }
}

TEST(JumpArc, AFallMovesAtMost15UnitsAFrame) {
    struct Row {
        const char* name;
        double vy;
        double dt;
        double drop;
    };
    const Row rows[] = {
        {"a slow fall moves by its speed", -600, kFrame, (600 + 3200 * kFrame) * kFrame},
        {"a fast fall is capped", -2000, kFrame, 15},
        {"a fall just over the cap is capped", -900, kFrame, 15},
        {"a long frame is capped", 0, 0.1, 15},
        {"a rise is not capped", 1000, kFrame, -(1000 - 3200 * kFrame) * kFrame},
    };
    const Piece nothing{{}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game::HeroMotion hero = heroAt(250, 400, HeroState::Jumping, row.vy);
        step(hero, nothing, row.dt);
        EXPECT_NEAR(400 - hero.position.y, row.drop, 1e-9);
        EXPECT_NEAR(hero.velocity.y, row.vy - 3200 * row.dt, 1e-9) << "the speed itself is not capped";
    }
}

TEST(JumpArc, AFrameLongerThanATenthOfASecondIsSteppedAsATenth) {
    const Piece nothing{{}};
    game::HeroMotion stalled = heroAt(250, 400, HeroState::Jumping, 1000);
    game::HeroMotion tenth = stalled;
    step(stalled, nothing, 0.5);
    step(tenth, nothing, 0.1);
    EXPECT_DOUBLE_EQ(stalled.velocity.y, tenth.velocity.y);
    EXPECT_DOUBLE_EQ(stalled.position.y, tenth.position.y);
}

} // namespace
