#pragma once
// The scene the runner shows until the game itself plugs in: an attract mode of a city run.
// The parallax city and the street pieces scroll, the hero runs and jumps by itself (or on a
// tap), picks up coins with a sparkle, the energy bar fills, and now and then the walking
// machine comes in from the right, fires once and walks off. Every asset may be missing:
// the engine shows its placeholder and the demo still runs.

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Armature;
class Scene;
} // namespace engine

namespace desktop {

namespace demo {
class DemoHero;
class DemoHud;
class DemoTrack;
} // namespace demo

class DemoScene : public engine::Layer {
  public:
    /// Where the hero runs on screen.
    static constexpr float kHeroX = 250.0f;
    /// The effects the demo plays (the application preloads them).
    static constexpr const char* kJumpSound = "sound/jumpBoy1.mp3";
    static constexpr const char* kCoinSound = "sound/gold.mp3";
    static constexpr const char* kBossFireSound = "sound/feidan.mp3";

    /// A scene holding one demo layer; assets come from the engine's asset root.
    static engine::Scene* createScene(const std::string& assetRoot);
    static DemoScene* create(const std::string& assetRoot);

    bool init(const std::string& assetRoot);
    void update(float dt) override;

    /// Jumps toward the road one jump ahead (what a tap does).
    void jumpAhead();

    demo::DemoHero* hero() const { return _hero; }
    demo::DemoTrack* track() const { return _track; }
    demo::DemoHud* hud() const { return _hud; }
    engine::Armature* boss() const { return _boss; }
    /// Times the boss played its attack to the end.
    int bossAttacks() const { return _bossAttacks; }

  private:
    void addBoss();
    void bossWalksIn();
    void listenForTaps();
    void steerHero(float dt);
    void pickUpCoins(float dt);
    void sparkleAtHero();

    demo::DemoTrack* _track = nullptr; // children of this layer
    demo::DemoHero* _hero = nullptr;
    demo::DemoHud* _hud = nullptr;
    engine::Armature* _boss = nullptr;
    float _nextIdleJump = 2.0f;
    float _sparkleCooldown = 0.0f;
    float _runGoldTimer = 0.0f;
    float _bossGroundY = 0.0f; // armature origin height that puts its feet on the road
    int _bossAttacks = 0;
};

} // namespace desktop
