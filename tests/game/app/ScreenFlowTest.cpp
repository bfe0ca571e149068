// The root layer's screen flow: which screen follows each report, what the back key does on
// each screen, and that a replaced screen takes its dialogs with it and leaves nothing behind.

#include <ostream>

#include "FlowTestSupport.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "game/app/ManagerScene.h"

namespace gametest {
namespace {

constexpr int kClassic = 1;
constexpr int kCourse = game::kCourseMode;
constexpr int kSpeed = 3;

// Puts a dialog on the shown screen, as a screen opens one of its own.
void openDialogOn(engine::Layer* screen) {
    screen->addChild(FlowTestDialog::create(), game::kDialogZ);
}

// An entry without a name reads as an empty string and is passed over instead of throwing.
bool showsFlowTestDialog(const nlohmann::json& dialogs) {
    for (const nlohmann::json& dialog : dialogs) {
        if (dialog.value("name", "") == "FlowTestDialog")
            return true;
    }
    return false;
}

// One step of the flow: with from shown and mode set, report(code) must lead to next.
struct TransitionCase {
    // This also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int from;
    int mode;
    int code;
    int next;
};

// GoogleTest prints the parameter through this operator, so a failure shows the case's name and
// not its raw bytes.
std::ostream& operator<<(std::ostream& out, const TransitionCase& c) {
    return out << c.name;
}

// The mode select ignores the code and goes by the mode alone. The level select goes back on 0 and
// forward on anything else. The garage starts the run on any code but 0, and on 0 goes back by
// mode. The run restarts on 2 and otherwise leaves by mode: code 1 in speed mode, for example,
// leads to the mode select.
const TransitionCase kTransitionCases[] = {
    {"ModeSelectInCourseGoesToLevelSelect", game::kScreenModeSelect, kCourse, 0, game::kScreenLevelSelect},
    {"ModeSelectInCourseWithAnyCode", game::kScreenModeSelect, kCourse, 7, game::kScreenLevelSelect},
    {"ModeSelectInClassicGoesToGarage", game::kScreenModeSelect, kClassic, 0, game::kScreenGarage},
    {"ModeSelectInSpeedGoesToGarage", game::kScreenModeSelect, kSpeed, 0, game::kScreenGarage},
    {"ModeSelectInClassicWithAnyCode", game::kScreenModeSelect, kClassic, 4, game::kScreenGarage},
    {"LevelSelectBack", game::kScreenLevelSelect, kCourse, 0, game::kScreenModeSelect},
    {"LevelSelectChosen", game::kScreenLevelSelect, kCourse, 1, game::kScreenGarage},
    {"LevelSelectAnyNonZeroCode", game::kScreenLevelSelect, kCourse, -3, game::kScreenGarage},
    {"GarageStart", game::kScreenGarage, kClassic, 1, game::kScreenRun},
    {"GarageStartWithAnyNonZeroCode", game::kScreenGarage, kCourse, 9, game::kScreenRun},
    {"GarageBackInCourse", game::kScreenGarage, kCourse, 0, game::kScreenLevelSelect},
    {"GarageBackInClassic", game::kScreenGarage, kClassic, 0, game::kScreenModeSelect},
    {"GarageBackInSpeed", game::kScreenGarage, kSpeed, 0, game::kScreenModeSelect},
    {"RunPlayAgain", game::kScreenRun, kClassic, 2, game::kScreenRun},
    {"RunPlayAgainInCourse", game::kScreenRun, kCourse, 2, game::kScreenRun},
    {"RunLeaveInCourse", game::kScreenRun, kCourse, 0, game::kScreenLevelSelect},
    {"RunLeaveInCourseWithAnotherCode", game::kScreenRun, kCourse, 3, game::kScreenLevelSelect},
    {"RunLeaveInClassic", game::kScreenRun, kClassic, 0, game::kScreenModeSelect},
    {"RunLeaveInSpeed", game::kScreenRun, kSpeed, 1, game::kScreenModeSelect},
};

class TransitionTest : public FlowTest, public testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTest, TheReportShowsTheNextScreenAndTheOldOneGoesWithItsDialogs) {
    const TransitionCase& c = GetParam();
    goTo(c.from);
    openDialogOn(screen());
    ASSERT_TRUE(showsFlowTestDialog(dialogs()));
    // The mode is set again here because goTo picks its own on the way. GarageBackInCourse reaches
    // the garage in mode 1, and only this line makes report(0) return to the level select.
    chooseMode(c.mode);
    // The watch has to be made before the report, while the old screen and the dialog on it still
    // exist.
    const SubtreeWatch old(screen());

