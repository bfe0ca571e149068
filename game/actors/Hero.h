#pragma once
// The player's character in a run: its pictures and effects, its animation state, life,
// car and power-up flags. It does not move itself: the run layer steps its motion, lands
// it, makes it jump and duck, and hurts it. The hero node's origin is its feet.
#include <string>

#include "engine/scene/Layer.h"
#include "game/actors/motion/HeroState.h"
#include "game/core/EventSender.h"

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

namespace game {

class Car;

class Hero : public engine::Layer, public EventSender {
  public:
    // What the hero is doing, in the numbers of the motion module's HeroState that `_state`
    // holds, so the run can hand `_state` to the motion rules as it is.
    enum State {
        STATE_RUN = static_cast<int>(HeroState::Running),
        STATE_JUMP = static_cast<int>(HeroState::Jumping),
        STATE_JUMP2 = static_cast<int>(HeroState::DoubleJumping),
        STATE_DUCK = static_cast<int>(HeroState::Ducking),
    };

    // Action tags: on the body and on `_gun`, and on the hero node itself.
    static constexpr int ACTION_BODY = 100;       // the body's run or jump animation
    static constexpr int ACTION_GUN_SPIN = 101;   // `_gun`'s spin in a double jump
    static constexpr int ACTION_DASH_FLOAT = 101; // the run layer's float during a dash
    static constexpr int ACTION_DASH_WIND = 102;  // the streaks blown past during a dash
    // Child tags on the hero.
    static constexpr int TAG_DASH_GLOW = 76;
    static constexpr int TAG_DASH_PARTICLES = 36;
    static constexpr int TAG_MAGNET_PARTICLES = 361;
    // The event sent to the listener when a dash ends.
    static constexpr int CODE_DASH_OVER = 101;

    // The hero chosen in the profile, running.
    static Hero* createTun();
    static Hero* create();
    // Builds the body and the curled-up picture of the profile's hero, then runs.
    void createBody();

    // Animation states: running, in the air (1 the first jump, 2 the double jump), ducking.
    void playRun(engine::Node* node = nullptr);
    void playJump(int n);
    void jump2Over(engine::Node* node);
    void playDun();

    // Takes `damage` life points (the car's while riding) unless protected; a short red blink
    // follows, during which nothing hurts.
    void hurt(int damage);
    void hurtOvet(engine::Node* node);

    // The life bar over the hero: the car's health while riding, 30 points for hero 3 on foot,
    // none for the others on foot.
    void createLife();
    // Full life again (the car repaired).
    void reLife();

    // Riding a car: the car takes the hits and shows the hero inside.
    void createCar(int kind);
    void removeCar();
    // Goes on on foot: the car is gone for this run and the next, and the hero has the life
    // points its kind keeps after a car.
    void giveUpCar();
    void updateCar();
    bool isInCar() const { return _car != nullptr; }

    // The hero side of a dash of `seconds`: glow, streaks, sparkles, then protection for 1 s
    // and the dash-over event. A dash already running is not lengthened.
    void showChongCi(float seconds);
    void showChongCiOver(engine::Node* node);
    void showChongCiWind(engine::Node* node);

    // The magnet's sparkles for `seconds` (its pull on coins and animals is the run's).
    void showCishi(float seconds);
    void showCishiOver(engine::Node* node);

    // The wingman of a boss fight, bobbing over the hero's shoulder.
    void createLiaoji();

    // Seconds of the dash that opens a run.
    float openingDashSeconds() const;
    // True when touching an obstacle smashes it: in a car, or as hero 3.
    bool smashesObstacles() const;

    engine::Sprite* getBody() const { return _body; }
    engine::Sprite* getGun() const { return _gun; }
    engine::Sprite* getLifeBg() const { return _lifeBg; }
    engine::ProgressTimer* getLifeBar() const { return _lifeBar; }
    int getLifeMax() const { return _lifeMax; }
    int getCarId() const { return _carId; }

    int _heroId = 2;                   // which hero, 1 to 3 (the profile's once the body is built)
    int _state = STATE_RUN;            // what the hero is doing, a State
    bool _hurtGuard = false;           // cannot be hurt: the 0.3 s hit blink, 1 s after a dash
    int _life = 1;                     // life points; while riding, the car's health
    Car* _car = nullptr;               // the car ridden, a child of the hero, or null
    engine::Sprite* _liaoji = nullptr; // the boss fight's wingman, or null
    bool _inChongCi = false;           // a dash is running
    bool _inCishi = false;             // the magnet is on

  private:
    void stopBodyAnimations();
    void showBodyOnly();
    // While riding, the car shows its own rider instead of the body and the gun.
    void hideForCar(float riderRotation);
    void blinkRed(engine::Node* node);
    void showLifePercent();
    float bodyHeight() const;
    float bodyWidth() const;
    void addDashGlow();
    std::string jumpFrame(int n) const;

    engine::Sprite* _body = nullptr;           // run, jump and duck frames
    engine::Sprite* _gun = nullptr;            // curled up, spinning in a double jump
    int _lifeMax = 1;                          // most life points
    engine::ProgressTimer* _lifeBar = nullptr; // the life over the hero, or null
    engine::Sprite* _lifeBg = nullptr;         // the bar's frame, its parent
    int _carId = 0;                            // kind of the car ridden, 0 for none
};

} // namespace game
