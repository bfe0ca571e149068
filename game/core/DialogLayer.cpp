#include "game/core/DialogLayer.h"

#include "engine/action/CallFuncN.h"
#include "engine/action/JumpTo.h"
#include "engine/action/Sequence.h"
#include "engine/runtime/DesignSize.h"

namespace game {

namespace {

// The panel lands on the screen centre, swinging down through a jump of negative height.
constexpr engine::Vec2 kPanelRest{engine::kDesignWidth / 2, engine::kDesignHeight / 2};
constexpr float kDropJumpHeight = -210.0f;
// The panel waits this many of its heights above the top edge, so none of it shows.
constexpr float kPanelWaitHeights = 0.6f;

} // namespace

void DialogLayer::runOut() {
    if (_bg == nullptr) {
        return;
    }
    _bg->runAction(engine::Sequence::create(
        engine::JumpTo::create(dropSeconds(), kPanelRest, kDropJumpHeight, 1),
        engine::CallFuncN::create([this](engine::Node* node) { runOutOver(node); })));
}

bool DialogLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

engine::LayerColor* DialogLayer::addShade(std::uint8_t alpha) {
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, alpha),
                                                           engine::kDesignWidth, engine::kDesignHeight);
    if (shade == nullptr) {
        return nullptr;
    }
    shade->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    shade->setPosition(0.0f, 0.0f);
    addChild(shade, -1);
    return shade;
}

engine::Sprite* DialogLayer::addPanel(const std::string& picture, float x) {
    _bg = engine::Sprite::create(picture);
    if (_bg == nullptr) {
        return nullptr;
    }
    _bg->setPosition(x, _bg->getContentSize().height * kPanelWaitHeights + engine::kDesignHeight);
    addChild(_bg);
    return _bg;
}

void closeDialog(const IEventListener::Event& event) {
    if (event.sender != nullptr) {
        event.sender->removeFromParentAndCleanup(true);
    }
}

} // namespace game
