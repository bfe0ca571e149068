// The hero's side of the dash and the magnet, and the boss fight's wingman.
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Sprite.h"
#include "game/actors/FrameAnimate.h"
#include "game/actors/Hero.h"
#include "game/actors/HeroKind.h"
#include "game/core/AppManager.h"

namespace game {

namespace {

// The glow and its streaks add their light to what lies behind them.
const engine::BlendFunc kAddLight{engine::blend::ONE, engine::blend::ONE};
// The wind streaks fade with their own alpha while adding light.
const engine::BlendFunc kAddFadingLight{engine::blend::SRC_ALPHA, engine::blend::ONE};

// After a dash nothing hurts for a moment, so the hero can find its feet.
constexpr float kAfterDashGuardSeconds = 1.0f;
// The delay comes before the streak in the loop, so a 5 s dash blows its first streak at 0.4 s and
// its twelfth at 4.8 s.
constexpr float kWindEverySeconds = 0.4f;

// Swings a node's scale between two values without end. Each way takes `seconds`, so 0.2 gives a
// full cycle of 0.4 s.
engine::Action* pulse(float seconds, const engine::Vec2& first, const engine::Vec2& second) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(seconds, first.x, first.y),
                                 engine::ScaleTo::create(seconds, second.x, second.y)));
}

engine::Sprite* glowPicture(const char* frame, const engine::Vec2& anchor, const engine::Vec2& at) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setAnchorPoint(anchor);
    picture->setPosition(at);
    picture->setBlendFunc(kAddLight);
    return picture;
}

} // namespace

void Hero::showChongCi(float seconds) {
    // Parts of a dash are removed by tag, one of each, so a second start must not add another
    // glow, timer or wind loop.
    if (_inChongCi)
        return;
    AppManager::sharedInstance()->playSound("sound/chongci.mp3", false);
    // From here hurt ignores hits, until showChongCiOver clears the flag and puts `_hurtGuard` in
    // its place.
    _inChongCi = true;
    // The dash counts as a first jump but holds a single still frame instead of playing the jump
    // animation. showChongCiOver leaves `_state` as it finds it.
    _state = STATE_JUMP;
    if (_body != nullptr) {
        stopBodyAnimations();
        showBodyOnly();
        _body->setSpriteFrame(jumpFrame(1));
        hideForCar(0);
    }

    addDashGlow();

    // Runs on the hero node rather than on the body, so stopBodyAnimations cannot cancel the end
    // of the dash.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds),
        engine::CallFuncN::create([this](engine::Node* node) { showChongCiOver(node); })));
    engine::Action* wind = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kWindEverySeconds),
        engine::CallFuncN::create([this](engine::Node* node) { showChongCiWind(node); })));
    // The loop never ends by itself; showChongCiOver finds it by this tag.
    wind->setTag(ACTION_DASH_WIND);
    runAction(wind);

    engine::ParticleSystemQuad* sparkles = engine::ParticleSystemQuad::create("hero/renwu_star_1.plist");
    // Without the particle file's system the dash goes on, only without sparkles.
    if (sparkles != nullptr) {
        sparkles->setPosition(0, bodyHeight() / 2);
        addChild(sparkles, -1, TAG_DASH_PARTICLES);
    }
}

