/*
 * Builds a dialog with two buttons parked off opposite sides of the screen, slides them in on
 * request and reports which one was pressed. createItem has to run before runOut, because the
 * slide uses the button pointers that createItem fills. The button callbacks only pass a code to
 * sendEvent; acting on it is left to whoever receives the event.
 */
#include "game/run/Pause.h"

#include "engine/action/EaseBackOut.h"
#include "engine/action/MoveTo.h"
#include "engine/runtime/DesignSize.h"
#include "engine/scene/Menu.h"
#include "game/core/ImageButton.h"

namespace game {
namespace {

constexpr std::uint8_t kShadeAlpha = 220;
constexpr float kGoOnY = 181.0f;
constexpr float kBackY = 280.0f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kScreenMiddle = 400.0f;
// The buttons wait this many of the go-on button's widths beyond the screen's edges.
constexpr float kOffScreenWidths = 0.6f;

} // namespace

Pause* Pause::create() {
    return engine::createAutoreleased<Pause>();
}

Pause* Pause::createTun(int) {
    return assemble<Pause>(TouchSwitch::On);
}

void Pause::createItem() {
    addShade(kShadeAlpha);
    // The x of 0 is a placeholder, replaced below once the button width is known. The last entry
    // of a row names the member that receives the created button.
    const ButtonRow<Pause> buttons[] = {
        {"game/pauseBut_goon.png",
         {0.0f, kGoOnY},
         &Pause::menu_GoOnCallback,
         ButtonSound::First,
         &Pause::_goOnItem},
        {"game/pauseBut_back.png",
         {0.0f, kBackY},
         &Pause::menu_BackCallback,
         ButtonSound::First,
         &Pause::_backItem},
    };
    engine::Menu* menu = createButtonMenu<Pause>(this, buttons);
    addChild(menu, kDialogMenuZ);
    // Must follow createButtonMenu, which sets _goOnItem. A button 200 wide gives 120, so go-on
    // waits at x -120 and back at 120 past the design width.
    const float off = kOffScreenWidths * _goOnItem->getContentSize().width;
    _goOnItem->setPositionX(-off);
    _backItem->setPositionX(engine::kDesignWidth + off);
}

void Pause::runOut() {
    for (engine::MenuItemSprite* button : {_goOnItem, _backItem}) {
        // EaseBackOut carries the button a little past the middle before it settles; the target
        // keeps the button's own y.
        button->runAction(engine::EaseBackOut::create(
            engine::MoveTo::create(kSlideSeconds, engine::Vec2(kScreenMiddle, button->getPositionY()))));
    }
}

void Pause::menu_GoOnCallback(engine::Ref*) {
    sendEvent(this, kGoOnCode);
}

void Pause::menu_BackCallback(engine::Ref*) {
    sendEvent(this, kBackCode);
}

} // namespace game
