#pragma once
// The built-in player: while the host's autoplay switch is on (--autoplay, or "autoplay on" in a
// script) it watches the run after every frame, plans what to do with the hero's own motion rules
// and plays by touching the jump and duck areas, as a person would. It never changes the hero or
// the run itself. It lives in the run layer, after the run's own update, and pauses with it.

#include <cstddef>
#include <vector>

#include "engine/scene/Node.h"
#include "game/run/autoplay/PlanSimulator.h"
#include "game/run/autoplay/PlayPlan.h"
#include "game/run/autoplay/PlayPlanner.h"
#include "game/run/autoplay/RunSight.h"
#include "game/run/autoplay/TouchHand.h"

namespace game {

class GameLayer;

class AutoPlayer : public engine::Node {
  public:
    /// A player for the run (its parent to be); it looks from the next frame on.
    static AutoPlayer* create(GameLayer* run);
    void update(float dt) override;

    /// Plans made so far, for measuring what the player costs.
    long plansMade() const { return _plansMade; }

  private:
    bool needsNewPlan(float dt) const;
    void plan(float dt);
    void forgetPlan();
    // Taps the rocket or dash button when the profile holds one and it helps: a volley when the
    // plan cannot get past the obstacles ahead or a boss is to be hurt, a dash when nothing else
    // saves the hero.
    void useSpecials();

    GameLayer* _run = nullptr; // the parent: it outlives the player
    TouchHand _hand;
    PlayPlanner _planner;
    MissileWatch _missiles;
    PlayPlan _plan;                   // what the fingers do from the next frame on
    std::vector<PlannedFrame> _path;  // where the plan has the hero after each frame
    std::size_t _step = 0;            // frames followed since the plan was made
    bool _planned = false;            // _plan and _path hold a plan
    bool _planIsClean = false;        // it neither loses the hero nor grazes anything
    bool _planLoses = false;          // even the best plan loses the hero
    bool _playing = false;            // the switch was on last frame
    float _plannedDt = 0.0f;          // the frame time the plan was made for
    int _plannedPieces = 0;           // pieces built when it was made
    std::size_t _plannedMissiles = 0; // missiles and bullets in flight when it was made
    std::size_t _plannedSpeeds = 0;   // of those, the ones whose speed was seen
    std::size_t _plannedSeeds = 0;    // seeds at rest when it was made
    bool _plannedBullet = false;      // the boss was winding up an attack
    long _plansMade = 0;
};

} // namespace game
