// The float every dash ends in: the hero drifts up and down while it is carried through the air.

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

} // namespace game
