#pragma once
// A run in the booted game: the profile chooses the mode, level, hero and car, the root layer
// switches to a run as the garage's go button makes it, and the test steps real frames and
// touches the real screen areas. For rule tests the fixture can also freeze the world and lay
// roads, obstacles and animals exactly where a case needs them.

#include <vector>

#include "engine/base/Vec2.h"
#include "game/actors/motion/MotionGeometry.h"
#include "game/support/GameFixture.h"

namespace game {
class GameLayer;
class Seater;
class Szhangai;
} // namespace game

namespace gametest {

struct RunChoice {
    int mode = 1;
    int level = 1;
    int hero = 1;
    int car = 0;
};

class RunFixture : public GameFixture {
  protected:
    void SetUp() override;

    /// Boots, chooses, switches to a new run and steps until the run layer exists.
    game::GameLayer* enterRun(const RunChoice& choice = {});
    /// enterRun, then steps until the run has started (scrolling, update, opening dash).
    game::GameLayer* startRun(const RunChoice& choice = {});
    /// The run layer shown, or null.
    game::GameLayer* run() const;

    /// Flat ground up to y 80, far enough both ways that nothing a case lays runs off it.
    static constexpr game::MotionRect kFlatGround{-500, 0, 2000, 80};
    /// startRun, past its opening dash, the world stopped, the hero standing still at (250, 80)
    /// on kFlatGround alone, nothing else in the lists.
    game::GameLayer* standingRun(const RunChoice& choice = {});

    /// Steps until the opening dash (and any rescue dash) is over and the hero stands on a road.
    void finishDashes();
    /// Stops the world's scroll and the piece replacement, and takes every obstacle and animal
    /// out of the lists, so a case can lay out its own ground and things.
    void freezeWorld();
    /// Replaces the roads of both pieces by these rectangles, given in the run layer's space.
    void layRoads(const std::vector<game::MotionRect>& roads);
    /// Puts the hero at the point with no speed, running.
    void placeHero(engine::Vec2 feet);
    /// An obstacle or animal of kind, its picture anchored at its bottom middle, at a point of
    /// the run layer's space; added to piece 1 and to the run's list.
    game::Szhangai* addRock(int kind, engine::Vec2 at);
    game::Seater* addEater(int kind, engine::Vec2 at);

    /// Fingers through the dispatcher, each followed by one frame.
    void touchDown(int id, engine::Vec2 at);
    void touchesDown(const std::vector<std::pair<int, engine::Vec2>>& touches);
    void touchMove(int id, engine::Vec2 at);
    void touchUp(int id, engine::Vec2 at);

    /// Steps frames until pred holds or the frames run out; whether it held.
    bool stepUntil(const std::function<bool()>& pred, int frameLimit);
};

} // namespace gametest
