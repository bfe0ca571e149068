// The results panel: the rubies each kind of run earns, the best distance, the buttons'
// codes, the drop-in, the star pop and the fireworks.

#include <cmath>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ParticleSystem.h"
#include "game/app/ScreenIds.h"
#include "game/screens/ScreenFixture.h"

namespace gametest {
namespace {

// Stands in for the run layer: hears the results' codes.
class ResultsListener : public game::IEventListener {
  public:
    // Notes only the code, in order of arrival; the sender and the result are ignored.
    void onEvent_JieSuan(const Event& event, const EventResult*) { codes.push_back(event.code); }
    std::vector<int> codes;
};

// Runs the results without a real run beneath them: openResults plays the part of the run, and a
// test then makes the data entry itself, setMi for the classic and speed modes or setLevData for
// the course. The rubies are granted within that entry call, so reward tests need to step no
// frames. Tests of the animation step time afterwards.
class ResultsTest : public ScreenFixture {
  protected:
    /// Opens the results over the mode select as the run does: made, added at z 8, dropped
    /// in, listened to; the data entry follows in the same frame.
    game::LJieSuan* openResults(int mode, bool win) {
        // Set through the profile because createTun is told only whether the run was won.
        profile()._nowMoshi = mode;
        game::LJieSuan* results = game::LJieSuan::createTun(win);
        screen()->addChild(results, 8);
        results->runOut();
        // The results call back into a member of the fixture, which therefore has to outlive them.
        results->setEventListener(&listener, &ResultsListener::onEvent_JieSuan);
        return results;
    }
    /// The pictures added over the star frames, in order.
    std::vector<engine::Sprite*> poppedStars(game::LJieSuan* results) const {
        // Matches either of two filled pictures and includes stars that are still hidden, which
        // lets a test hold them before they pop.
        std::vector<engine::Sprite*> stars;
        const engine::Sprite* filled = engine::Sprite::create("jiesuan/star_2_2.png");
        const engine::Sprite* first = engine::Sprite::create("jiesuan/star_1_2.png");
        for (engine::Node* child : results->getPanel()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite != nullptr && (sprite->isFrameDisplayed(filled->getSpriteFrame()) ||
                                      sprite->isFrameDisplayed(first->getSpriteFrame())))
                stars.push_back(sprite);
        }
        return stars;
    }
    // Counts particle systems hanging directly on the results; any inside the panel are not seen.
    static int fireworks(const game::LJieSuan* results) {
        int count = 0;
        for (const engine::Node* child : results->getChildren())
            count += dynamic_cast<const engine::ParticleSystem*>(child) != nullptr ? 1 : 0;
        return count;
    }

