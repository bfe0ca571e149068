#pragma once
// The built-in player: once a frame it looks at the roads and obstacles ahead, tries a handful of
// ways to play the next second and a bit with the hero's own motion rules, and plays the first
// that keeps the hero alive, only by touching the jump and duck areas as a person would.

#include <vector>

#include "engine/base/Rect.h"
#include "game/actors/motion/HeroMotion.h"

namespace game {

class GameLayer;

class AutoPlayer {
  public:
    explicit AutoPlayer(GameLayer& run) : _run(run) {}
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    /// Called once a frame, after the run's update: plans, and touches for the next frame.
    void think();
    /// Lifts any finger the player holds (the player was switched off, or the run is over).
    void letGo();

    /// One way to play the coming frames: when to press the jump area (frame numbers from the
    /// next frame on, -1 for never) and whether to hold the duck area throughout.
    struct Plan {
        int jumpAt = -1;
        int doubleJumpAt = -1;
        bool duck = false;
    };
    /// How many of the coming frames the hero survives with plan, up to the horizon.
    int survivedFrames(const Plan& plan) const;
    /// Frames looked ahead: a double jump's whole arc and a little more.
    static constexpr int kHorizon = 80;

  private:
    // What can hurt the hero, in world space now; it moves with the world.
    struct Hazard {
        bool lightning;
        engine::Rect box;
        engine::Vec2 points[3];
    };
    void collectHazards();
    bool hits(const HeroMotion& hero, double shift) const;
    /// Whether a missile, flying on across the screen for `seconds` more, meets the hero.
    bool missileHits(const HeroMotion& hero, double seconds) const;
    /// The plan to follow, and whether it is to do nothing for the whole horizon.
    Plan choosePlan(bool& idle) const;
    void press(const Plan& plan);

    GameLayer& _run;
    std::vector<RoadGroup> _roads;
    std::vector<Hazard> _hazards;
    std::vector<engine::Rect> _missiles; // missiles' boxes on the run layer now; they fly left
    bool _duckDown = false;              // the player's finger holds the duck area
    int _tapDown = 0;                    // frames until the jump finger lifts; 0 when it is up
    int _nextTouchId = 0;
    bool _resting = false; // the last plan was to do nothing for the whole horizon
};

} // namespace game
