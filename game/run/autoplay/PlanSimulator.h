#pragma once
// Plays a plan forward over what the player sees, frame by frame, with the hero's own motion
// rules: the touches at a frame's start (a jump steps the motion at once, as the run does), the
// world's scroll, the frame's motion, then what the hero touches. Rocks and coins scroll with
// the world (in the bonus stage the coin maps stream over a road that stands still), missiles fly
// at the speed they were seen flying.

#include <vector>

#include "game/actors/motion/HeroMotion.h"
#include "game/run/autoplay/PlayPlan.h"
#include "game/run/autoplay/RunSight.h"

namespace game {

struct PlanOutcome {
    int lostAt = -1;         // the frame the hero is lost in, -1 when it lives through the plan
    bool canRecover = false; // lost only after it stood on a road again with its moves done:
                             // a further move from there may save it
    int standsAt = -1;       // the first frame it stands on a road after its last move
    int frames = 0;          // frames played
    double value = 0;        // what it gathered: coins, animals and seeds
    int nearMisses = 0;      // frames it passed within a hair of something that hurts
    double behindHome = 0;   // how far a wall has pushed it back by the end
    bool dashesAway = false; // it ate a rush: the dash carries it on in safety

    bool lost() const { return lostAt >= 0; }
};

// Where the plan has the hero after each frame, to notice when the run goes otherwise.
struct PlannedFrame {
    MotionPoint feet;
    HeroState state = HeroState::Running;
};

class PlanSimulator {
  public:
    /// How close to a hurting box still counts as a near miss, for a player's timing.
    static constexpr double kSafetyMargin = 4;
    /// What a coin and an animal are worth when plans are compared.
    static constexpr double kCoinValue = 1;
    static constexpr double kEaterValue = 6;
    static constexpr double kPickupValue = 10;
    // A seed is a shot at the boss, and the boss is the level.
    static constexpr double kSeedValue = 40;

    explicit PlanSimulator(const RunSight& sight);

    /// Plays the plan for `horizon` frames, and on until the hero stands on a road (at most
    /// `overtime` frames more), stopping when it is lost. Fills path with each frame's position
    /// when given.
    PlanOutcome play(const PlayPlan& plan, int horizon, int overtime,
                     std::vector<PlannedFrame>* path = nullptr) const;

  private:
    const RunSight& _sight;
};

} // namespace game
