#pragma once
// A fresh engine, scene, profile and silent audio over the build's generated assets, with the
// sprite sheets the actors draw from; proves at teardown that nothing was left alive.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/store/MemoryStore.h"

namespace engine {
class Director;
class Node;
class Scene;
class Sprite;
} // namespace engine

namespace game {
class AppManager;
class Hero;
} // namespace game

namespace actortest {

constexpr float kFrame = 1.0f / 60.0f;

class ActorTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Steps whole frames of `dt` until `seconds` of game time have passed.
    void stepSeconds(float seconds, float dt = kFrame);
    // How many times the effect at `path` was played.
    int effectPlays(const std::string& path) const;
    // True if the sprite shows the cached frame of that name.
    static bool showsFrame(const engine::Sprite* sprite, const std::string& frameName);
    // True if the sprite shows the whole picture at `path`, and that picture exists.
    static bool showsPicture(const engine::Sprite* sprite, const std::string& path);

    game::AppManager* profile() const;
    // Hero `heroId` set up as a run sets it up, riding car `carId` (0 for none), on the scene
    // at (250, 240).
    game::Hero* addHero(int heroId, int carId = 0);

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    engine::MemoryStore store;
    engine::NullAudio audio;

  private:
    long _baseline = 0;
};

} // namespace actortest