    report(c.code);

    EXPECT_EQ(screenId(), c.next);
    EXPECT_EQ(screenReport(), c.next);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(showsClassOf(c.next));
    EXPECT_EQ(screen()->getParent(), root());
    EXPECT_EQ(root()->getChildrenCount(), 1u) << "the root layer shows exactly one screen";
    // Compares two truths: the shown layer carries the run tag exactly when the next screen is the
    // run.
    EXPECT_EQ(screen()->getTag() == game::kRunLayerTag, c.next == game::kScreenRun);
    // When a run is played again the screen id stays the same, so the vanished dialog is what
    // shows that the layer was really replaced.
    EXPECT_FALSE(showsFlowTestDialog(dialogs()));
    // An empty list means nothing outside the old screen still holds any part of it.
    EXPECT_EQ(old.heldElsewhere(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryRow, TransitionTest, testing::ValuesIn(kTransitionCases),
                         [](const testing::TestParamInfo<TransitionCase>& info) { return info.param.name; });

struct BackKeyCase {
    const char* name;
    int shown;
    int mode;
    int next;
    bool sameScreen; // the key opens something on the screen instead of replacing it
};

std::ostream& operator<<(std::ostream& out, const BackKeyCase& c) {
    return out << c.name;
}

// Only the run and the mode select keep their screen. In the other rows the key acts like report
// code 0, so the garage's way back again depends on the mode.
const BackKeyCase kBackKeyCases[] = {
    {"RunOpensThePauseAndStays", game::kScreenRun, kClassic, game::kScreenRun, true},
    {"GarageInCourseGoesToLevelSelect", game::kScreenGarage, kCourse, game::kScreenLevelSelect, false},
    {"GarageInClassicGoesToModeSelect", game::kScreenGarage, kClassic, game::kScreenModeSelect, false},
    {"GarageInSpeedGoesToModeSelect", game::kScreenGarage, kSpeed, game::kScreenModeSelect, false},
    {"LevelSelectGoesToModeSelect", game::kScreenLevelSelect, kCourse, game::kScreenModeSelect, false},
    {"ModeSelectOffersToLeaveAndStays", game::kScreenModeSelect, kClassic, game::kScreenModeSelect, true},
};

class BackKeyTest : public FlowTest, public testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, TheBackKeyActsByTheScreenShown) {
    const BackKeyCase& c = GetParam();
    goTo(c.shown);
    openDialogOn(screen());
    chooseMode(c.mode);
    // This plain pointer does not keep the layer alive. It is compared only in the rows where the
    // screen stays.
    engine::Layer* before = screen();
    const SubtreeWatch old(before);

    pressBack();

    EXPECT_EQ(screenId(), c.next);
    EXPECT_TRUE(showsClassOf(c.next));
    EXPECT_EQ(root()->getChildrenCount(), 1u);
    if (c.sameScreen) {
        EXPECT_EQ(screen(), before);
        // The dialog opened beforehand survives, so whatever the key opens is added to the screen
        // without clearing it.
        EXPECT_TRUE(showsFlowTestDialog(dialogs()));
    } else {
        EXPECT_FALSE(showsFlowTestDialog(dialogs()));
        EXPECT_EQ(old.heldElsewhere(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, BackKeyTest, testing::ValuesIn(kBackKeyCases),
                         [](const testing::TestParamInfo<BackKeyCase>& info) { return info.param.name; });

TEST_F(FlowTest, OtherKeysDoNothing) {
    goTo(game::kScreenGarage);
    engine::Layer* before = screen();
    for (int key : {0, 5, 7, 82}) {
        SCOPED_TRACE(key);
        engine::Director::getInstance()->getEventDispatcher().keyReleased(key);
        // A frame is run after each key so that a screen change put off until the next frame would
        // show up too.
        stepFrames(1);
        EXPECT_EQ(screen(), before);
    }
}

} // namespace
} // namespace gametest
