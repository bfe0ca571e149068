/*
 * Plays a plan of touches forward against a snapshot of the run and scores what becomes of the
 * hero, without touching the real run. PlanSimulator::play makes a fresh Playthrough per call and
 * steps it frame by frame; each step moves the hero, tests what hurts and then gathers what is in
 * reach. The snapshot stays unchanged: scroll totals say how far the world has moved since it was
 * taken, and bit sets remember what this play-through has already collected. Results build up in
 * the PlanOutcome that the caller gets back.
 */
#include "game/run/autoplay/PlanSimulator.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/actors/motion/HeroBoxes.h"
#include "game/run/BonusCoins.h"

namespace game {
namespace {

// Right after a hit or a dash nothing hurts for a while; how long is not shown, so only the
// first few frames are trusted to it.
constexpr int kTrustedGuardFrames = 6;
// The limits below size fixed storage, so a play-through needs no allocation for it. Road groups
// past the fourth are left out of the motion, and coins or eaters whose index reaches the limit
// are never gathered.
constexpr int kMostGroups = 4;
constexpr int kMostCoins = 64 * 16;
constexpr int kMostEaters = 64;
constexpr int kPickupKinds = 23;

MotionRect shifted(const MotionRect& box, double dx) {
    return {box.x + dx, box.y, box.w, box.h};
}

MotionRect grown(const MotionRect& box, double by) {
    return {box.x - by, box.y - by, box.w + 2 * by, box.h + 2 * by};
}

// NearMiss means the hero's box met only the margin around a hazard; it is counted in the outcome
// but does not end the play-through.
enum class Touched { Nothing, NearMiss, Hurt };

// One play-through: the hero, the finger on the duck area, how far the world has moved, and
// what has been taken so far.
class Playthrough {
  public:
    // What is gathered after frame `countUntil` does not count, so that plans played for
    // different lengths compare fairly.
    Playthrough(const RunSight& sight, PlanOutcome& outcome, int countUntil)
        : _sight(sight), _out(outcome), _countUntil(countUntil), _hero(sight.hero),
          _duckHeld(sight.duckHeld) {}

    const HeroMotion& hero() const { return _hero; }
    bool standing() const { return _standing; }

    // One frame with the moves that start it; false once the hero is lost.
    bool frame(int k, const PlayPlan& plan) {
        // Moves of the same frame are applied in the order they stand in the plan.
        for (int i = 0; i < plan.count; ++i) {
            const PlanMove& move = plan.moves[static_cast<std::size_t>(i)];
            if (move.frame != k) {
                continue;
            }
            if (move.move == TouchMove::DuckDown) {
                _duckHeld = true;
            } else if (move.move == TouchMove::DuckUp) {
                // A jump that takes effect runs a motion step of its own, before the world scrolls
                // and before the frame's normal step. Hazards and pickups are therefore tested
                // twice in such a frame, and it can add two near misses.
                _duckHeld = false;
            } else if (pressJump(_hero) != JumpKind::None && !motion(k, kJumpStepTime)) {
                return false;
            }
        }
        // The world and the road have separate steps, so their totals are kept apart: _scroll
        // places hazards and pickups, _roadScroll the road groups.
        _scroll += _sight.scrollStep;
        _roadScroll += _sight.roadStep;
        return motion(k, _sight.frameDt);
    }

  private:
    // One step of the run's update: the motion, then what the hero touches.
    bool motion(int k, double dt) {
        // The groups are copied and shifted left by the road travelled so far, since the motion
        // rules expect them where they are now and the snapshot must stay as it was seen.
        std::array<RoadGroup, kMostGroups> groups{};
        const std::size_t count = std::min<std::size_t>(_sight.roads.size(), kMostGroups);
        for (std::size_t g = 0; g < count; ++g) {
            groups[g] = _sight.roads[g];
            groups[g].offsetX -= _roadScroll;
        }
        const MotionStep step = stepHeroMotion(_hero, dt, std::span<const RoadGroup>(groups.data(), count),
                                               _duckHeld, _sight.homeX);
        _hero = step.hero;
        // Touching the road is not enough: the state must also be one that onItsFeet accepts.
        _standing = step.contact == RoadContact::Standing && onItsFeet(_hero.state);
        if (outOfPlay(_hero.position)) {
            return false;
        }
        const Touched touched = hazards(k);
        if (touched == Touched::Hurt) {
            return false;
        }
        _out.nearMisses += touched == Touched::NearMiss ? 1 : 0;
        // Later pickups are worth 0 but are still marked as taken, and a rush eater still sets
        // dashesAway.
        const double worth = k < _countUntil ? 1.0 : 0.0;
        gatherCoin(worth);
        gatherEater(worth);
        gatherSeed(worth);
        return true;
    }