void Hero::addDashGlow() {
    // One parent for all the glow pictures, so removing TAG_DASH_GLOW takes them away together
    // with their endless pulses.
    engine::Node* glow = engine::Node::create();
    addChild(glow, 9, TAG_DASH_GLOW);

    // The body is centred on the hero's origin, so x = bodyWidth lies half a body width beyond its
    // right edge. The anchor near the picture's right end makes most of the flame trail back to
    // the left over the hero.
    engine::Sprite* flame = glowPicture("ccGuang_2.png", engine::Vec2(heroKind(_heroId).glowAnchorX, 0.5f),
                                        engine::Vec2(bodyWidth(), bodyHeight() / 2));
    glow->addChild(flame);
    const engine::Size flameSize = flame->getContentSize();
    flame->runAction(pulse(0.2f, engine::Vec2(1, 1.06f), engine::Vec2(1, 0.94f)));

    engine::Sprite* tip = glowPicture("ccGuang_1.png", engine::Vec2(1, 0.5f),
                                      engine::Vec2(0.95f * flameSize.width, flameSize.height / 2));
    // As a child of the flame, the tip is placed in the flame's coordinates and inherits its
    // scale. Its own pulse runs the opposite way: 1.06 * 0.94 is about 0.996, so its height hardly
    // changes at either end of the swing.
    flame->addChild(tip);
    tip->runAction(pulse(0.2f, engine::Vec2(1, 0.94f), engine::Vec2(1, 1.06f)));

    // This and the next two share one picture and end at x = 30. Being anchored on their right
    // edge, they stretch and shrink only to the left.
    engine::Sprite* upper =
        glowPicture("ccGuang_4.png", engine::Vec2(1, 1), engine::Vec2(30, 0.8f * flameSize.height));
    glow->addChild(upper, 8);
    upper->runAction(pulse(0.3f, engine::Vec2(1.2f, 1), engine::Vec2(0.8f, 1)));

    engine::Sprite* lower = glowPicture("ccGuang_4.png", engine::Vec2(1, 0), engine::Vec2(30, -35));
    glow->addChild(lower, 8);
    lower->runAction(pulse(0.3f, engine::Vec2(1.2f, 1), engine::Vec2(0.8f, 1)));

    engine::Sprite* middle = glowPicture("ccGuang_4.png", engine::Vec2(1, 0.5f), engine::Vec2(30, 40));
    glow->addChild(middle, 8);
    middle->runAction(pulse(0.3f, engine::Vec2(2, 1), engine::Vec2(0.9f, 1)));
}

void Hero::showChongCiWind(engine::Node*) {
    engine::Sprite* streak = engine::Sprite::createWithSpriteFrameName("ccGuang_3.png");
    streak->setAnchorPoint(engine::Vec2(0.75f, 0.5f));
    // A random01 between 0 and 1 spreads the streaks from y = -15 to y = 85.
    streak->setPosition(0, -15 + 100 * engine::random01());
    streak->setBlendFunc(kAddFadingLight);
    addChild(streak, 10);
    // Between 0.25 and 0.5 s for 300 points, so streaks pass at 1200 down to 600 points per
    // second, and a slow one can still be in flight when the next starts.
    const float seconds = 0.25f + 0.25f * engine::random01();
    // Each streak removes itself after its flight; otherwise they would pile up on the hero during
    // a dash.
    streak->runAction(engine::Sequence::create(engine::MoveBy::create(seconds, engine::Vec2(-300, 0)),
                                               engine::RemoveSelf::create()));
}

void Hero::showChongCiOver(engine::Node*) {
    _inChongCi = false;
    removeChildByTag(TAG_DASH_GLOW);
    removeChildByTag(TAG_DASH_PARTICLES);
    stopActionByTag(ACTION_DASH_WIND);
    // Takes over in the same call in which `_inChongCi` is cleared, leaving no moment between dash
    // and guard in which a hit counts.
    _hurtGuard = true;
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kAfterDashGuardSeconds),
                                 engine::CallFuncN::create([this](engine::Node* node) { hurtOvet(node); })));
    // Sent last, so the listener finds the dash cleared away and the hero already protected.
    sendEvent(this, CODE_DASH_OVER);
}

void Hero::showCishi(float seconds) {
    // A call while the magnet is on changes nothing: with 12 s running, another call at 8 s still
    // lets it end at 12 s.
    if (_inCishi)
        return;
    _inCishi = true;
    engine::ParticleSystemQuad* sparkles = engine::ParticleSystemQuad::create("effect/cishi_1.plist");
    if (sparkles != nullptr) {
        sparkles->setPosition(0, bodyHeight() / 2);
        addChild(sparkles, 99, TAG_MAGNET_PARTICLES);
    }
    runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds),
        engine::CallFuncN::create([this](engine::Node* node) { showCishiOver(node); })));
}

void Hero::showCishiOver(engine::Node*) {
    _inCishi = false;
    removeChildByTag(TAG_MAGNET_PARTICLES);
}

void Hero::createLiaoji() {
    // Calling again replaces the wingman instead of adding a second one.
    if (_liaoji != nullptr)
        _liaoji->removeFromParent();
    _liaoji = engine::Sprite::createWithSpriteFrameName(formatName("liaoji_%d.png", _heroId));
    // Left of the hero and above its head: a body of 100 by 120 puts it at (-70, 144).
    _liaoji->setPosition(-0.7f * bodyWidth(), 1.2f * bodyHeight());
    addChild(_liaoji);
    // Up 10 and down 10 cancel out, so the bob of 1.4 s does not drift.
    _liaoji->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(0.7f, engine::Vec2(0, 10)),
                                 engine::MoveBy::create(0.7f, engine::Vec2(0, -10)))));
}

} // namespace game
