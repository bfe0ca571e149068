#pragma once
// A car drawn with its turning wheels, the decorations of its upgrade level and the hero
// seated in it. The hero rides one in a run (it takes the hits); the garage shows one.
// Its look is fixed when it is made: an upgrade shows on the next car made.
#include "engine/scene/Node.h"
#include "game/core/EventSender.h"

namespace engine {
class Sprite;
}

namespace game {

class Car : public engine::Node, public EventSender {
  public:
    // Car `kind` (1 to 3) with hero `heroId` in it, decorated for the profile's level of it.
    static Car* createTun(int kind, int heroId);
    static Car* create();

    // The body and its two wheels, each a hub with a spinning rim.
    void createBody();
    // The decorations of the car's upgrade level in the profile (nothing before the body).
    void createCarLevSp();
    // Seats hero `heroId`, replacing whoever sat there (nothing before the body).
    void createHero(int heroId);

    // One exhaust puff on `runLayer` behind the car, left behind as the world scrolls.
    void showQi(engine::Node* runLayer);

    engine::Sprite* getBody() const { return _body; }
    engine::Sprite* getRider() const { return _rider; }
    int getCarKind() const { return _carKind; }
    int getRiderHeroId() const { return _riderHeroId; }

  private:
    void addWheel(const engine::Vec2& hubAt);

    int _carKind = 2;                 // which car, 1 to 3
    int _riderHeroId = 0;             // which hero sits in it, 1 to 3
    engine::Sprite* _body = nullptr;  // the body; every other picture of the car hangs from it
    engine::Sprite* _rider = nullptr; // the seated hero, or null
};

} // namespace game