    Touched hazards(int k) const {
        // Frames 0 to 5 of a guarded hero skip the near-miss test as well.
        if (_sight.guarded && k < kTrustedGuardFrames) {
            return Touched::Nothing;
        }
        const bool ducking = _hero.state == HeroState::Ducking;
        Touched worst = Touched::Nothing;
        const MotionRect rockBox = obstacleBox(_hero.position, ducking, _sight.inCar);
        for (const MotionRect& hazard : _sight.hazards) {
            const MotionRect at = shifted(hazard, -_scroll);
            // This stop relies on the hazards being sorted by their left edge. The margin is part
            // of the comparison because a hazard just beyond the box can still be a near miss.
            if (at.x > rockBox.right() + PlanSimulator::kSafetyMargin) {
                break; // the rest lie further right
            }
            if (overlapOf(at, rockBox)) {
                return Touched::Hurt;
            }
            // The scan goes on after a near miss, as a later hazard may still hurt.
            if (overlapOf(grown(at, PlanSimulator::kSafetyMargin), rockBox)) {
                worst = Touched::NearMiss;
            }
        }
        if (_sight.missiles.empty()) {
            return worst;
        }
        const MotionRect missileBoxNow = missileBox(_hero.position, ducking);
        const MotionRect bulletBoxNow = bossFightBox(_hero.position, ducking);
        for (const SightMissile& missile : _sight.missiles) {
            // The missiles seen have already flown this frame; each frame ahead they fly again.
            MotionRect at = shifted(missile.box, missile.speedX * (k + 1));
            if (missile.launchIn > 0) {
                // A missile not yet launched is skipped until its frame comes: with launchIn 3,
                // frames 0 and 1 pass and frame 2 gives flown 0.
                const int flown = k + 1 - missile.launchIn;
                if (flown < 0) {
                    continue;
                }
                // Its fastest leading edge and its slowest trailing one, a frame early for safety.
                at = missile.box;
                // The box stretches to cover the whole range of possible speeds. With speedX -12,
                // slowestX -8 and flown 4, the left edge moves 60 left and the width grows by 20,
                // so the right edge moves only 40.
                at.x += missile.speedX * (flown + 1);
                at.w += (missile.slowestX - missile.speedX) * (flown + 1);
            }
            // Boss bullets are judged against a different hero box from other missiles.
            const MotionRect& hit = missile.bossBullet ? bulletBoxNow : missileBoxNow;
            if (overlapOf(at, hit)) {
                return Touched::Hurt;
            }
            if (overlapOf(grown(at, PlanSimulator::kSafetyMargin), hit)) {
                worst = Touched::NearMiss;
            }
        }
        return worst;
    }

    // At most one coin a frame, from the column under the pickup point, top row first.
    void gatherCoin(double worth) {
        if (_sight.coinColumns.empty()) {
            return;
        }
        const bool ducking = _hero.state == HeroState::Ducking;
        const MotionPoint point = coinPickupPoint(_hero.position);
        const double x = point.x + _scroll; // where the point lies in the world as it was seen
        // The hero's box is moved into the snapshot's coordinates, which saves shifting the coins
        // one by one.
        const MotionRect box = _sight.bonusStage ? bonusCoinBox({x, point.y}, ducking)
                                                 : coinBox({x, point.y}, ducking, _sight.inCar);
        const SightCoinColumn* column = _sight.coinColumnAt(x);
        if (column == nullptr) {
            return;
        }
        for (const SightCoin& coin : column->coins) {
            if (coin.index >= kMostCoins || taken(_coins, coin.index) || !overlapOf(coin.box, box)) {
                continue;
            }
            take(_coins, coin.index);
            _out.value += worth * PlanSimulator::kCoinValue;
            return;
        }
    }

