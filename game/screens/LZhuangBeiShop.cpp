#include "game/core/AppManager.h"
#include "game/screens/LShop.h"
#include "game/screens/LZhuangBei.h"

namespace game {

namespace {

// What each offer the garage opens costs, and which grant confirming it brings once paid.
struct GarageOffer {
    int kind;
    int cost; // rubies; 0 for the ruby pack, which is free here
    int id;   // the hero or car it brings
    void (LZhuangBei::*grant)(int id);
};

// The ruby pack of the garage is bigger than the other screens' one.
constexpr int kRubyPack = 5000;

// Mission notices: a hero got, hero 3 got, a car upgraded.
constexpr int kNoticeHeroGot = 4;
constexpr int kNoticeHero3Got = 6;
constexpr int kNoticeCarUpgraded = 1;

} // namespace

void LZhuangBei::onEvent_LShop(const Event& event, const EventResult*) {
    static constexpr GarageOffer kOffers[] = {
        {kShopHero3, 5000, 3, &LZhuangBei::grantHero}, {kShopHero2, 2000, 2, &LZhuangBei::grantHero},
        {kShopCar1, 3000, 1, &LZhuangBei::grantCar},   {kShopCar2, 4000, 2, &LZhuangBei::grantCar},
        {kShopCar3, 6000, 3, &LZhuangBei::grantCar},   {kShopRubies, 0, 0, nullptr},
    };
    // The kind is read while the dialog still exists: removing it may free it.
    const int kind = LShop::kindOf(event);
    closeDialog(event);
    if (event.code != kShopConfirm) {
        return;
    }
    if (kind == kShopRubies) {
        grantRubyPack();
        return;
    }
    for (const GarageOffer& offer : kOffers) {
        if (offer.kind == kind && offer.grant != nullptr && payRubies(offer.cost)) {
            (this->*offer.grant)(offer.id);
            updateRubyNum();
        }
    }
}

bool LZhuangBei::payRubies(int cost) {
    AppManager* profile = AppManager::sharedInstance();
    if (profile->_rubyNum < cost) {
        openShop(kShopTooFewRubies);
        return false;
    }
    profile->addRubyNum(-cost);
    updateRubyNum();
    return true;
}

void LZhuangBei::grantHero(int id) {
    AppManager* profile = AppManager::sharedInstance();
    profile->setHeroBuy(id);
    profile->setNowHero(id);
    createHeroInInfo(id);
    createHero(id);
    profile->updateRW_4_other(kNoticeHeroGot);
    if (id == 3) {
        profile->updateRW_4_other(kNoticeHero3Got);
    }
}

void LZhuangBei::grantCar(int id) {
    AppManager* profile = AppManager::sharedInstance();
    profile->setCarBuy(id);
    profile->setNowCar(_carId);
    createCarInInfo(_carId);
}

void LZhuangBei::grantRubyPack() {
    AppManager::sharedInstance()->addRubyNum(kRubyPack);
    updateRubyNum();
}

int LZhuangBei::heroOffer(int id) {
    return id == 2 ? kShopHero2 : kShopHero3;
}

int LZhuangBei::carOffer(int id) {
    switch (id) {
    case 2:
        return kShopCar2;
    case 3:
        return kShopCar3;
    default:
        return kShopCar1;
    }
}

void LZhuangBei::menu_OpenHeroCallback(engine::Ref*) {
    openShop(heroOffer(_heroId));
}

void LZhuangBei::menu_OpenCarCallback(engine::Ref*) {
    openShop(carOffer(_carId));
}

void LZhuangBei::menu_OnCarCallback(engine::Ref*) {
    AppManager* profile = AppManager::sharedInstance();
    if (!profile->isCarBuy(_carId)) {
        openShop(carOffer(_carId));
        return;
    }
    profile->setNowCar(_carId);
    createCarInInfo(_carId);
}

void LZhuangBei::menu_OffCarCallback(engine::Ref*) {
    AppManager::sharedInstance()->setNowCar(0);
    createCarInInfo(_carId);
}

void LZhuangBei::menu_ReMixCarCallback(engine::Ref*) {
    AppManager* profile = AppManager::sharedInstance();
    const int max = AppManager::getCarLifeMax(_carId, profile->getCarLev(_carId));
    // A car in full health needs nothing, not even the button's sound.
    if (profile->getCarLife(_carId) == max) {
        return;
    }
    if (payRubies(kRepairCost)) {
        profile->setCarLife(_carId, max);
        createCarInInfo(_carId);
    }
    profile->playSound(kButtonSound, false);
}

void LZhuangBei::menu_LevUpCarCallback(engine::Ref*) {
    AppManager* profile = AppManager::sharedInstance();
    const int level = profile->getCarLev(_carId);
    if (payRubies(level * kLevelUpCostPerLevel)) {
        profile->addCarLev(_carId);
        // An upgrade also repairs the car fully, to the new level's health.
        profile->setCarLife(_carId, AppManager::getCarLifeMax(_carId, level + 1));
        createCarInInfo(_carId);
        profile->updateRW_4_other(kNoticeCarUpgraded);
        profile->playSound("sound/carLevUp.mp3", false);
    }
    profile->playSound(kButtonSound, false);
}

} // namespace game
