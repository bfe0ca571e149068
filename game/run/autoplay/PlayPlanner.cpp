#include "game/run/autoplay/PlayPlanner.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// When the moves of each family may come, in frames from now. Dense soon, sparse later: what
// is far off is planned again before it matters.
constexpr int kJumpFrames[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 17, 20, 24, 28, 33, 39, 46};
constexpr int kDoubleJumpDelays[] = {3, 5, 7, 9, 11, 13, 15, 17, 20, 24, 28};
constexpr int kAirJumpFrames[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 19, 22, 26, 30, 35};
constexpr int kDuckStarts[] = {0, 3, 6, 10, 15, 21};
constexpr int kDuckLengths[] = {10, 20, 32, 48};
// A further jump once landed, for plans that land in front of the next trouble.
constexpr int kFollowUpDelays[] = {0, 1, 2, 3, 5, 7, 10, 14, 19};
constexpr int kFollowUpDoubleDelays[] = {5, 9, 13, 17, 22};
constexpr int kFollowUpDuckLengths[] = {15, 30};
constexpr std::size_t kFollowedPlans = 3;
// A coin or animal this far above the hero's feet needs a double jump.
constexpr double kSingleJumpReach = 200;
constexpr double kDoubleJumpReach = 400;

// Ranking weights: one frame longer alive beats anything gathered; a near miss costs more than
// a few coins; a touch costs a little, so that doing nothing wins a tie.
constexpr double kLostPenalty = 1e6;
constexpr double kPerFrameAlive = 1000;
constexpr double kRecoverableBonus = 500;
constexpr double kNearMissCost = 30;
constexpr double kValueWeight = 5;
constexpr double kJumpCost = 2;
constexpr double kDuckCost = 1;
constexpr double kBehindHomeCost = 1;
constexpr double kSteadyBonus = 3;

struct Tried {
    PlayPlan plan;
    PlanOutcome outcome;
    double score = 0;
};

class Search {
  public:
    Search(const RunSight& sight, const PlayPlan* previous) : _sim(sight), _previous(previous) {}

    PlanOutcome tryPlan(const PlayPlan& plan) {
        Tried tried{plan, _sim.play(plan, PlayPlanner::kHorizon, PlayPlanner::kOvertime), 0};
        tried.score = PlayPlanner::score(tried.outcome, plan, _previous);
        _tried.push_back(tried);
        return _tried.back().outcome;
    }

    const Tried& best() const {
        return *std::max_element(_tried.begin(), _tried.end(),
                                 [](const Tried& a, const Tried& b) { return a.score < b.score; });
    }

    // The best few plans that are lost only after landing, best first.
    std::vector<Tried> recoverable() const {
        std::vector<Tried> found;
        for (const Tried& tried : _tried) {
            if (tried.outcome.lost() && tried.outcome.canRecover) {
                found.push_back(tried);
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const Tried& a, const Tried& b) { return a.score > b.score; });
        if (found.size() > kFollowedPlans) {
            found.resize(kFollowedPlans);
        }
        return found;
    }

    int count() const { return static_cast<int>(_tried.size()); }

  private:
    PlanSimulator _sim;
    const PlayPlan* _previous;
    std::vector<Tried> _tried;
};

bool clean(const PlanOutcome& outcome) {
    return !outcome.lost() && outcome.nearMisses == 0;
}

// Whether a coin or an animal ahead lies too high for a single jump but within a double one.
bool somethingHigh(const RunSight& sight) {
    const double low = sight.hero.position.y + kSingleJumpReach;
    const double high = sight.hero.position.y + kDoubleJumpReach;
    const double from = sight.hero.position.x;
    const double until = from + PlayPlanner::kHorizon * sight.scrollStep;
    const auto highAhead = [&](const MotionRect& box) {
        return box.y > low && box.y < high && box.right() > from && box.x < until;
    };
    for (const SightCoinColumn& column : sight.coinColumns) {
        for (const SightCoin& coin : column.coins) {
            if (highAhead(coin.box)) {
                return true;
            }
        }
    }
    for (const SightEater& eater : sight.eaters) {
        if (highAhead(eater.box)) {
            return true;
        }
    }
    return false;
}

// A plan that starts by lifting a finger left on the duck area.
PlayPlan standingUp(const RunSight& sight) {
    PlayPlan plan;
    if (sight.duckHeld) {
        plan.then(0, TouchMove::DuckUp);
    }
    return plan;
}

// A move after the frame a plan loses the hero in cannot change how that plan goes.
bool tooLate(int frame, const PlanOutcome& without) {
    return without.lost() && frame > without.lostAt;
}