    void gatherEater(double worth) {
        if (_sight.eaters.empty()) {
            return;
        }
        const bool ducking = _hero.state == HeroState::Ducking;
        const MotionRect box = shifted(animalBox(_hero.position, ducking, _sight.inCar), _scroll);
        for (const SightEater& eater : _sight.eaters) {
            // An index of 64 or more gets bit 0 and is skipped below; shifting a 64-bit value that
            // far would be undefined.
            const std::uint64_t bit = eater.index < kMostEaters ? std::uint64_t{1} << eater.index : 0;
            if (eater.seed || bit == 0 || (_eaters & bit) != 0 || !overlapOf(eater.box, box)) {
                continue;
            }
            _eaters |= bit;
            _out.value += worth * (eater.kind >= kPickupKinds ? PlanSimulator::kPickupValue
                                                              : PlanSimulator::kEaterValue);
            // Set whatever the worth, because the dash changes the flight even when its value no
            // longer counts.
            _out.dashesAway = _out.dashesAway || eater.rush;
            return;
        }
    }

    // Seeds are picked by their own test, one a frame, with the boss fight's box.
    void gatherSeed(double worth) {
        const bool ducking = _hero.state == HeroState::Ducking;
        const MotionRect box = shifted(bossFightBox(_hero.position, ducking), _scroll);
        for (const SightEater& eater : _sight.eaters) {
            // Seeds share the _eaters bits with gatherEater; the seed flag decides which of the
            // two functions handles an entry.
            const std::uint64_t bit = eater.index < kMostEaters ? std::uint64_t{1} << eater.index : 0;
            if (!eater.seed || bit == 0 || (_eaters & bit) != 0 || !overlapOf(eater.box, box)) {
                continue;
            }
            _eaters |= bit;
            _out.value += worth * PlanSimulator::kSeedValue;
            return;
        }
    }

    static bool taken(const std::array<std::uint64_t, kMostCoins / 64>& bits, int index) {
        // Index 130 is bit 2 of word 2. The shift binds tighter than the mask, so the wanted bit
        // is brought down first.
        return (bits[static_cast<std::size_t>(index / 64)] >> (index % 64) & 1) != 0;
    }
    static void take(std::array<std::uint64_t, kMostCoins / 64>& bits, int index) {
        bits[static_cast<std::size_t>(index / 64)] |= std::uint64_t{1} << (index % 64);
    }

    // Both references are only borrowed, so the snapshot and the outcome must outlive the
    // play-through.
    const RunSight& _sight;
    PlanOutcome& _out;
    int _countUntil;
    HeroMotion _hero;
    bool _duckHeld;
    bool _standing = false;
    double _scroll = 0;
    double _roadScroll = 0;
    std::array<std::uint64_t, kMostCoins / 64> _coins{};
    std::uint64_t _eaters = 0;
};

} // namespace

PlanSimulator::PlanSimulator(const RunSight& sight) : _sight(sight) {}

// A path that is passed in is appended to, not cleared; its entry for frame k holds the hero after
// that frame, including the frame in which it is lost.
PlanOutcome PlanSimulator::play(const PlayPlan& plan, int horizon, int overtime,
                                std::vector<PlannedFrame>* path) const {
    PlanOutcome out;
    Playthrough through(_sight, out, horizon);
    const int movesDone = plan.lastFrame();
    // The upper limit: with horizon 40, a last move at frame 44 and overtime 20, at most 65 frames
    // are played.
    const int last = std::max(horizon, movesDone + 1) + overtime;
    for (int k = 0; k < last; ++k) {
        const bool alive = through.frame(k, plan);
        out.frames = k + 1;
        if (path != nullptr) {
            path->push_back({through.hero().position, through.hero().state});
        }
        if (!alive) {
            out.lostAt = k;
            // The hero had stood on the road after its last move and before the loss, so there was
            // a moment from which a further move could start.
            out.canRecover = out.standsAt >= 0 && out.standsAt < k;
            break;
        }
        // Only frames after the last move count here, and the first such frame is kept.
        if (through.standing() && k > movesDone && out.standsAt < 0) {
            out.standsAt = k;
        }
        // The rest of the plan says nothing once a rush eater is taken, so the play-through stops
        // there.
        if (out.dashesAway) {
            break;
        }
        // Overtime is spent only while the hero is not standing: once the horizon and the last
        // move are behind it, the first frame on its feet ends the play.
        if (k + 1 >= horizon && k >= movesDone && through.standing()) {
            break;
        }
    }
    // A hero at or right of its home x gives 0; only lagging behind is measured.
    out.behindHome = std::max(0.0, _sight.homeX - through.hero().position.x);
    return out;
}

} // namespace game
