/*
 * Builds the mode select screen and turns its button presses and dialog answers into profile
 * changes and events. createItem lays out the pictures and buttons and runs the daily check, which
 * can open the reward dialog over the fresh screen. A mode button stores its mode in the profile
 * and then sends event 0. Offers go through showLShop, where _dialogOpen bars a second one until
 * onEvent_LShop clears it. Each dialog's reward is credited in its event handler, which then
 * refreshes the ruby counter.
 */
#include "game/screens/LMuShi.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/host/Clock.h"
#include "engine/host/Services.h"
#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "game/app/ScreenIds.h"
#include "game/core/AppManager.h"
#include "game/screens/AddSprite.h"
#include "game/screens/LDay.h"
#include "game/screens/LShop.h"

namespace game {

namespace {

constexpr int kButtonsZ = 99;

// The mode buttons bob out of step: the middle one rises while the outer ones sink.
constexpr float kFloatRise = 15.0f;
constexpr float kFloatSeconds = 1.9f;
constexpr float kFloatRest = 0.06f;

// The streak counts every new day of play up to five, skipped days or not.
constexpr int kLongestStreak = 5;

// What the ruby offer of this screen gives.
constexpr int kRubyOfferRubies = 500;

// The two moves cancel out, so the endless loop brings the button back to its start and it never
// drifts. A negative firstRise starts downwards.
void floatButton(engine::Node* button, float firstRise) {
    if (button == nullptr) {
        return;
    }
    button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kFloatSeconds, {0.0f, firstRise}), engine::DelayTime::create(kFloatRest),
        engine::MoveBy::create(kFloatSeconds, {0.0f, -firstRise}), engine::DelayTime::create(kFloatRest))));
}

} // namespace

// withTopBar makes up the difference between the three modes listed here and the six rows. The
// last column names the field that receives the finished button, which floatModeButtons and
// getModeButton read later.
const std::array<ButtonRow<LMuShi>, 6> LMuShi::kButtons =
    withTopBar<LMuShi>(std::array<ButtonRow<LMuShi>, 3>{{
        {"lev/jingdian.png",
         {160.0f, 247.5f},
         &LMuShi::menu_OK_jingdian_Callback,
         ButtonSound::First,
         &LMuShi::_classicButton},
        {"lev/chuangguan.png",
         {400.0f, 232.5f},
         &LMuShi::menu_OK_chuangguan_Callback,
         ButtonSound::First,
         &LMuShi::_courseButton},
        {"lev/jisu.png",
         {640.0f, 247.5f},
         &LMuShi::menu_OK_jisu_Callback,
         ButtonSound::First,
         &LMuShi::_speedButton},
    }});

LMuShi* LMuShi::createTun() {
    return assemble<LMuShi>(TouchSwitch::Off);
}

LMuShi* LMuShi::create() {
    return engine::createAutoreleased<LMuShi>();
}

void LMuShi::createItem() {
    addBackground();
    addButtons(this, kButtons, kButtonsZ);
    if (getBackButton() != nullptr) {
        getBackButton()->setVisible(false);
    }
    // Has to come after addButtons: until the button fields are filled they are null, and
    // floatButton would skip them without a word.
    floatModeButtons();
    addRubyCounter();
    addBoat(1);
    addSprite(this, "all/bg2.jpg", {400.0f, 240.0f}, 2);
    dailyCheck();
    if (engine::ParticleSystemQuad* snow = engine::ParticleSystemQuad::create("effect/beijing_xue.plist")) {
        snow->setPosition(400.0f, 480.0f);
        addChild(snow, -1);
    }
}

engine::MenuItemSprite* LMuShi::getModeButton(int mode) const {
    switch (mode) {
    case kClassicMode:
        return _classicButton;
    case kCourseMode:
        return _courseButton;
    case kSpeedMode:
        return _speedButton;
    default:
        return nullptr;
    }
}

void LMuShi::floatModeButtons() {
    floatButton(_classicButton, -kFloatRise);
    floatButton(_courseButton, kFloatRise);
    floatButton(_speedButton, -kFloatRise);
}

// Compares the day with the stored one, so building the screen again on the same day gives nothing
// more. A stored streak of 2 becomes 3, while 5 gives 6 and is clamped back to 5; a negative one
// restarts at 1.
void LMuShi::dailyCheck() {
    AppManager* profile = AppManager::sharedInstance();
    const int today = getDay();
    if (today == profile->dayBefor) {
        return;
    }
    const int count = std::clamp(profile->dayLianxu + 1, 1, kLongestStreak);
    // Opening the dialog credits nothing yet; the goods are added in onEvent_LDay, once the dialog
    // reports.
    openDialog(this, LDay::createTun(count), &LMuShi::onEvent_LDay);
    profile->setDayBefor(today);
    profile->setDayLianxu(count);
    profile->newRw();
}

int LMuShi::getDay() {
    return engine::Services::clock().today().day;
}

void LMuShi::chooseMode(int mode) {
    // Stored before the event goes out, so that whoever handles the 0 already finds the chosen
    // mode.
    AppManager::sharedInstance()->_nowMoshi = mode;
    sendEvent(this, 0);
}

void LMuShi::menu_OK_jingdian_Callback(engine::Ref*) {
    chooseMode(kClassicMode);
}

void LMuShi::menu_OK_chuangguan_Callback(engine::Ref*) {
    chooseMode(kCourseMode);
}

void LMuShi::menu_OK_jisu_Callback(engine::Ref*) {
    chooseMode(kSpeedMode);
}

void LMuShi::menu_RubyCallback(engine::Ref*) {
    showLShop(kShopRubies);
}

void LMuShi::menu_BackCallback(engine::Ref*) {}

void LMuShi::showLShop(int kind) {
    if (_dialogOpen) {
        return;
    }
    _dialogOpen = true;
    openShop(kind);
}

// The gift is the fixed kDailyReward, whatever the streak or the event's code.
void LMuShi::onEvent_LDay(const Event& event, const EventResult*) {
    closeDialog(event);
    AppManager* profile = AppManager::sharedInstance();
    profile->addRubyNum(kDailyReward.rubies);
    profile->addHuojiandanNum(kDailyReward.rockets);
    profile->addChongciNum(kDailyReward.dashes);
    updateRubyNum();
}

void LMuShi::onEvent_LShop(const Event& event, const EventResult*) {
    _dialogOpen = false;
    // Read before closeDialog, because the kind comes from the dialog that sent the event, and
    // that dialog is about to go.
    const int kind = LShop::kindOf(event);
    closeDialog(event);
    if (kind == kShopRubies && event.code == kShopConfirm) {
        AppManager::sharedInstance()->addRubyNum(kRubyOfferRubies);
        // On the leave question it is the close button that ends the game; OK just closes the
        // dialog and play goes on.
        updateRubyNum();
    } else if (kind == kShopLeaveGame && event.code != kShopConfirm) {
        engine::Director::getInstance()->end();
    }
}

} // namespace game
