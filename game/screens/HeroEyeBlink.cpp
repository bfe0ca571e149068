/*
 * Lays an eyes sprite over a hero picture as its child and runs an endless cycle on it: wait,
 * blink, wait. The sprite is created with the open-eye frame, so if no animation can be made the
 * eyes simply stay open.
 */
#include "game/screens/HeroEyeBlink.h"

#include <string>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

namespace game {

namespace {

// Eyes open, half shut, shut, and open again; blinked twice, then a long look.
constexpr int kBlinkFrames[] = {1, 2, 3, 1};
constexpr float kBlinkFrameSeconds = 0.08f;
constexpr unsigned kBlinksInARow = 2;
// One full cycle lasts 0.5 + 2 x 4 x 0.08 + 2.0 = 3.14 seconds, and the two waits meet, leaving
// 2.5 seconds between blinks.
constexpr float kBeforeBlink = 0.5f;
constexpr float kAfterBlink = 2.0f;

std::string eyeFrame(int heroId, int frame) {
    return "heroEye" + std::to_string(heroId) + "_" + std::to_string(frame) + ".png";
}

} // namespace

void addEyeBlink(engine::Node* heroPicture, int heroId) {
    if (heroPicture == nullptr || (heroId != 1 && heroId != 2)) {
        return;
    }
    engine::Sprite* eyes = engine::Sprite::createWithSpriteFrameName(eyeFrame(heroId, 1));
    if (eyes == nullptr) {
        return;
    }
    // Anchor and position are both zero, so the eye frame's lower left corner sits on the
    // picture's origin.
    eyes->setAnchorPoint({0.0f, 0.0f});
    eyes->setPosition(0.0f, 0.0f);
    heroPicture->addChild(eyes);

    std::vector<engine::SpriteFrame*> frames;
    for (const int frame : kBlinkFrames) {
        // A frame missing from the cache is skipped, which shortens the blink instead of putting a
        // null into the list.
        if (engine::SpriteFrame* cached =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(eyeFrame(heroId, frame))) {
            frames.push_back(cached);
        }
    }
    engine::Animation* blink =
        engine::Animation::createWithSpriteFrames(frames, kBlinkFrameSeconds, kBlinksInARow);
    if (blink == nullptr) {
        return;
    }
    blink->setRestoreOriginalFrame(true);
    eyes->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kBeforeBlink), engine::Animate::create(blink),
                                 engine::DelayTime::create(kAfterBlink))));
}

} // namespace game
