/*
 * Builds a strip of nine level buttons with path, stars and locks, and turns sideways drags into
 * the strip's x. A button's tag is its level number, and a child tagged kLevLockTag marks it as
 * locked; the tap handler goes by these two, stores the number in AppManager and sends event 1.
 * Stars and locks are read from the profile while building, so later changes to it do not alter
 * buttons already made.
 */
#include "game/screens/LLev.h"

#include <algorithm>
#include <string>

#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Random.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/core/AppManager.h"
#include "game/screens/AddSprite.h"
#include "game/screens/LShop.h"

namespace game {

namespace {

constexpr int kLevels = 9;
constexpr int kStripZ = 2;
constexpr int kButtonsZ = 99;
constexpr int kLockZ = 9;

constexpr std::array<ButtonRow<LLev>, 0> kOwnButtons{};

// The path winds: even levels sit high, levels 3 and 7 low, the others between.
constexpr float kLevelY[kLevels] = {193.0f, 265.0f, 160.0f, 265.0f, 193.0f, 265.0f, 160.0f, 265.0f, 193.0f};
// The piece of path from each level to the next, by the level it leaves.
constexpr float kRoadY[kLevels - 1] = {225.0f, 210.0f, 201.0f, 210.0f, 225.0f, 201.0f, 201.0f, 201.0f};
// Level x is 161 x lev - 30, from 131 for level 1 to 1419 for level 9. A path piece sits at 161 x
// lev + 48, so the first, at 209, lies about midway between levels 1 and 2 (131 and 292).
constexpr float kLevelSpacing = 161.0f;
constexpr float kLevelOffset = -30.0f;
constexpr float kRoadOffset = 48.0f;

constexpr engine::Color3B kLevelPressedTint{80, 80, 80};
constexpr float kBob = 6.0f;
constexpr std::uint8_t kRoadDim = 160;
constexpr float kRoadPulseSeconds = 0.6f;

// Empty frames first, then the filled stars over them; a filled star shows from that many stars.
struct StarPicture {
    const char* picture;
    engine::Vec2 at;
    int shownFrom;
};
constexpr StarPicture kStars[] = {
    {"lev/star_1_1.png", {19.0f, 116.0f}, 0}, {"lev/star_2_1.png", {56.0f, 123.0f}, 0},
    {"lev/star_3_1.png", {93.0f, 116.0f}, 0}, {"lev/star_1_2.png", {19.0f, 116.0f}, 1},
    {"lev/star_2_2.png", {56.0f, 123.0f}, 2}, {"lev/star_3_2.png", {93.0f, 116.0f}, 3},
};

// Dragging moves the strip half as far again as the finger.
constexpr float kDragGain = 1.5f;

constexpr int kRubyOfferRubies = 500;

std::size_t levIndex(int lev) {
    // Levels count from 1. Level 0 would wrap to a huge index, so callers must check the range
    // first.
    return static_cast<std::size_t>(lev - 1);
}

} // namespace

LLev* LLev::createTun() {
    return assemble<LLev>(TouchSwitch::On);
}

LLev* LLev::create() {
    return engine::createAutoreleased<LLev>();
}

void LLev::createItem() {
    addBackground();
    _levNode = engine::Node::create();
    if (_levNode != nullptr) {
        _levNode->setPosition(0.0f, 0.0f);
        addChild(_levNode, kStripZ);
        for (int lev = 1; lev <= kLevels; ++lev) {
            createIntoLevItem(lev);
        }
    }
    // Placed far above the strip's z, so the levels slide beneath these buttons.
    addButtons(this, withTopBar<LLev>(kOwnButtons), kButtonsZ);
    addRubyCounter();
    addBoat(1);
    addSprite(this, "all/bg3.jpg", {400.0f, 240.0f}, 1);
}

void LLev::createIntoLevItem(int lev) {
    if (_levNode == nullptr || lev < 1 || lev > kLevels) {
        return;
    }
    const AppManager* profile = AppManager::sharedInstance();
    const std::array<ButtonRow<LLev>, 1> row{{
        {"lev/bg.png",
         {kLevelSpacing * static_cast<float>(lev) + kLevelOffset, kLevelY[levIndex(lev)]},
         &LLev::menu_LevCallback,
         ButtonSound::First,
         nullptr,
         kLevelPressedTint},
    }};
    engine::Menu* menu = createButtonMenu<LLev>(this, row);
    // The menu can exist without its button, and front() below needs at least one child.
    if (menu == nullptr || menu->getChildrenCount() == 0) {
        return;
    }
    // Each level has a menu of its own directly on the strip; getLevButton relies on this nesting.
    _levNode->addChild(menu);
    engine::Node* button = menu->getChildren().front();
    button->setTag(lev);
    // Each button keeps its own rhythm, drawn once.
    const float up = 1.0f + engine::random01();
    const float down = 1.0f + engine::random01();
    // Rise and fall cover the same 6 units, so the button never drifts; only their durations
    // differ, each between 1 and 2 seconds.
    button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(up, {0.0f, kBob}), engine::MoveBy::create(down, {0.0f, -kBob}))));

    if (engine::LabelAtlas* number =
            engine::LabelAtlas::create(std::to_string(lev), "lev/labNum.png", 28, 38, '0')) {
        number->setAnchorPoint({0.5f, 0.5f});
        number->setPosition(56.0f, 53.0f);
        button->addChild(number);
    }
    // The last level has no path onward, and kRoadY has no entry for it.
    if (lev < kLevels) {
        const char* road = lev % 2 == 1 ? "lev/road_1.png" : "lev/road_2.png";
        engine::Sprite* piece = addSprite(
            _levNode, road, {kLevelSpacing * static_cast<float>(lev) + kRoadOffset, kRoadY[levIndex(lev)]});
        if (piece != nullptr) {
            piece->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeTo::create(kRoadPulseSeconds, kRoadDim),
                                         engine::FadeTo::create(kRoadPulseSeconds, 255))));
        }
    }
    addStars(button, profile->getLevStar(lev));
    // Levels up to and including jiesuoLev are open: at 3, levels 4 to 9 get a lock.
    if (profile->jiesuoLev < lev) {
        if (engine::Sprite* lock = addSprite(button, "lev/lock.png", {58.0f, 51.0f}, kLockZ)) {
            lock->setTag(kLevLockTag);
        }
    }
}

