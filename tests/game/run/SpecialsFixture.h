#pragma once
// A run whose hero stands on flat ground with the world held still, for the rockets, the
// dash, the magnet, the missiles and the car: the buttons are pressed where a player presses
// them, and the effects are found on the run layer by the picture they show.

#include <string>
#include <vector>

#include "RunFixture.h"

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

namespace gametest {

class SpecialsFixture : public RunFixture {
  protected:
    /// The ground the hero stands on: up to y 80, from far left to x 350, so that no falling
    /// rocket meets it before the end of its fall.
    static constexpr game::MotionRect kGround{-500, 0, 850, 80};

    /// A started run past its opening dash, the world stopped at a whole-unit scroll, the
    /// hero standing at (250, 80) on kGround alone, nothing else in the lists.
    game::GameLayer* standingRun(const RunChoice& choice = {});

    /// The rocket and dash buttons, as a player taps them.
    void pressRocket();
    void pressDash();

    /// The run layer's direct children that are sprites showing the sheet frame / the picture file.
    std::vector<engine::Sprite*> showingFrame(const std::string& frame) const;
    std::vector<engine::Sprite*> showingFrame(const engine::SpriteFrame* frame) const;
    std::vector<engine::Sprite*> showingPicture(const std::string& path) const;

    /// Game time so far (each frame's step times the time scale).
    static double gameTime();
    /// How often the named sound effect has been played.
    int played(const std::string& path) const;
};

} // namespace gametest
