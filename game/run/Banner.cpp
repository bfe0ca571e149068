/*
 * Builds a banner from a picture and a glow parented to it, then starts four action sequences at
 * once, two on each sprite. Nothing links the sequences but the style's times, from which every
 * delay is computed. The caller gets the picture back at once, while the actions play on.
 */
#include "game/run/Banner.h"

#include <utility>

#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/runtime/DesignSize.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr float kMiddleX = 400.0f;
constexpr float kY = 270.0f;
// The slide overshoots the middle by this much before it settles back.
constexpr float kOvershoot = 35.0f;
constexpr float kGlowStartScale = 1.35f;
constexpr float kGlowEndScale = 1.2f;
constexpr float kBlownUpScale = 2.0f;

} // namespace

engine::Sprite* Banner::show(engine::Node* layer, const BannerStyle& style,
                             std::function<void(engine::Node*)> followUp) {
    engine::Sprite* banner = engine::Sprite::create(style.picture);
    banner->setPosition(kMiddleX, kY);
    layer->addChild(banner, kZ);
    // Half the picture's width beyond the design width puts its left edge on the screen's right
    // edge, so nothing shows before the slide.
    banner->setPositionX(banner->getContentSize().width / 2.0f + engine::kDesignWidth);

    engine::Sprite* glow = engine::Sprite::create(style.glow);
    const engine::Size size = banner->getContentSize();
    glow->setPosition(size.width / 2.0f, size.height / 2.0f);
    glow->setScale(kGlowStartScale);
    glow->setVisible(false);
    banner->addChild(glow);

    // Time until the blow-up, which the other three sequences wait out: for kRageBanner 0.35 +
    // 0.07 + 0.4 = 0.82 s, with the end step at 1.32 s.
    const float still = style.slide + style.settle + style.hold;
    engine::FiniteTimeAction* end = nullptr;
    if (followUp) {
        end = engine::CallFuncN::create(std::move(followUp));
    } else {
        end = engine::RemoveSelf::create();
    }
    banner->runAction(engine::Sequence::create(
        engine::MoveTo::create(style.slide, engine::Vec2(kMiddleX - kOvershoot, kY)),
        engine::MoveTo::create(style.settle, engine::Vec2(kMiddleX, kY)),
        engine::DelayTime::create(style.hold), engine::ScaleTo::create(style.out, kBlownUpScale), end));
    banner->runAction(
        engine::Sequence::create(engine::DelayTime::create(still), engine::FadeOut::create(style.out)));
    // The glow also takes on its parent's scale, so on screen it grows from 1.35 to 1.2 * 2 = 2.4
    // although its own scale shrinks.
    glow->runAction(engine::Sequence::create(engine::DelayTime::create(still), engine::Show::create(),
                                             engine::ScaleTo::create(style.out, kGlowEndScale)));
    glow->runAction(
        engine::Sequence::create(engine::DelayTime::create(still), engine::FadeOut::create(style.out)));
    return banner;
}

} // namespace game
