#pragma once
// Chooses what the built-in player does next: it lays out the plans a player could follow from
// here (wait, jump now or a little later, jump again in the air, duck under something, and a
// further jump once landed), plays each forward with the hero's own motion rules and keeps the
// safest one that also gathers most. The run's specials join as further families of plans.

#include <vector>

#include "game/run/autoplay/PlanSimulator.h"
#include "game/run/autoplay/PlayPlan.h"
#include "game/run/autoplay/RunSight.h"

namespace game {

struct PlanChoice {
    PlayPlan plan;
    PlanOutcome outcome;
    std::vector<PlannedFrame> path; // where the plan has the hero after each frame
    int plansTried = 0;
};

class PlayPlanner {
  public:
    /// Frames looked ahead: about 390 units of road at the run's normal speed, more than a
    /// double jump covers.
    static constexpr int kHorizon = 44;
    /// Frames a plan may run on past the horizon to bring the hero down on a road.
    static constexpr int kOvertime = 60;

    /// The plan to follow from the moment seen; `previous` is the plan followed so far (one frame
    /// on), so that equal choices do not flicker between two timings.
    PlanChoice choose(const RunSight& sight, const PlayPlan* previous) const;

    /// How a plan ranks: life first, then safety, then what it gathers, then fewer touches.
    static double score(const PlanOutcome& outcome, const PlayPlan& plan, const PlayPlan* previous);
};

} // namespace game
