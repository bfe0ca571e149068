/*
 * Drives the real game to a chosen screen and recognises the one shown. goTo starts from a fresh
 * boot and sends the reports a player's choices would cause, so later screens are reached through
 * earlier ones. The mode has to be set before the first report, because it decides where the mode
 * select leads.
 */
#include "FlowTestSupport.h"

#include "engine/scene/Layer.h"
#include "game/app/ManagerScene.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/screens/LLev.h"
#include "game/screens/LMuShi.h"
#include "game/screens/LZhuangBei.h"

namespace gametest {

FlowTestDialog* FlowTestDialog::create(int kind) {
    FlowTestDialog* dialog = engine::createAutoreleased<FlowTestDialog>();
    if (dialog != nullptr)
        dialog->_kind = kind;
    return dialog;
}

void FlowTest::chooseMode(int mode) {
    profile()._nowMoshi = mode;
}

void FlowTest::goTo(int screenId) {
    boot();
    switch (screenId) {
    case game::kScreenModeSelect:
        break;
    case game::kScreenLevelSelect:
        chooseMode(game::kCourseMode);
        report(0);
        break;
    case game::kScreenGarage:
        chooseMode(1);
        report(0);
        break;
    case game::kScreenRun:
        chooseMode(1);
        report(0);
        report(1);
        break;
    default:
        ADD_FAILURE() << "no way to screen " << screenId;
    }
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_EQ(this->screenId(), screenId);
}

bool FlowTest::showsClassOf(int screenId) const {
    engine::Layer* layer = screen();
    switch (screenId) {
    case game::kScreenModeSelect:
        return dynamic_cast<game::LMuShi*>(layer) != nullptr;
    case game::kScreenLevelSelect:
        return dynamic_cast<game::LLev*>(layer) != nullptr;
    case game::kScreenGarage:
        return dynamic_cast<game::LZhuangBei*>(layer) != nullptr;
    case game::kScreenRun:
        return dynamic_cast<game::GameLayer*>(layer) != nullptr;
    default:
        // Each screen id has its own layer class, and an unknown id or a missing layer gives
        // false.
        return false;
    }
}

} // namespace gametest
