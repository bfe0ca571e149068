/*
 * Builds the pieces the menu screens have in common and keeps the ruby counter in step with the
 * profile. updateRubyNum copies the profile's number to the label, once when the counter is built
 * and again when the missions dialog closes. Dialogs are opened with a member function as their
 * handler, so the answer comes back to the screen as an event. The missions answer is handled
 * here, while an offer's answer goes to the derived screen.
 */
#include "game/screens/MenuScreen.h"

#include <string>

#include "engine/action/DelayTime.h"
#include "engine/action/JumpBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "game/core/AppManager.h"
#include "game/core/DialogLayer.h"
#include "game/core/TxtAction.h"
#include "game/screens/AddSprite.h"
#include "game/screens/LRenWu.h"
#include "game/screens/LShop.h"
#include "game/screens/MissionSlots.h"

namespace game {

namespace {

constexpr int kCounterZ = 20;
constexpr int kTipZ = 9;

// The boat leans a little and rocks about its keel while drifting to and fro.
constexpr engine::Vec2 kBoatAt{375.0f, 142.0f};
// The anchor is both the point placed at kBoatAt and the pivot of the rocking, so changing it also
// shifts the boat.
constexpr engine::Vec2 kBoatAnchor{0.7f, 0.38f};
constexpr float kBoatTilt = -1.0f;
// Added to the tilt and then taken back, so the boat swings between -1 and 2 degrees.
constexpr float kBoatRock = 3.0f;
constexpr float kBoatRockSeconds = 1.65f;
constexpr float kBoatDrift = 30.0f;
// A negative jump height turns the arc over: the boat dips 3 below its line in mid-drift.
constexpr float kBoatBob = -3.0f;
constexpr float kBoatDriftSeconds = 1.5f;
// Drift and rest add up to 1.5 + 0.15 = 1.65 seconds, the length of one rock, so both motions
// repeat together every 3.3 seconds.
constexpr float kBoatDriftRest = 0.15f;

} // namespace

void MenuScreen::addBackground() {
    addSprite(this, "all/bg1.jpg", {400.0f, 240.0f}, -1);
}

void MenuScreen::addRubyCounter() {
    engine::Sprite* counter = addSprite(this, "all/rubyBg.png", {507.0f, 451.0f}, kCounterZ);
    addSprite(this, "all/ruby.png", {442.0f, 452.0f}, kCounterZ);
    // With no backing picture there is no label either; _labRuby stays null and updateRubyNum does
    // nothing.
    if (counter == nullptr) {
        return;
    }
    _labRuby = engine::LabelAtlas::create("0", "all/lab_gold.png", 16, 22, '0');
    if (_labRuby != nullptr) {
        _labRuby->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = counter->getContentSize();
        _labRuby->setPosition(size.width * 0.57f, size.height * 0.5f);
        counter->addChild(_labRuby);
    }
    updateRubyNum();
}

void MenuScreen::updateRubyNum() {
    if (_labRuby != nullptr) {
        _labRuby->setString(std::to_string(AppManager::sharedInstance()->_rubyNum));
    }
}

void MenuScreen::addMissionTip() {
    // The menu has to be built first, as addButtons does, because the tip is a child of the
    // missions button.
    if (_renWuButton == nullptr) {
        return;
    }
    const char* picture = anyRewardWaits() ? "renwu/butTip_2.png" : "renwu/butTip_1.png";
    const engine::Size size = _renWuButton->getContentSize();
    if (engine::Sprite* tip =
            addSprite(_renWuButton, picture, {size.width * 0.87f, size.height * 0.6f}, kTipZ)) {
        runTxtAct(tip, 1.0f);
    }
}

void MenuScreen::addBoat(int z) {
    engine::Sprite* boat = addSprite(this, "all/chuan.png", kBoatAt, z);
    if (boat == nullptr) {
        return;
    }
    boat->setAnchorPoint(kBoatAnchor);
    boat->setRotation(kBoatTilt);
    // Two endless actions run side by side, one turning the boat and one moving it. The steps of
    // each cancel out over a round, so the boat does not wander off.
    boat->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateBy::create(kBoatRockSeconds, kBoatRock),
                                 engine::RotateBy::create(kBoatRockSeconds, -kBoatRock))));
    boat->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::JumpBy::create(kBoatDriftSeconds, {-kBoatDrift, 0.0f}, kBoatBob, 1),
                                 engine::DelayTime::create(kBoatDriftRest),
                                 engine::JumpBy::create(kBoatDriftSeconds, {kBoatDrift, 0.0f}, kBoatBob, 1),
                                 engine::DelayTime::create(kBoatDriftRest))));
}

void MenuScreen::menu_RenWuCallback(engine::Ref*) {
    openDialog(this, LRenWu::createTun(), &MenuScreen::onEvent_LRenWu);
}

void MenuScreen::onEvent_LRenWu(const Event& event, const EventResult*) {
    closeDialog(event);
    updateRubyNum();
}

// The handler is virtual, so the pointer to it reaches the derived screen's own version.
LShop* MenuScreen::openShop(int kind) {
    return openDialog(this, LShop::createTun(kind), &MenuScreen::onEvent_LShop);
}

} // namespace game
