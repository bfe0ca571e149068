/*
 * Shows the missions as rows on a paper panel and lets the player claim the finished ones.
 * createItem builds the frame and one row per slot, and createRow picks one of three looks from
 * the profile: claimed stamp, claim button or progress bar. A claim button leads through its
 * slot's own handler to claim, which updates the profile first and then changes the row in place,
 * without rebuilding the dialog. Slots count from 1 throughout; slotIndex converts them for the
 * arrays.
 */
#include "game/screens/LRenWu.h"

#include <string>

#include "engine/action/ProgressFromTo.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "game/core/AppManager.h"
#include "game/core/ImageButton.h"
#include "game/screens/AddSprite.h"
#include "game/screens/MissionSlots.h"

namespace game {

namespace {

constexpr engine::Vec2 kClaimedAt{434.0f, 37.0f};
constexpr engine::Vec2 kProgressAt{434.0f, 39.0f};
constexpr float kProgressSeconds = 1.0f;
// Lifts the percentage text over the bar, which is added to the same frame without a z of its own.
constexpr int kAboveBarZ = 9;
constexpr int kClaimZ = 9;

// A claim gives the reward before its sound, so it plays last.
constexpr std::array<void (LRenWu::*)(engine::Ref*), 3> kClaimHandlers{
    &LRenWu::menu_get1Callback,
    &LRenWu::menu_get2Callback,
    &LRenWu::menu_get3Callback,
};

// Maps slots 1..3 to 0..2. Slot 0 would wrap to a huge index, so the range has to be right before
// the call: createItem's loop sees to it when building, getClaimButton checks it itself.
std::size_t slotIndex(int slot) {
    return static_cast<std::size_t>(slot - 1);
}

} // namespace

const std::array<ButtonRow<LRenWu>, 1> LRenWu::kCloseButton{{
    {"renwu/closeBut.png",
     {569.0f, 291.0f},
     &LRenWu::menu_OkCallback,
     ButtonSound::First,
     &LRenWu::_closeButton},
}};

LRenWu* LRenWu::createTun() {
    return assemble<LRenWu>(TouchSwitch::On);
}

LRenWu* LRenWu::create() {
    return engine::createAutoreleased<LRenWu>();
}

void LRenWu::createItem() {
    buildFrame("renwu/renwuTitle.png");
    // Everything below hangs on the panel, so without it the dialog stays empty.
    if (_bg == nullptr) {
        return;
    }
    addSprite(_bg, "renwu/rwTxt.png", {158.0f, 256.0f});
    if (engine::Menu* menu = createButtonMenu<LRenWu>(this, kCloseButton)) {
        _bg->addChild(menu, kDialogMenuZ);
    }
    for (int slot = 1; slot <= kMissionSlots; ++slot) {
        createRow(slot);
    }
}

// Rows go down the panel in steps of 72: slots 1, 2 and 3 sit at y 207, 135 and 63.
void LRenWu::createRow(int slot) {
    const AppManager* profile = AppManager::sharedInstance();
    engine::Sprite* row =
        addSprite(_bg, "renwu/rwItemBg.png", {295.0f, 279.0f - 72.0f * static_cast<float>(slot)});
    if (row == nullptr) {
        return;
    }
    // getRow finds the row again by this tag, 11 to 13, when claim needs to stamp it.
    row->setTag(kRowTagBase + slot);
    addSprite(row, ("renwu/" + std::to_string(profile->getRWid(slot)) + ".png").c_str(), {186.0f, 35.0f});
    // The claimed flag is tested first, so a claimed slot shows its stamp even if rewardWaits
    // would still say yes.
    if (profile->isRwGet(slot)) {
        addSprite(row, "renwu/getted.png", kClaimedAt);
    } else if (rewardWaits(slot)) {
        addClaimButton(row, slot);
    } else {
        addProgress(row, profile->getRWpro(slot));
    }
}

// progress is taken as a percentage. For 40 the bar grows to 40 within a second, while the text
// reads 40% from the start.
void LRenWu::addProgress(engine::Node* row, int progress) {
    engine::Sprite* frame = addSprite(row, "renwu/rwProBg.png", kProgressAt);
    if (frame == nullptr) {
        return;
    }
    const engine::Size size = frame->getContentSize();
    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create("renwu/rwPro.png"));
    if (bar != nullptr) {
        bar->setType(engine::ProgressTimer::Type::BAR);
        // Midpoint x 0 together with a change rate of x alone makes the bar grow from its left
        // edge to the right at full height.
        bar->setMidpoint({0.0f, 0.0f});
        bar->setBarChangeRate({1.0f, 0.0f});
        bar->setPercentage(0.0f);
        bar->setPosition(size.width * 0.5f, size.height * 0.5f);
        frame->addChild(bar);
        bar->runAction(engine::ProgressFromTo::create(kProgressSeconds, 0.0f, static_cast<float>(progress)));
    }
    // ';' is the strip's glyph after ':', the percent sign.
    engine::LabelAtlas* label =
        engine::LabelAtlas::create(std::to_string(progress) + ";", "renwu/rwNumLab.png", 10, 12, '0');
    if (label != nullptr) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(size.width * 0.5f, size.height * 0.5f - 2.0f);
        frame->addChild(label, kAboveBarZ);
    }
}

