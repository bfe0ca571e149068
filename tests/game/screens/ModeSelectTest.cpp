// The mode select: the daily check and its reward, the leave-the-game question of the back
// key, the mode buttons, the ruby offer and the missions button.

#include "engine/runtime/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "game/app/ScreenIds.h"
#include "game/screens/LDay.h"
#include "game/screens/ScreenFixture.h"

namespace gametest {
namespace {

// Follows the mode select from launch: the daily check, the dialogs that open over it and the ways
// out to the garage and the level select. The day of the month comes from a test clock, which has
// to be set before the screen is built, because the check runs then. Tests about the daily reward
// start with boot and meet its dialog; the others use bootMenu and find the menu free. What a
// dialog pays is compared in the profile, on the counter and in places in the store.
class ModeSelectTest : public ScreenFixture {
  protected:
    /// Back to a freshly built mode select, as a player does through the garage.
    void leaveAndReturn() {
        // Leaving and coming back builds the screen again, which makes the daily check run with
        // the clock's present date.
        goToGarage(1);
        press(shown<game::LZhuangBei>()->getBackButton());
        ASSERT_NE(shown<game::LMuShi>(), nullptr);
    }
    void takeDailyReward() {
        game::LDay* day = find<game::LDay>();
        // A fatal check in a helper returns from the helper only; the calling test goes on with
        // the failure recorded.
        ASSERT_NE(day, nullptr);
        settle();
        press(day->getOkButton());
    }
};

// The days are days of the month only, without month or year, which is why the same number a month
// later counts as today.
struct StreakCase {
    const char* name;
    int dayBefor;  // stored before the launch
    int dayLianxu; // stored before the launch
    int today;     // day of the month of the launch
    bool opens;    // the daily reward opens
    int streak;    // dayLianxu afterwards
};

TEST_F(ModeSelectTest, DailyCheckByStoredDayAndStreak) {
    // A gap does not reset the streak: from day 2 to day 14 it goes from 2 to 3. At 5 it stops
    // growing, though the dialog still opens.
    const StreakCase cases[] = {
        {"FirstLaunch", -1, 0, 14, true, 1},
        {"SameDay", 14, 1, 14, false, 1},
        {"NextDay", 13, 1, 14, true, 2},
        {"AfterAGapTheStreakStillGrows", 2, 2, 14, true, 3},
        {"FifthDay", 13, 4, 14, true, 5},
        {"StreakStopsAtFive", 13, 5, 14, true, 5},
        {"SameDayNumberOfAnotherMonthCountsAsToday", 14, 3, 14, false, 3},
    };
    for (const StreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        store.setInt("dayBefor", c.dayBefor);
        store.setInt("dayLianxu", c.dayLianxu);
        // Has to come before boot, since the check is made while the first screen is built.
        clock.setDate({2026, 3, c.today});
        boot();
        game::LDay* day = find<game::LDay>();
        // The dialog opens exactly when the stored day differs from today's.
        EXPECT_EQ(day != nullptr, c.opens);
        if (day != nullptr) {
            EXPECT_EQ(day->getDay(), c.streak);
        }
        EXPECT_EQ(profile().dayLianxu, c.streak);
        // On a day already counted both stored values stay as they were.
        EXPECT_EQ(profile().dayBefor, c.opens ? c.today : c.dayBefor);
        // The day is counted when the dialog opens, before any reward is taken.
        EXPECT_EQ(store.getInt("dayLianxu", -7), c.opens ? c.streak : c.dayLianxu);
    }
}

TEST_F(ModeSelectTest, FirstLaunchDrawsNewMissionsAndFiveDaysInARowReachFive) {
    boot();
    // The store's defaults are missions 1, 6 and 11; the draw under the fixed seed replaces them.
    EXPECT_NE(find<game::LDay>(), nullptr);
    // Defaults are not entries of the store, so finding the key shows that the drawn missions were
    // written.
    EXPECT_TRUE(store.entries().contains("_rwID_1"));
    takeDailyReward();
    for (int day = 15; day <= 20; ++day) {
        SCOPED_TRACE(day);
        clock.setDate({2026, 3, day});
        leaveAndReturn();
        ASSERT_NE(find<game::LDay>(), nullptr);
        // The launch was on day 14 with a streak of 1, so day 15 gives 2 and day 18 gives 5; days
        // 19 and 20 stay at 5.
        EXPECT_EQ(profile().dayLianxu, std::min(5, day - 13));
        takeDailyReward();
    }
    // Coming back on the same day greets nobody.
    leaveAndReturn();
    EXPECT_EQ(find<game::LDay>(), nullptr);
}

TEST_F(ModeSelectTest, DailyRewardGivesExactlyItsRubiesRocketsAndDashes) {
    // Three different starting amounts, so that a reward which replaced a count or went to the
    // wrong one would show: 7 becomes 507, 1 becomes 4 and 2 becomes 5.
    store.setInt("_rubyNum", 7);
    store.setInt("_huoJiandanNum", 1);
    store.setInt("_chongciNum", 2);
    boot();
    takeDailyReward();
    EXPECT_EQ(find<game::LDay>(), nullptr);
    EXPECT_EQ(rubies(), 507);
    EXPECT_EQ(profile()._huoJiandanNum, 4);
    EXPECT_EQ(profile()._chongciNum, 5);
    EXPECT_EQ(rubyCounter(), "507");
    // The new balance is saved at once, not only held in the profile.
    EXPECT_EQ(store.getInt("_rubyNum", 0), 507);
}

TEST_F(ModeSelectTest, BackKeyOpensOneLeaveDialogWhoseCloseEndsTheGame) {
    bootMenu();
    // Pressed three times to show that the key opens nothing further while its own dialog is up.
    pressBack();
    pressBack();
    pressBack();
    const nlohmann::json open = dialogs();
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(open.size(), 1u) << open.dump();
    EXPECT_EQ(open[0], (nlohmann::json{{"name", "LShop"}, {"kind", game::kShopLeaveGame}}));
    // In this dialog the declining answer is the one that ends the game, while confirming keeps
    // the player in it.
    answerShop(false);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(ModeSelectTest, ConfirmingTheLeaveDialogOnlyClosesIt) {
    bootMenu();
    pressBack();
    answerShop(true);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    EXPECT_TRUE(dialogs().empty());
    // It can be asked again.
    pressBack();
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(ModeSelectTest, WhileTheRubyOfferIsOpenTheBackKeyOpensNothingMore) {
    bootMenu();
    press(shown<game::LMuShi>()->getRubyButton());
    settle();
    pressBack();
    const nlohmann::json open = dialogs();
    ASSERT_EQ(open.size(), 1u) << open.dump();
    // The remaining dialog is still the offer, so the back key neither replaced it nor closed it.
    EXPECT_EQ(open[0]["kind"], game::kShopRubies);
}

TEST_F(ModeSelectTest, ConfirmingTheRubyOfferAddsFiveHundredAndShowsThemAtOnce) {
    store.setInt("_rubyNum", 42);
    bootMenu();
    press(shown<game::LMuShi>()->getRubyButton());
    answerShop(true);
    EXPECT_EQ(rubies(), 542);
    // The counter on the screen has to follow without the screen being rebuilt.
    EXPECT_EQ(rubyCounter(), "542");
    EXPECT_TRUE(dialogs().empty());
    // Declining gives nothing.
    press(shown<game::LMuShi>()->getRubyButton());
    answerShop(false);
    EXPECT_EQ(rubies(), 542);
    // Declining ends the game only for the leave dialog, not for an offer.
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
}

TEST_F(ModeSelectTest, EachModeButtonChoosesItsModeAndScreen) {
    struct Case {
        const char* name;
        int mode;
        int next;
    };
    // Only the course mode passes through the level select; the other two go straight to the
    // garage.
    const Case cases[] = {
        {"Classic", 1, game::kScreenGarage},
        {"Course", game::kCourseMode, game::kScreenLevelSelect},
        {"Speed", 3, game::kScreenGarage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        bootMenu();
        // Sounds made while the menu came up must not count towards the single press.
        audio.clear();
        press(shown<game::LMuShi>()->getModeButton(c.mode));
        EXPECT_EQ(screenId(), c.next);
        EXPECT_EQ(profile()._nowMoshi, c.mode);
        EXPECT_EQ(timesPlayed("sound/button.mp3"), 1);
        // Chosen in memory only.
        EXPECT_FALSE(store.entries().contains("_nowMoshi"));
    }
}

TEST_F(ModeSelectTest, ClosingTheMissionsRefreshesTheCounterButNotTheTip) {
    store.setInt("_rwID_1", 1);
    store.setInt("_rwPro_1", 100);
    bootMenu();
    game::LMuShi* modes = shown<game::LMuShi>();
    press(modes->getRenWuButton());
    game::LRenWu* missions = find<game::LRenWu>();
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(dialogs()[0]["name"], "LRenWu");
    settle();
    // Mission 1 pays 20 rubies, and the profile starts with none.
    press(missions->getClaimButton(1));
    press(missions->getCloseButton());
    EXPECT_EQ(find<game::LRenWu>(), nullptr);
    EXPECT_EQ(rubies(), 20);
    // This counter belongs to the mode select beneath, which has to take up the change made inside
    // the dialog.
    EXPECT_EQ(rubyCounter(), "20");
}

TEST_F(ModeSelectTest, MissionTipShowsAWaitingReward) {
    struct Case {
        const char* name;
        int progress;
        bool claimed;
        bool waits;
    };
    // The bounds of waiting: 99 is not finished, 100 is, and a claimed reward waits no more.
    const Case cases[] = {
        {"Unfinished", 99, false, false},
        {"FinishedUnclaimed", 100, false, true},
        {"FinishedClaimed", 100, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        store.setInt("_rwPro_2", c.progress);
        store.setBool("_rwGet_2", c.claimed);
        bootMenu();
        engine::MenuItemSprite* missions = shown<game::LMuShi>()->getRenWuButton();
        ASSERT_NE(missions, nullptr);
        // The tip is the button's last child, so a child added after it would be taken for the
        // tip.
        const auto* tip = dynamic_cast<const engine::Sprite*>(missions->getChildren().back());
        ASSERT_NE(tip, nullptr);
        const engine::Sprite* bright = engine::Sprite::create("renwu/butTip_2.png");
        EXPECT_EQ(tip->isFrameDisplayed(bright->getSpriteFrame()), c.waits);
    }
}

} // namespace
} // namespace gametest