// Single jumps at each frame and, where asked, a second jump in the air after each. A second jump
// is only worth trying after a single jump that gets into trouble, or for what lies high.
void tryGroundJumps(Search& search, const RunSight& sight, const PlanOutcome& waiting, bool forHighThings) {
    for (int first : kJumpFrames) {
        if (tooLate(first, waiting)) {
            break;
        }
        const PlayPlan single = PlayPlan(standingUp(sight)).then(first, TouchMove::Jump);
        const PlanOutcome once = search.tryPlan(single);
        if (clean(once) && !forHighThings) {
            continue;
        }
        for (int delay : kDoubleJumpDelays) {
            if (tooLate(first + delay, once)) {
                break;
            }
            search.tryPlan(PlayPlan(single).then(first + delay, TouchMove::Jump));
        }
    }
}

void tryDucks(Search& search, const RunSight& sight, const PlanOutcome& waiting) {
    if (sight.hazards.empty() && sight.missiles.empty()) {
        return;
    }
    for (int length : kDuckLengths) {
        if (sight.duckHeld) {
            search.tryPlan(PlayPlan().then(length, TouchMove::DuckUp));
            continue;
        }
        for (int start : kDuckStarts) {
            if (tooLate(start, waiting)) {
                break;
            }
            search.tryPlan(
                PlayPlan().then(start, TouchMove::DuckDown).then(start + length, TouchMove::DuckUp));
        }
    }
}

void tryAirJumps(Search& search, const RunSight& sight, const PlanOutcome& waiting) {
    for (int frame : kAirJumpFrames) {
        if (tooLate(frame, waiting)) {
            break;
        }
        search.tryPlan(PlayPlan(standingUp(sight)).then(frame, TouchMove::Jump));
    }
}

// For plans lost some frames after they land: the same plan with one more jump, double jump or
// duck from the landing on.
void tryFollowUps(Search& search, const Tried& base) {
    const int from = base.outcome.standsAt;
    const int until = base.outcome.lostAt;
    for (int delay : kFollowUpDelays) {
        const int at = from + delay;
        if (at >= until) {
            break;
        }
        search.tryPlan(PlayPlan(base.plan).then(at, TouchMove::Jump));
        for (int second : kFollowUpDoubleDelays) {
            search.tryPlan(PlayPlan(base.plan).then(at, TouchMove::Jump).then(at + second, TouchMove::Jump));
        }
        for (int length : kFollowUpDuckLengths) {
            search.tryPlan(
                PlayPlan(base.plan).then(at, TouchMove::DuckDown).then(at + length, TouchMove::DuckUp));
        }
    }
}

} // namespace

double PlayPlanner::score(const PlanOutcome& outcome, const PlayPlan& plan, const PlayPlan* previous) {
    double s = 0;
    if (outcome.lost()) {
        s -= kLostPenalty;
        s += outcome.lostAt * kPerFrameAlive;
        s += outcome.canRecover ? kRecoverableBonus : 0;
    }
    s -= outcome.nearMisses * kNearMissCost;
    s += outcome.value * kValueWeight;
    const int jumps = plan.jumps();
    s -= jumps * kJumpCost + (plan.count - jumps) * kDuckCost;
    s -= outcome.behindHome * kBehindHomeCost;
    if (previous != nullptr) {
        const int was = previous->firstJump();
        const int now = plan.firstJump();
        if ((was < 0 && now < 0) || (was >= 0 && now >= 0 && std::abs(was - now) <= 1)) {
            s += kSteadyBonus;
        }
    }
    return s;
}

PlanChoice PlayPlanner::choose(const RunSight& sight, const PlayPlan* previous) const {
    PlanChoice choice;
    if (sight.dashing) {
        return choice;
    }
    Search search(sight, previous);
    const PlanOutcome waiting = search.tryPlan(standingUp(sight));
    switch (sight.hero.state) {
    case HeroState::Running:
    case HeroState::Ducking:
        // In the bonus stage nothing hurts, and a double jump may gather more than a single one.
        tryGroundJumps(search, sight, waiting, sight.bonusStage || somethingHigh(sight));
        tryDucks(search, sight, waiting);
        break;
    case HeroState::Jumping:
        tryAirJumps(search, sight, waiting);
        break;
    case HeroState::DoubleJumping:
        break;
    }
    if (!clean(search.best().outcome)) {
        for (const Tried& base : search.recoverable()) {
            tryFollowUps(search, base);
        }
    }
    const Tried& best = search.best();
    choice.plan = best.plan;
    choice.plansTried = search.count();
    PlanSimulator(sight).play(best.plan, kHorizon, kOvertime, &choice.path);
    choice.outcome = best.outcome;
    return choice;
}

} // namespace game