void LRenWu::addClaimButton(engine::Node* row, int slot) {
    // The row names no field for the button, since the target depends on the slot; the button is
    // fetched from the finished menu below instead.
    const std::array<ButtonRow<LRenWu>, 1> button{{
        {"renwu/but_get.png", kClaimedAt, kClaimHandlers[slotIndex(slot)], ButtonSound::Last},
    }};
    engine::Menu* menu = createButtonMenu<LRenWu>(this, button);
    // front() on an empty list is undefined, so a menu that got no button is dropped here and the
    // slot's pointer stays null.
    if (menu == nullptr || menu->getChildrenCount() == 0) {
        return;
    }
    _claimButtons[slotIndex(slot)] = static_cast<engine::MenuItemSprite*>(menu->getChildren().front());
    row->addChild(menu, kClaimZ);
}

void LRenWu::menu_OkCallback(engine::Ref*) {
    sendEvent(this, 0);
}

void LRenWu::menu_get1Callback(engine::Ref* sender) {
    claim(1, sender);
}

void LRenWu::menu_get2Callback(engine::Ref* sender) {
    claim(2, sender);
}

void LRenWu::menu_get3Callback(engine::Ref* sender) {
    claim(3, sender);
}

// The flag is kept per slot, but the reward goes by the mission's id, hence the lookup through
// getRWid. With the flag set, a dialog built later shows the stamp for this slot.
void LRenWu::claim(int slot, engine::Ref* button) {
    AppManager* profile = AppManager::sharedInstance();
    profile->setRWGet(slot, true);
    profile->setRwJiang(profile->getRWid(slot));
    if (auto* pressed = dynamic_cast<engine::Node*>(button)) {
        // Hidden rather than removed: the press is still being handled and its sound comes last,
        // and the pointer in _claimButtons stays valid.
        pressed->setVisible(false);
    }
    if (engine::Node* row = getRow(slot)) {
        addSprite(row, "renwu/getted.png", kClaimedAt);
    }
}

engine::Node* LRenWu::getRow(int slot) const {
    return _bg != nullptr ? _bg->getChildByTag(kRowTagBase + slot) : nullptr;
}

// After a claim this still returns the button, now invisible; null means that the slot had none
// when its row was built.
engine::MenuItemSprite* LRenWu::getClaimButton(int slot) const {
    if (slot < 1 || slot > kMissionSlots) {
        return nullptr;
    }
    return _claimButtons[slotIndex(slot)];
}

} // namespace game
