// What the root layer tells the host's dumps: the screen shown and the open dialogs, for as
// long as the root layer is on stage.

#include "FlowTestSupport.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "game/app/ManagerScene.h"

namespace gametest {
namespace {

TEST_F(FlowTest, DialogsAreReportedOutermostFirstWithTheirKind) {
    goTo(game::kScreenGarage);
    EXPECT_EQ(dialogs(), nlohmann::json::array());
    FlowTestDialog* outer = FlowTestDialog::create(13);
    screen()->addChild(outer, game::kDialogZ);
    outer->addChild(FlowTestDialog::create(), game::kDialogZ);
    screen()->addChild(FlowTestDialog::create(4), game::kDialogZ);
    stepFrames(1);

    const nlohmann::json expected = {
        {{"name", "FlowTestDialog"}, {"kind", 13}},
        {{"name", "FlowTestDialog"}},
        {{"name", "FlowTestDialog"}, {"kind", 4}},
    };
    EXPECT_EQ(dialogs(), expected);
}

TEST_F(FlowTest, TheReportsFollowTheScreenAndLeaveWithTheRootLayer) {
    launch();
    EXPECT_EQ(screenReport(), -1);
    stepSeconds(0.5);
    EXPECT_EQ(screenReport(), game::kScreenModeSelect);
    chooseMode(game::kCourseMode);
    report(0);
    EXPECT_EQ(screenReport(), game::kScreenLevelSelect);

    engine::Director::getInstance()->reset();
    EXPECT_TRUE(screenReport().is_null());
    EXPECT_TRUE(dialogs().is_null());
}

} // namespace
} // namespace gametest
