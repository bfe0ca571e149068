/*
 * Fills a paper dialog with three reward pictures and one OK button, whose tap sends event 0.
 * createTun sets the day through the function it gives to assemble, while create leaves it at 1.
 */
#include "game/screens/LDay.h"

#include <array>
#include <string>

#include "game/core/ImageButton.h"
#include "game/screens/AddSprite.h"

namespace game {

namespace {

constexpr int kRewardItems = 3;

} // namespace

const std::array<ButtonRow<LDay>, 1> LDay::kButtons{{
    {"renwu/but_ok.png", {296.0f, 58.0f}, &LDay::menu_OkCallback, ButtonSound::First, &LDay::_okButton},
}};

LDay* LDay::createTun(int day) {
    return assemble<LDay>(TouchSwitch::On, [day](LDay& dialog) { dialog._day = day; });
}

LDay* LDay::create() {
    return engine::createAutoreleased<LDay>();
}

void LDay::createItem() {
    buildFrame("renwu/dayTitle.png");
    // Pictures and button all hang on the frame, so without it there is nothing to build.
    if (_bg == nullptr) {
        return;
    }
    for (int i = 1; i <= kRewardItems; ++i) {
        // Centres lie 108 apart, at x 187, 295 and 403, which puts the middle item almost straight
        // above the OK button at 296.
        const engine::Vec2 at{108.0f * static_cast<float>(i) + 79.0f, 172.0f};
        addSprite(_bg, "renwu/dayItemBg.png", at);
        addSprite(_bg, ("renwu/day_" + std::to_string(i) + ".png").c_str(), at);
    }
    if (engine::Menu* menu = createButtonMenu<LDay>(this, kButtons)) {
        _bg->addChild(menu, kDialogMenuZ);
    }
}

void LDay::menu_OkCallback(engine::Ref*) {
    sendEvent(this, 0);
}

} // namespace game
