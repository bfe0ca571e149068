/*
 * Builds the overlay once in init and then updates two parts of it. setGold rewrites the digits,
 * and addRunTime adds time to the energy bar, which holds its own fill level. When the bar is
 * full, a tagged flash action blocks further filling until its closing callback sets the bar back
 * to zero.
 */
#include "platform/desktop/demo/DemoHud.h"

#include <string>

#include "engine/action/Blink.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace desktop::demo {

namespace {
// Marks the flash on the bar; its presence is the only record that the bar is full and waiting to
// empty.
constexpr int kEnergyFlashTag = 2;
constexpr float kBarScale = 0.75f;
constexpr float kBarX = 645.0f;
constexpr float kBarY = 452.0f;
} // namespace

DemoHud* DemoHud::create() {
    return engine::createAutoreleased<DemoHud>();
}

bool DemoHud::init() {
    if (!Node::init())
        return false;
    addGold();
    addCaption();
    addEnergyBar();
    return true;
}

void DemoHud::addGold() {
    engine::Sprite* plate = engine::Sprite::create("game/goldBg.png");
    plate->setAnchorPoint({0.0f, 1.0f});
    plate->setPosition(12, 468);
    addChild(plate);
    _goldLabel = engine::LabelAtlas::create("0", "all/lab_gold.png", 16, 22, '0');
    // The digits sit right of the coin drawn at the plate's left end.
    const engine::Size plateSize = plate->getContentSize();
    _goldLabel->setAnchorPoint({0.0f, 0.5f});
    // The plate's height serves as the width of the coin. A plate 40 high, with its top left
    // corner at (12, 468), puts the digits' left edge at x 58 and their middle at y 448.
    _goldLabel->setPosition(12 + plateSize.height + 6, 468 - plateSize.height / 2);
    addChild(_goldLabel, 1);
}

void DemoHud::addCaption() {
    engine::Label* caption = engine::Label::createWithSystemFont("engine demo", "Arial", 30);
    // Dark ink: the sky behind the caption is pale.
    caption->setTextColor({35, 50, 120, 255});
    caption->setPosition(340, 450);
    // Fades to 150 and back to 255 in 2.4 s, so the caption pulses but never vanishes.
    caption->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1.2f, 150), engine::FadeTo::create(1.2f, 255))));
    addChild(caption);
    engine::Label* hint = engine::Label::createWithSystemFont("tap or Space to jump", "Arial", 16);
    hint->setTextColor({35, 50, 120, 220});
    hint->setPosition(340, 420);
    addChild(hint);
}

void DemoHud::addEnergyBar() {
    engine::Sprite* frame = engine::Sprite::create("game/nlProBg.png");
    // Three quarters size leaves the top centre to the caption.
    frame->setScale(kBarScale);
    frame->setPosition(kBarX, kBarY);
    addChild(frame);
    _energy = engine::ProgressTimer::create(engine::Sprite::create("game/nlPro.png"));
    _energy->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate in x alone make the bar grow from left to
    // right at full height.
    _energy->setMidpoint({0.0f, 0.5f});
    _energy->setBarChangeRate({1.0f, 0.0f});
    _energy->setPercentage(0);
    _energy->setScale(kBarScale);
    // Position and scale must match the frame's, or the fill slides out of its border; z order 1
    // draws it on top.
    _energy->setPosition(kBarX, kBarY);
    addChild(_energy, 1);
}

void DemoHud::setGold(int gold) {
    _gold = gold;
    _goldLabel->setString(std::to_string(gold));
}

void DemoHud::addRunTime(float dt) {
    // Time that arrives during the flash is dropped, not saved for the next fill.
    if (_energy->getActionByTag(kEnergyFlashTag))
        return; // a full bar shows off before it empties
    // With 6 s to fill, a dt of 0.3 adds 5 points. From 98 that makes 103, which is shown as 100
    // and the extra 3 are lost.
    const float next = _energy->getPercentage() + 100.0f * dt / kEnergyFillTime;
    if (next < 100.0f) {
        _energy->setPercentage(next);
        return;
    }
    _energy->setPercentage(100);
    // The reset waits for the blink, so energy() reads 100 for those 0.8 s. Once the sequence
    // ends, the tag is no longer found and filling resumes.
    engine::Action* flash = _energy->runAction(engine::Sequence::create(
        engine::Blink::create(0.8f, 4), engine::CallFunc::create([this] { _energy->setPercentage(0); })));
    flash->setTag(kEnergyFlashTag);
}

float DemoHud::energy() const {
    return _energy->getPercentage();
}

} // namespace desktop::demo
