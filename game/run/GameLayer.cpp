#include "game/run/GameLayer.h"

namespace game {

GameLayer* GameLayer::createTun() {
    return assemble<GameLayer>(TouchSwitch::Off);
}

GameLayer* GameLayer::create() {
    return engine::createAutoreleased<GameLayer>();
}

void GameLayer::showLPause() {}

} // namespace game
