#pragma once
// The game booted to its first screen, so the sprite sheets the actors draw from are the ones
// the app itself preloads; actors are put straight onto the running scene.
#include <string>

#include "game/support/GameFixture.h"

namespace engine {
class Scene;
class Sprite;
} // namespace engine

namespace game {
class Hero;
}

namespace actortest {

constexpr float kFrame = 1.0f / 60.0f;

class ActorTest : public gametest::GameFixture {
  protected:
    void SetUp() override;

    // Steps frames of `dt` seconds (not 1/60 s) until `seconds` have passed, for motions
    // whose steps end between two 1/60 s frames.
    void stepSecondsAt(float seconds, float dt);
    // How many times the effect at `path` was played since the boot.
    int effectPlays(const std::string& path) const;
    // True if the sprite shows the cached frame of that name.
    static bool showsFrame(const engine::Sprite* sprite, const std::string& frameName);
    // True if the sprite shows the whole picture at `path`, and that picture exists.
    static bool showsPicture(const engine::Sprite* sprite, const std::string& path);

    // Hero `heroId` set up as a run sets it up, riding car `carId` (0 for none), on the scene
    // at (250, 240).
    game::Hero* addHero(int heroId, int carId = 0);

    engine::Scene* scene = nullptr;
};

} // namespace actortest
