#pragma once
// What the built-in player sees of a run at one moment, as a player sees the screen: the hero
// and how it moves, the roads of both pieces, what hurts (obstacles over the whole stretch they
// move along, missiles with the speed they fly at) and what feeds (coins, animals, pickups). All
// in the run layer's space, where the hero's motion rules work.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "game/actors/motion/HeroMotion.h"
#include "game/actors/motion/MotionGeometry.h"
#include "game/actors/motion/RoadCollision.h"

namespace engine {
class Node;
}

namespace game {

class GameLayer;
class MissileWatch;

struct SightMissile {
    MotionRect box;
    double speedX = 0;       // units a frame, negative to the left
    bool bossBullet = false; // a boss's bullet: it meets the hero's small boss-fight box
    // A bullet the boss is about to fire: it leaves after this many frames at a speed not yet
    // drawn, between speedX (the fastest) and slowestX, so it is feared over that whole spread.
    int launchIn = 0;
    double slowestX = 0;
};

struct SightCoin {
    MotionRect box;
    int index = 0; // numbers the coins of one sight, for keeping track of the ones taken
};

// The coins of one tile column, the column being where the coin test looks.
struct SightCoinColumn {
    double left = 0;
    double width = 0;
    std::vector<SightCoin> coins;
};

struct SightEater {
    MotionRect box;
    int kind = 0;
    int index = 0;
    bool rush = false; // eating it starts a dash: whatever lies ahead is flown over
    bool seed = false; // a boss fight's bullet seed: the wingman shoots when it is touched
};

struct RunSight {
    RunSight() = default;
    // The road groups point into roadStore, which a copy would not carry along.
    RunSight(const RunSight&) = delete;
    RunSight& operator=(const RunSight&) = delete;
    RunSight(RunSight&&) = default;
    RunSight& operator=(RunSight&&) = default;

    HeroMotion hero;
    double homeX = kHeroHomeX;
    bool duckHeld = false; // a finger holds the duck area
    bool dashing = false;
    bool guarded = false; // obstacles and missiles cannot hurt it for a moment
    bool inCar = false;
    double frameDt = 0;    // game time of one frame, time scale included
    double scrollStep = 0; // units what lies ahead (rocks, coins, animals) moves left each frame
    double roadStep = 0;   // units the roads move left each frame
    // The bonus stage: its road stands still, its coin maps stream by, nothing hurts, and its
    // coins are taken by the stage's own pickup.
    bool bonusStage = false;

    // The roads near the hero's path, in the order the road test meets them; each group holds
    // a span into roadStore.
    std::vector<RoadGroup> roads;
    std::vector<std::vector<MotionRect>> roadStore;
    // What hurts: boxes that scroll with the world, left to right (a lightning bolt is its three
    // points), and missiles that fly on their own.
    std::vector<MotionRect> hazards;
    std::vector<SightMissile> missiles;
    // What feeds, as it lies now.
    std::vector<SightCoinColumn> coinColumns; // left to right, none over another
    std::vector<SightEater> eaters;
    int coinCount = 0;

    /// Adds a group of roads (in a piece's space, the piece's origin at offset), after the others.
    void addRoads(std::vector<MotionRect> pieceRoads, double offsetX, double offsetY, bool feetOnly);

    /// The column of coins that a point at world x lies over, or null.
    const SightCoinColumn* coinColumnAt(double x) const {
        const auto after = std::upper_bound(coinColumns.begin(), coinColumns.end(), x,
                                            [](double at, const SightCoinColumn& c) { return at < c.left; });
        if (after == coinColumns.begin()) {
            return nullptr;
        }
        const SightCoinColumn& column = *std::prev(after);
        return x < column.left + column.width ? &column : nullptr;
    }

    // Seconds until the boss lets its next bullet go, or a negative number when none will come:
    // a player sees the boss wind up, and knows the rhythm of its attacks.
    static double bulletComingIn(const GameLayer& run);
    // Seeds of opened crates that have come to rest, where a player sees them to reach for.
    static std::vector<const engine::Node*> restingSeeds(const GameLayer& run);

    // Looks at the run. `reach` is how far right of the hero things matter.
    static RunSight look(const GameLayer& run, double frameDt, const MissileWatch& missiles, double reach);
};

// Remembers where each missile and boss bullet was a frame ago, so its speed can be seen.
class MissileWatch {
  public:
    /// Called once a frame.
    void watch(const GameLayer& run);
    /// Units the missile moved last frame, 0 for one first seen.
    double speedOf(const void* missile) const;
    /// Missiles and bullets in flight now.
    std::size_t count() const { return _seen.size(); }
    /// Those of them whose speed has been seen.
    std::size_t known() const;

  private:
    struct Seen {
        const void* missile;
        double x;
        double speedX;
    };
    std::vector<Seen> _seen;
};

} // namespace game
