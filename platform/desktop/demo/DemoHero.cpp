/*
 * Puts a sheet sprite on a node and switches it between two frame animations. init loads the
 * sheet, builds both animations and starts the run loop. jump plays the jump frames on the sprite
 * while the node itself moves, and a callback at the end of that movement calls land, which goes
 * back to run. Both animations use the same tag on the sprite, so either can be stopped without
 * knowing which one is playing.
 */
#include "platform/desktop/demo/DemoHero.h"

#include <string>

#include "engine/action/Animate.h"
#include "engine/action/CallFunc.h"
#include "engine/action/JumpBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Ref.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

namespace desktop::demo {

namespace {

constexpr int kFrameActionTag = 1;
constexpr float kRunFrameTime = 0.08f;

// Looks for stem1.png to stem3.png and skips those not in the cache, so the result may hold no
// frames. It comes back retained: the caller owes one release, which the destructor pays.
engine::Animation* framesNamed(const char* stem, float delay) {
    engine::Animation* animation = engine::Animation::create();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int i = 1; i <= 3; ++i) {
        const std::string name = std::string(stem) + std::to_string(i) + ".png";
        // Asking only for known names keeps a missing sheet to the one line its loader wrote.
        if (cache->hasSpriteFrame(name))
            animation->addSpriteFrameWithName(name);
    }
    animation->setDelayPerUnit(delay);
    animation->retain();
    return animation;
}

} // namespace

DemoHero* DemoHero::create() {
    return engine::createAutoreleased<DemoHero>();
}

DemoHero::DemoHero() = default;

DemoHero::~DemoHero() {
    if (_runFrames)
        _runFrames->release();
    if (_jumpFrames)
        _jumpFrames->release();
}

bool DemoHero::init() {
    if (!Node::init())
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hero/hero1F.plist");
    _runFrames = framesNamed("hero1run_", kRunFrameTime);
    // 0.625 / 3 gives about 0.208 s a frame, a starting value that jump replaces to suit each hop.
    _jumpFrames = framesNamed("hero1jump_", kJumpTime / 3.0f);
    _body = engine::Sprite::createWithSpriteFrameName("hero1run_1.png");
    // The node stands where the feet are, so road heights apply to it directly.
    _body->setAnchorPoint({0.5f, 0.0f});
    addChild(_body);
    run();
    return true;
}

void DemoHero::run() {
    _body->stopActionByTag(kFrameActionTag);
    // An empty flip-book would make a zero-length loop; a missing sheet simply stands still.
    if (_runFrames->getFrameCount() == 0)
        return;
    _body->runAction(engine::RepeatForever::create(engine::Animate::create(_runFrames)))
        ->setTag(kFrameActionTag);
}

bool DemoHero::jump(float seconds, float rise, float height) {
    if (_jumping || seconds <= 0.0f)
        return false;
    _jumping = true;
    ++_jumpCount;
    _body->stopActionByTag(kFrameActionTag);
    if (_jumpFrames->getFrameCount() > 0) {
        // Spreads the hop over the frames that were found, so the flip-book ends with the landing:
        // 0.6 s over three frames is 0.2 s each.
        _jumpFrames->setDelayPerUnit(seconds / static_cast<float>(_jumpFrames->getFrameCount()));
        _body->runAction(engine::Animate::create(_jumpFrames))->setTag(kFrameActionTag);
    }
    // The hop runs on the node and not on the sprite, so stopping the tagged frames leaves it
    // alone. land comes last in the sequence, which keeps _jumping set until the movement is over.
    runAction(engine::Sequence::create(engine::JumpBy::create(seconds, {0.0f, rise}, height, 1),
                                       engine::CallFunc::create([this] { land(); })));
    return true;
}

void DemoHero::land() {
    _jumping = false;
    run();
}

engine::Rect DemoHero::bodyBox() const {
    const engine::Size size = _body->getContentSize();
    // The node marks the bottom centre of the sprite: at x 100 with a 60 wide sprite, the box
    // spans 70 to 130 and starts at the node's y.
    return {getPositionX() - size.width / 2.0f, getPositionY(), size.width, size.height};
}

} // namespace desktop::demo