void LLev::addStars(engine::Node* button, int stars) {
    // A level without stars shows no empty frames either.
    if (stars < 1) {
        return;
    }
    for (const StarPicture& star : kStars) {
        if (engine::Sprite* sprite = addSprite(button, star.picture, star.at)) {
            // With 2 stars the three empty frames and the first two filled stars show, while the
            // third filled one stays hidden.
            sprite->setVisible(stars >= star.shownFrom);
        }
    }
}

engine::MenuItemSprite* LLev::getLevButton(int lev) const {
    if (_levNode == nullptr) {
        return nullptr;
    }
    // The path pieces are children of the strip too, but have no tagged child and are passed over.
    for (engine::Node* menu : _levNode->getChildren()) {
        if (engine::Node* button = menu->getChildByTag(lev)) {
            return dynamic_cast<engine::MenuItemSprite*>(button);
        }
    }
    return nullptr;
}

void LLev::menu_LevCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A locked level ignores the tap: nothing is stored or sent.
    if (button == nullptr || button->getChildByTag(kLevLockTag) != nullptr) {
        return;
    }
    // Stored before the event goes out, so the listener can already read the chosen level.
    AppManager::sharedInstance()->_nowLevNum = button->getTag();
    sendEvent(this, 1);
}

void LLev::menu_BackCallback(engine::Ref*) {
    sendEvent(this, 0);
}

void LLev::menu_RubyCallback(engine::Ref*) {
    openShop(kShopRubies);
}

void LLev::onEvent_LShop(const Event& event, const EventResult*) {
    // The shop closes whatever the answer; only a confirmation adds the 500 rubies, and the
    // counter is refreshed after that.
    closeDialog(event);
    if (event.code == kShopConfirm) {
        AppManager::sharedInstance()->addRubyNum(kRubyOfferRubies);
        updateRubyNum();
    }
}

bool LLev::onTouchBegan(engine::Touch* touch, engine::Event*) {
    _touchX = touch->getLocation().x;
    // Claims the touch, so that its moves reach onTouchMoved.
    return true;
}

void LLev::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (_levNode == nullptr) {
        return;
    }
    const float x = touch->getLocation().x;
    const float next = _levNode->getPositionX() + (x - _touchX) * kDragGain;
    _levNode->setPositionX(std::clamp(next, kLevStripMinX, kLevStripMaxX));
    // Updated even when the strip is held at a limit, so it follows at once when the finger turns
    // back.
    _touchX = x;
}

} // namespace game
