/*
 * Walks a booted game through its menu screens by tapping their own buttons, asserting after each
 * move that the expected screen came up. The walks start from the mode select, so a test boots
 * there first. A course reaches the garage through the level select, while another mode goes
 * straight there.
 */
#include "game/screens/ScreenFixture.h"

#include "engine/scene/LabelAtlas.h"
#include "game/app/ScreenIds.h"

namespace gametest {

void ScreenFixture::freshRow() {
    // Ends the previous row before anything is replaced, so its leak check still compares with its
    // own baseline; SetUp then takes a new one.
    TearDown();
    store = engine::MemoryStore{};
    audio.clear();
    clock.setDate(kTestDate);
    SetUp();
}

void ScreenFixture::bootMenu() {
    // Must be stored before the boot: with day 14 already there, no daily reward covers the mode
    // select.
    store.setInt("dayBefor", kTestDate.day);
    boot();
    ASSERT_NE(shown<game::LMuShi>(), nullptr);
    ASSERT_EQ(find<game::LDay>(), nullptr);
}

void ScreenFixture::goToGarage(int mode) {
    if (mode == game::kCourseMode) {
        goToLevelSelect();
        press(shown<game::LLev>()->getLevButton(1));
    } else {
        press(shown<game::LMuShi>()->getModeButton(mode));
    }
    ASSERT_NE(shown<game::LZhuangBei>(), nullptr);
}

void ScreenFixture::goToLevelSelect() {
    press(shown<game::LMuShi>()->getModeButton(game::kCourseMode));
    ASSERT_NE(shown<game::LLev>(), nullptr);
}

void ScreenFixture::answerShop(bool ok) {
    game::LShop* dialog = shop();
    ASSERT_NE(dialog, nullptr) << "no offer open";
    settle();
    press(ok ? dialog->getOkButton() : dialog->getCloseButton());
}

std::string ScreenFixture::rubyCounter() const {
    const auto* menu = dynamic_cast<const game::MenuScreen*>(screen());
    return menu != nullptr && menu->getRubyLabel() != nullptr ? menu->getRubyLabel()->getString() : "";
}

int ScreenFixture::timesPlayed(const char* path) const {
    int times = 0;
    for (const engine::NullAudio::Call& call : audio.calls()) {
        if (call.operation == "playEffect" && call.path == path)
            ++times;
    }
    return times;
}

} // namespace gametest
