// Missiles: a mark in a map piece shows a blinking warning line across the screen at its
// height once the mark comes near, and 2.8 s later a missile flies along that line from the
// right edge to the left. The line and the missile belong to the run layer, not to the piece,
// so they stay put on screen while the map scrolls.

#include <algorithm>

#include "engine/action/Blink.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/runtime/DesignSize.h"
#include "engine/scene/Sprite.h"
#include "game/actors/motion/HeroMotion.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

constexpr const char* kLinePicture = "game/paoLine.png";
constexpr const char* kSignPicture = "game/paoWarning.png";
constexpr const char* kMissilePicture = "map/missil.png";
constexpr const char* kMissileSound = "sound/feidan.mp3";
constexpr float kRightEdge = static_cast<float>(engine::kDesignWidth);
constexpr engine::Vec2 kSignInLine{kRightEdge, 10.0f};
constexpr int kSignBlinksPerSecond = 4;
constexpr float kSignFadeInSeconds = 0.001f;
// The line pulses between full and faint, 0.2 s a pulse, for longer than the warning lasts.
constexpr unsigned kLinePulses = 100;
constexpr float kLinePulseHalfSeconds = 0.1f;
constexpr std::uint8_t kLineBright = 255;
constexpr std::uint8_t kLineFaint = 100;

} // namespace

void GameLayer::makeFeiDanWarning(float x, float y) {
    // The mark becomes due when it has scrolled to where the warning should appear.
    const float wait = (x + kWarningLead) / static_cast<float>(kWorldScrollSpeed);

    engine::Sprite* line = engine::Sprite::create(kLinePicture);
    line->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    line->setPosition(kRightEdge, y);
    line->setOpacity(0);
    addChild(line, kZEffect);

    engine::Sprite* sign = engine::Sprite::create(kSignPicture);
    sign->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    sign->setPosition(kSignInLine);
    sign->setOpacity(0);
    line->addChild(sign);
    sign->runAction(engine::RepeatForever::create(engine::Blink::create(1.0f, kSignBlinksPerSecond)));
    sign->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                             engine::FadeIn::create(kSignFadeInSeconds)));

    line->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait),
        engine::Repeat::create(
            engine::Sequence::create(engine::FadeTo::create(kLinePulseHalfSeconds, kLineBright),
                                     engine::FadeTo::create(kLinePulseHalfSeconds, kLineFaint)),
            kLinePulses)));
    line->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait + kWarningSeconds),
        engine::CallFuncN::create([this](engine::Node* node) { makeFeiDan(node); })));
}

void GameLayer::makeFeiDan(engine::Node* line) {
    const float y = line->getPositionY();
    line->removeFromParentAndCleanup(true);

    engine::Sprite* missile = engine::Sprite::create(kMissilePicture);
    const float w = missile->getContentSize().width;
    missile->setPosition(kRightEdge + w / 2.0f, y);
    addChild(missile, kZEffect);
    _feiDans.emplace_back(missile);
    missile->runAction(engine::Sequence::create(
        engine::MoveTo::create((w + kRightEdge) / kMissileSpeed, engine::Vec2(-w / 2.0f, y)),
        engine::CallFuncN::create([this](engine::Node* node) { removeFeiDan(node); })));
    AppManager::sharedInstance()->playSound(kMissileSound, false);
}

void GameLayer::removeFeiDan(engine::Node* missile) {
    std::erase_if(_feiDans,
                  [missile](const engine::RefPtr<engine::Node>& flying) { return flying.get() == missile; });
    missile->removeFromParentAndCleanup(true);
}

} // namespace game
