// The hero's life: hits, protection, the life bar, and the car that takes the hits.
#include <array>

#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/action/TintTo.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Car.h"
#include "game/actors/Hero.h"
#include "game/actors/HeroKind.h"
#include "game/core/AppManager.h"

namespace game {

namespace {

// How high each car sits under the hero's feet, by car kind 1 to 3.
constexpr std::array<float, 3> kCarHeights{5, 8, 17};

constexpr float kFullBarPercent = 99.99f;
// The red blink after a hit, during which nothing hurts: red for 0.2 s, back to white in 0.1 s.
constexpr float kHitBlinkSeconds = 0.3f;

// A kind outside 1 to 3 sits at height 0 instead of reading past the table.
float carHeight(int kind) {
    return kind >= 1 && kind <= 3 ? kCarHeights[kind - 1] : 0.0f;
}

} // namespace

// Takes one hit, then shuts out further ones until hurtOvet runs. While riding, `_life` is the
// car's health, so the profile is updated with it as well.
void Hero::hurt(int damage) {
    if (_hurtGuard || _inChongCi)
        return;
    AppManager* profile = AppManager::sharedInstance();
    profile->playSound(heroKind(_heroId).hurtSound, false);

    const bool riding = _carId >= 1;
    _life -= damage;
    if (riding) {
        // Clamped before it is stored, so a car with 5 points hit for 8 is saved with 0, not -3.
        if (_life < 0)
            _life = 0;
        profile->setCarLife(_carId, _life);
    }
    if (_life <= 0) {
        _life = 0;
        if (riding)
            giveUpCar();
    }
    showLifePercent();

    _hurtGuard = true;
    blinkRed(_body);
    // Asked again here because giveUpCar may just have removed the car.
    if (isInCar())
        blinkRed(_car->getBody());
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kHitBlinkSeconds),
                                 engine::CallFuncN::create([this](engine::Node* node) { hurtOvet(node); })));
}

void Hero::blinkRed(engine::Node* node) {
    if (node == nullptr)
        return;
    node->setColor(engine::Color3B::RED);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                             engine::TintTo::create(0.1f, 255, 255, 255)));
}

// Ends both kinds of protection, the one after a hit and the one after a dash.
void Hero::hurtOvet(engine::Node*) {
    _hurtGuard = false;
}

void Hero::showLifePercent() {
    if (_lifeBar != nullptr && _lifeMax > 0)
        _lifeBar->setPercentage(static_cast<float>(_life) / static_cast<float>(_lifeMax) * 100.0f);
}

void Hero::createLife() {
    AppManager* profile = AppManager::sharedInstance();
    // `_carId` decides whose life is loaded, so a car has to be created before this call for its
    // stored health to count.
    if (_carId >= 1) {
        _life = profile->getCarLife(_carId);
        _lifeMax = profile->getCarLifeMax(_carId, profile->getCarLev(_carId));
    } else {
        _life = _lifeMax = heroKind(_heroId).lifeOnFoot;
        if (_lifeMax <= 1)
            return;
    }
    if (_lifeBg != nullptr)
        _lifeBg->removeFromParent();
    _lifeBg = engine::Sprite::create("hero/lifeBg.png");
    _lifeBg->setPosition(0, 1.4f * bodyHeight());
    addChild(_lifeBg);
    _lifeBar = engine::ProgressTimer::create(engine::Sprite::create("hero/life.png"));
    _lifeBar->setType(engine::ProgressTimer::Type::BAR);
    // Midpoint at the left and a change rate in x only make the bar empty from right to left at
    // full height.
    _lifeBar->setMidpoint(engine::Vec2(0, 0));
    _lifeBar->setBarChangeRate(engine::Vec2(1, 0));
    _lifeBar->setPosition(_lifeBg->getContentSize().width / 2, _lifeBg->getContentSize().height / 2);
    _lifeBg->addChild(_lifeBar);
    _lifeBar->setPercentage(kFullBarPercent);
    if (_life < _lifeMax)
        showLifePercent();
}

void Hero::reLife() {
    _life = _lifeMax;
    if (_lifeBar != nullptr)
        _lifeBar->setPercentage(kFullBarPercent);
    if (isInCar())
        AppManager::sharedInstance()->setCarLife(_carId, _life);
}

void Hero::createCar(int kind) {
    // Sets the kind but leaves `_life` and `_lifeMax` alone; createLife loads the car's values.
    _carId = kind;
    if (_car != nullptr)
        _car->removeFromParent();
    _car = Car::createTun(kind, _heroId);
    _car->setPosition(0, carHeight(kind));
    addChild(_car);
}

void Hero::updateCar() {
    if (!isInCar() || _body == nullptr)
        return;
    // Hides both pictures again after something has shown them, without touching the rider's
    // rotation as hideForCar would.
    _body->setVisible(false);
    _gun->setVisible(false);
}

void Hero::giveUpCar() {
    removeCar();
    // Maximum and current life drop together, so hero 3 starts on foot with a full bar of 10 out
    // of 10.
    _life = _lifeMax = heroKind(_heroId).lifeAfterCar;
    if (_lifeMax <= 1 && _lifeBg != nullptr)
        _lifeBg->setVisible(false);
    showLifePercent();
}

void Hero::removeCar() {
    // Cleared even when there is no car node, so hurt and createLife stop treating the hero as
    // riding.
    _carId = 0;
    if (!isInCar())
        return;
    _car->removeFromParent();
    // isInCar tests this pointer, so from here on the hero counts as being on foot.
    _car = nullptr;
    AppManager::sharedInstance()->setNowCar(0);
    if (_body != nullptr) {
        // Shows the picture that fits the current state: a car lost in a double jump reveals the
        // curled-up `_gun`, any other state the body.
        _body->setVisible(_state != STATE_JUMP2);
        _gun->setVisible(_state == STATE_JUMP2);
    }
}

} // namespace game
