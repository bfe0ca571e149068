/*
 * Builds the hero's two sprites and switches them between running, ducking and jumping. Each
 * switch records `_state`, stops the tagged actions of the one before, shows the body, sets a
 * still frame and then starts any animation of its own. hideForCar comes last, because the earlier
 * steps make sprites visible that must stay hidden in a car. The play methods do nothing until
 * createBody has made the body.
 */
#include "game/actors/Hero.h"

#include "engine/action/Animate.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Car.h"
#include "game/actors/FrameAnimate.h"
#include "game/actors/HeroKind.h"
#include "game/core/AppManager.h"

namespace game {

Hero* Hero::create() {
    return engine::createAutoreleased<Hero>();
}

Hero* Hero::createTun() {
    Hero* hero = create();
    if (hero != nullptr)
        hero->createBody();
    return hero;
}

void Hero::createBody() {
    // Read first, because the frame names below are built from the id.
    _heroId = AppManager::sharedInstance()->_nowHeroID;
    _body = engine::Sprite::createWithSpriteFrameName(formatName("hero%drun_1.png", _heroId));
    _body->setAnchorPoint(engine::Vec2(0.5f, 0));
    _body->setPosition(0, 0);
    addChild(_body);
    _gun = engine::Sprite::createWithSpriteFrameName(formatName("hero%dgun.png", _heroId));
    // Needs `_body` in place: bodyHeight gives 0 without one, which would put this picture at the
    // feet.
    _gun->setPosition(0, bodyHeight() / 2);
    addChild(_gun);
    if (isInCar()) {
        _body->setVisible(false);
        _gun->setVisible(false);
    }
    playRun();
}

std::string Hero::jumpFrame(int n) const {
    // Only heroes 1 and 2 have jump frames of their own; any other id jumps as hero 3.
    const int frameHero = (_heroId == 1 || _heroId == 2) ? _heroId : 3;
    return formatName("hero%djump_%d.png", frameHero, n);
}

float Hero::bodyHeight() const {
    return _body ? _body->getContentSize().height : 0.0f;
}

float Hero::bodyWidth() const {
    return _body ? _body->getContentSize().width : 0.0f;
}

void Hero::stopBodyAnimations() {
    // Stopping by tag leaves untagged actions alone, so the red blink of a hit still fades back to
    // white when the animation changes.
    _body->stopActionByTag(ACTION_BODY);
    _gun->stopActionByTag(ACTION_GUN_SPIN);
}

void Hero::showBodyOnly() {
    _body->setVisible(true);
    _gun->setVisible(false);
}

void Hero::hideForCar(float riderRotation) {
    if (!isInCar())
        return;
    _body->setVisible(false);
    _gun->setVisible(false);
    if (engine::Sprite* rider = _car->getRider())
        rider->setRotation(riderRotation);
}

void Hero::playRun(engine::Node*) {
    if (_body == nullptr)
        return;
    _state = STATE_RUN;
    stopBodyAnimations();
    showBodyOnly();
    // Set before the animation starts, since this is the frame the sprite returns to when a pass
    // ends.
    _body->setSpriteFrame(formatName("hero%drun_1.png", _heroId));
    engine::Action* run = createFrameAnimateForever(formatNames("hero%drun_%d.png", _heroId, 3), 0.07f);
    run->setTag(ACTION_BODY);
    _body->runAction(run);
    hideForCar(0);
}

void Hero::playDun() {
    if (_body == nullptr)
        return;
    _state = STATE_DUCK;
    stopBodyAnimations();
    showBodyOnly();
    _body->setSpriteFrame(formatName("hero%ddown.png", _heroId));
    hideForCar(30);
}

void Hero::playJump(int n) {
    if (_body == nullptr)
        return;
    const bool first = n == 1;
    _state = first ? STATE_JUMP : STATE_JUMP2;
    stopBodyAnimations();
    showBodyOnly();

    AppManager* profile = AppManager::sharedInstance();
    const HeroKind& kind = heroKind(_heroId);
    std::vector<std::string> frames;
    if (first) {
        profile->playSound(kind.jumpSound, false);
        _body->setSpriteFrame(jumpFrame(1));
        // Five entries of 0.08 s make 0.4 s, with the first frame held for 0.24 s; the delay added
        // below brings the whole jump to 0.5 s.
        frames = {jumpFrame(1), jumpFrame(1), jumpFrame(1), jumpFrame(2), jumpFrame(3)};
    } else {
        const std::string curled = formatName("hero%dgun.png", _heroId);
        _body->setSpriteFrame(curled);
        frames = {curled, curled, curled, curled, jumpFrame(3)};
        profile->playSound(kind.doubleJumpSound, false);
        // The body's frames keep running unseen while `_gun` spins in its place.
        _body->setVisible(false);
        _gun->setVisible(true);
        // The spin turns by 722 degrees, 2 more than two full turns, so without this reset the
        // tilt would grow with each double jump.
        _gun->setRotation(0);
        // 0.32 s equals the four curled entries of 0.08 s, so jump2Over brings the body back just
        // as jumpFrame(3) is due.
        engine::Action* spin = engine::Sequence::create(
            engine::RotateBy::create(0.32f, 722.0f),
            engine::CallFuncN::create([this](engine::Node* node) { jump2Over(node); }));
        spin->setTag(ACTION_GUN_SPIN);
        _gun->runAction(spin);
    }
    engine::Action* jump =
        engine::Sequence::create(createFrameAnimate(frames, 0.08f), engine::DelayTime::create(0.1f));
    jump->setTag(ACTION_BODY);
    _body->runAction(jump);
    hideForCar(0);
}

void Hero::jump2Over(engine::Node*) {
    showBodyOnly();
    // showBodyOnly has just made the body visible, which would be wrong if the hero is riding.
    hideForCar(0);
}

float Hero::openingDashSeconds() const {
    return heroKind(_heroId).openingDash;
}

bool Hero::smashesObstacles() const {
    return isInCar() || heroKind(_heroId).smashes;
}

} // namespace game