    ResultsListener listener;
};

TEST_F(ResultsTest, ClassicAndSpeedRewardsAreATenthOfMetresPlusATenthOfGold) {
    struct Case {
        const char* name;
        int mode;
        int mi;
        int gold;
        int rubies;
    };
    // Tenths are taken of each amount before adding: 19 and 19 give 1 + 1 = 2, not 38 / 10 = 3,
    // and 1234 with 567 gives 123 + 56 = 179.
    const Case cases[] = {
        {"NineteenAndNineteenGiveTwo", 1, 19, 19, 2},
        {"NothingGivesNothing", 1, 0, 0, 0},
        {"SpeedRunAlike", 3, 1234, 567, 179},
        {"RemaindersAreDroppedSeparately", 1, 9, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        // A starting balance shows that the reward is added to it.
        store.setInt("_rubyNum", 100);
        bootMenu();
        game::LJieSuan* results = openResults(c.mode, false);
        results->setMi(c.mi, c.gold);
        EXPECT_EQ(rubies(), 100 + c.rubies);
        EXPECT_EQ(store.getInt("_rubyNum", 0), 100 + c.rubies);
        EXPECT_EQ(results->getLabFen()->getString(), std::to_string(c.mi));
    }
}

TEST_F(ResultsTest, CourseRewardsAddTheStarBonusToTheLevelsRubies) {
    struct Case {
        const char* name;
        int stars;
        int levRuby;
        int rwRuby;
        int rubies;
    };
    // The bonus is 100, 250 or 500 for one, two or three stars: two stars with 150 and 200 give
    // 600, and one star with 30 and 50 gives 180.
    const Case cases[] = {
        {"ThreeStarsWithZeroRewardsGiveFiveHundred", 3, 0, 0, 500},
        {"TwoStars", 2, 150, 200, 600},
        {"OneStar", 1, 30, 50, 180},
        {"LostGivesNothing", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        bootMenu();
        game::LJieSuan* results = openResults(game::kCourseMode, c.stars > 0);
        results->setLevData(c.stars, 321, c.levRuby, c.rwRuby);
        EXPECT_EQ(rubies(), c.rubies);
        EXPECT_EQ(results->getRewardRubies(), c.rubies);
        // The results write no stars and unlock nothing: the run did that before.
        EXPECT_EQ(profile().jiesuoLev, 1);
        EXPECT_EQ(profile().getLevStar(1), 0);
    }
}

TEST_F(ResultsTest, BestDistanceIsRecordedOnlyWhenStrictlyBeaten) {
    struct Case {
        const char* name;
        int mi;
        int best;
    };
    const Case cases[] = {{"Shorter", 99, 100}, {"Equal", 100, 100}, {"Longer", 101, 101}, {"Zero", 0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        // Stored before the menu boots, so the profile takes 100 as its best; the later change to
        // -1 reaches the store alone.
        store.setInt("_topFen", 100);
        bootMenu();
        store.setInt("_topFen", -1); // a rewrite of an unbeaten best would show here
        openResults(1, false)->setMi(c.mi, 0);
        EXPECT_EQ(profile()._topFen, c.best);
        // Only 101 beats 100 and is written. An equal distance leaves the -1 in place, as do the
        // shorter ones.
        EXPECT_EQ(store.getInt("_topFen", 0), c.mi > 100 ? c.mi : -1);
    }
}

TEST_F(ResultsTest, ANewBestShowsThePreviousBestOnTheScreen) {
    store.setInt("_topFen", 250);
    bootMenu();
    game::LJieSuan* results = openResults(1, false);
    results->setMi(300, 0);
    // The profile already holds the new best while the panel below still shows the old one.
    EXPECT_EQ(profile()._topFen, 300);
    bool showsOldBest = false;
    for (const engine::Node* child : results->getPanel()->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::LabelAtlas*>(child))
            showsOldBest = showsOldBest || label->getString() == "250";
    }
    EXPECT_TRUE(showsOldBest);
}

TEST_F(ResultsTest, ButtonsReportLeaveOrReplayAndTheResultsStay) {
    struct Case {
        const char* name;
        int mode;
        bool win;
        bool pressRight;
        int code;
    };
    // In the course the right button depends on the outcome: it replays a lost level, but after a
    // win it reports leaving, as the left one does.
    const Case cases[] = {
        {"ClassicBack", 1, false, false, game::kResultsLeave},
        {"ClassicReplay", 1, false, true, game::kResultsReplay},
        {"CourseLostReplay", game::kCourseMode, false, true, game::kResultsReplay},
        {"CourseWonGoOn", game::kCourseMode, true, true, game::kResultsLeave},
        {"CourseWonBack", game::kCourseMode, true, false, game::kResultsLeave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        bootMenu();
        // The listener lives as long as the test, so codes from the previous row would still be in
        // it.
        listener.codes.clear();
        game::LJieSuan* results = openResults(c.mode, c.win);
        // Past the 0.89 s of the drop-in, so the buttons are in their places.
        stepSeconds(1.0);
        const float x = c.pressRight ? 238.0f : 90.0f;
        // The two buttons are told apart by x alone. The grandparent has to be the panel, since a
        // button sits in a menu that sits in the panel; this leaves out buttons of the screen
        // beneath.
        press(findButton([results, x](const engine::MenuItemSprite* button) {
            return button->getPosition().x == x && button->getParent()->getParent() == results->getPanel();
        }));
        EXPECT_EQ(listener.codes, std::vector<int>{c.code});
        // The results only report; closing them is left to the listener.
        EXPECT_EQ(find<game::LJieSuan>(), results);
    }
}

TEST_F(ResultsTest, CreatingTheResultsPutsTheGameSpeedBack) {
    bootMenu();
    engine::Director::getInstance()->setTimeScale(2.0f);
    // Creating the panel is enough; no data entry or button press is needed to return to normal
    // speed.
    openResults(1, false);
    EXPECT_EQ(engine::Director::getInstance()->getTimeScale(), 1.0f);
}

TEST_F(ResultsTest, TheDropInsMovesLastWhatTheyAddUpTo) {
    // The panel's moves as listed take 0.89 s; the stars are timed from their end.
    EXPECT_NEAR(game::LJieSuan::dropInSeconds(), 0.89f, 1e-5f);
    bootMenu();
    game::LJieSuan* results = openResults(1, false);
    stepSeconds(0.88);
    // Checked just before and just after 0.89 s, so a drop-in of another length fails on one side.
    EXPECT_NE(results->getPanel()->getPositionY(), 208.0f);
    stepSeconds(0.02);
    EXPECT_FLOAT_EQ(results->getPanel()->getPositionY(), 208.0f);
    EXPECT_FLOAT_EQ(results->getPanel()->getPositionX(), 212.0f);
}

TEST_F(ResultsTest, StarsPopOneAfterAnotherOnceTheDropInEnds) {
    bootMenu();
    game::LJieSuan* results = openResults(game::kCourseMode, true);
    results->setLevData(3, 100, 0, 0);
    // The stars are timed from the end of the drop-in at 0.89 s (not the 1.01 s once written
    // for it): the first shows at 0.94 s.
    const double end = 0.89;
    int framesDone = 0;
    // Turns a time since opening into a frame count at 60 frames a second and steps only the
    // difference. Rounding the total rather than each interval keeps errors from piling up: 0.91 s
    // is frame 55 and 0.96 s is frame 58. The times have to rise from call to call.
    const auto stepTo = [this, &framesDone](double t) {
        const int target = static_cast<int>(std::lround(t * 60.0));
        stepFrames(target - framesDone);
        framesDone = target;
    };
    stepTo(end + 0.02);
    // Collected while still hidden; the same pointers are then watched as they appear.
    const std::vector<engine::Sprite*> stars = poppedStars(results);
    ASSERT_EQ(stars.size(), 3u);
    // Counted from the end of the drop-in, half a second apart: the stars show at 0.94, 1.44 and
    // 1.94 s.
    const double delays[] = {0.05, 0.55, 1.05};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared as a difference, so the sounds of earlier stars do not matter.
        const int starSounds = timesPlayed("sound/star.mp3");
        stepTo(end + delays[i] - 0.02);
        EXPECT_FALSE(stars[i]->isVisible());
        stepTo(end + delays[i] + 0.02);
        EXPECT_TRUE(stars[i]->isVisible());
        stepTo(end + delays[i] + 0.15);
        EXPECT_EQ(timesPlayed("sound/star.mp3"), starSounds + 1);
    }
    stepTo(end + 1.5);
    // The pop changes the size of a star, which has to end at its normal scale.
    for (const engine::Sprite* star : stars)
        EXPECT_FLOAT_EQ(star->getScale(), 1.0f);
    EXPECT_GE(fireworks(results), 1);
}

TEST_F(ResultsTest, OnlyEarnedStarsPopAndOnlyAWinHasFireworks) {
    struct Case {
        const char* name;
        bool win;
        int stars;
        bool dataEntry;
    };
    const Case cases[] = {
        {"Lost", false, 0, true},
        {"OneStar", true, 1, true},
        {"TwoStars", true, 2, true},
        {"BossFinalAttackSendsNoData", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRow();
        bootMenu();
        game::LJieSuan* results = openResults(game::kCourseMode, c.win);
        // In the last row the data entry never comes, and the panel has to manage without stars or
        // rubies.
        if (c.dataEntry)
            results->setLevData(c.stars, 50, 0, 0);
        // The last of three stars would show at 1.94 s, so by now a star too many would have been
        // found.
        stepSeconds(3.0);
        EXPECT_EQ(poppedStars(results).size(), static_cast<std::size_t>(c.stars));
        // Tests both directions: a win has to show some and a loss none.
        EXPECT_EQ(fireworks(results) > 0, c.win);
        // With both level rewards at zero, only the star bonus remains.
        EXPECT_EQ(rubies(), c.stars == 1 ? 100 : c.stars == 2 ? 250 : 0);
    }
}

TEST_F(ResultsTest, ResultsAreNamedInTheDialogsReport) {
    bootMenu();
    openResults(1, false);
    // The entry has a name but no kind, unlike that of a shop dialog.
    EXPECT_EQ(dialogs(), (nlohmann::json::array({{{"name", "LJieSuan"}}})));
}

} // namespace
} // namespace gametest
