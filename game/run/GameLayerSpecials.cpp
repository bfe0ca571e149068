// The specials of a run that the main loop and the set-up call into: the dash float, the
// rockets, the car's exhaust, missiles and the boss. The dash float is here already; the
// others wait for their own rules and do nothing yet.

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "game/actors/Hero.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

constexpr float kFloatReach = 35.0f;
constexpr float kFloatHalfSeconds = 0.5f;

} // namespace

void GameLayer::chongciFuDong(engine::Node*) {
    _hero->stopActionByTag(Hero::ACTION_DASH_FLOAT);
    engine::Action* drift = engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kFloatHalfSeconds, engine::Vec2(0.0f, -kFloatReach)),
                                 engine::MoveBy::create(kFloatHalfSeconds, engine::Vec2(0.0f, kFloatReach))));
    drift->setTag(Hero::ACTION_DASH_FLOAT);
    _hero->runAction(drift);
}

void GameLayer::menu_Callback_daodan(engine::Ref*) {}

void GameLayer::menu_Callback_kuangbao(engine::Ref*) {}

void GameLayer::showCarQi() {}

void GameLayer::showBoom(int, float, float) {}

void GameLayer::collHuoJianRoad() {}

void GameLayer::collHeroBulSeed() {}

void GameLayer::collBossBul() {}

void GameLayer::makeFeiDanWarning(float, float) {}

void GameLayer::showBoss() {
    _inBoss = true;
}

} // namespace game
