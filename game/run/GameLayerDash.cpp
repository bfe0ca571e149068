// The dash the player buys with a press, and the car's exhaust while the hero rides.

#include "game/actors/Car.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"
#include "game/core/ImageButton.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

constexpr int kDashOffer = 1;

} // namespace

void GameLayer::menu_Callback_kuangbao(engine::Ref*) {
    if (_inJiangLi || _runOver) {
        return;
    }
    AppManager& profile = *AppManager::sharedInstance();
    if (!_hero->_inChongCi) {
        if (profile._chongciNum < 1) {
            showLShop(kDashOffer);
        } else {
            profile.addChongciNum(-1);
            updateChongCiNum();
            startDash(kPressedDashSeconds);
        }
    }
    profile.playSound(kButtonSound, false);
}

void GameLayer::showCarQi() {
    if (_hero->isInCar()) {
        _hero->_car->showQi(this);
    }
}

} // namespace game
