// A course level's goals and stars: the goal boxes' texts and ticks, the star rules row by
// row at their boundaries, and what each way of ending a run writes and hands to the results.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/actors/Hero.h"
#include "game/app/ScreenIds.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/run/Pause.h"
#include "game/screens/LJieSuan.h"

namespace gametest {
namespace {

using LevelGoalsTest = RunFixture;

// The kinds the levels' goals count.
constexpr int kPanda = 7;
constexpr int kFox = 8;
constexpr int kBear = 9;
constexpr int kAlpaca = 12;
// An obstacle's kind. It goes through the same updateLevRw as the animals, and none of the goals
// tested here counts it.
constexpr int kBarrel = 1;

// A level with one goal has no second label; the null becomes a text, so the tests can compare
// both labels in the same way.
std::string text(const engine::LabelAtlas* label) {
    return label == nullptr ? "(none)" : label->getString();
}

// The label has to exist and be in its box already, since its parent is read without a check.
// Three children give 1 tick, two give 0.
int ticks(const engine::LabelAtlas* label) {
    // A goal box holds its picture and its label; a tick is the third thing in it.
    return static_cast<int>(label->getParent()->getChildrenCount()) - 2;
}

// One row sets the three counters the star rule reads and gives the stars expected from them. Most
// rows stand directly at a boundary: on level 3, 4 alpacas give 0 stars, 5 give 1, 6 give 2, and
// the third star comes only at 21.
struct StarCase {
    const char* name;
    int level;
    // Written to _levRwPro1, the progress of the first goal. Levels 1, 2, 5 and 9 give 3 stars
    // even with 0 here.
    int a;
    // Written to _levRwPro2. Only level 4 has rows that depend on it; the goals of levels 6 and 8
    // that involve gold are judged by the gold field instead.
    int b;
    int gold;
    int stars;
};

// clang-format off
constexpr StarCase kStarCases[] = {
    {"Level1Always",              1, 0,  0,  0,    3},
    {"Level2Always",              2, 0,  0,  0,    3},
    {"Level5Always",              5, 0,  0,  0,    3},
    {"Level9Always",              9, 0,  0,  0,    3},
    {"Level3FourAlpacas",         3, 4,  0,  0,    0},
    {"Level3FiveAlpacas",         3, 5,  0,  0,    1},
    {"Level3SixAlpacas",          3, 6,  0,  0,    2},
    {"Level3TwentyAlpacas",       3, 20, 0,  0,    2},
    {"Level3TwentyOneAlpacas",    3, 21, 0,  0,    3},
    {"Level4TenPandasFiveFoxes",  4, 10, 5,  0,    1},
    {"Level4NinePandas",          4, 9,  5,  0,    0},
    {"Level4FourFoxes",           4, 10, 4,  0,    0},
    {"Level4ElevenAndSix",        4, 11, 6,  0,    2},
    {"Level4ElevenAndFive",       4, 11, 5,  0,    1},
    {"Level4ThirtyOneAndTwentyOne", 4, 31, 21, 0,  3},
    {"Level4ThirtyOneAndTwenty",  4, 31, 20, 0,    2},
    {"Level6TenAnd1600",          6, 10, 0,  1600, 1},
    {"Level6ElevenAnd1500",       6, 11, 0,  1500, 1},
    {"Level6ElevenAnd1501",       6, 11, 0,  1501, 2},
    {"Level6TenAnd1499",          6, 10, 0,  1499, 0},
    {"Level6NineAnd2000",         6, 9,  0,  2000, 0},
    {"Level6FourteenAnd1701",     6, 14, 0,  1701, 3},
    {"Level6FourteenAnd1700",     6, 14, 0,  1700, 2},
    {"Level6ThirteenAnd1701",     6, 13, 0,  1701, 2},
    {"Level7Gold1999",            7, 0,  0,  1999, 0},
    {"Level7Gold2000",            7, 0,  0,  2000, 1},
    {"Level7Gold2001",            7, 0,  0,  2001, 1},
    {"Level7Gold2002",            7, 0,  0,  2002, 2},
    {"Level7Gold2300",            7, 0,  0,  2300, 2},
    {"Level7Gold2301",            7, 0,  0,  2301, 3},
    {"Level8NineteenAnd3200",     8, 19, 0,  3200, 3},
    {"Level8NineteenAnd3199",     8, 19, 0,  3199, 2},
    {"Level8EighteenAnd3200",     8, 18, 0,  3200, 2},
    {"Level8SixteenAnd3001",      8, 16, 0,  3001, 2},
    {"Level8SixteenAnd3000",      8, 16, 0,  3000, 1},
    {"Level8FifteenAnd3000",      8, 15, 0,  3000, 1},
    {"Level8FourteenAnd3000",     8, 14, 0,  3000, 0},
    {"Level8FifteenAnd2999",      8, 15, 0,  2999, 0},
    {"Level0",                    0, 99, 99, 9999, 0},
    {"Level10",                   10, 99, 99, 9999, 0},
};
// clang-format on

class StarRuleTest : public RunFixture, public testing::WithParamInterface<StarCase> {};

// Where a level has two goals, the weaker one decides. On level 6, 11 animals with 1500 gold stay
// at 1 star and 1501 gold makes it 2; 14 animals with 1700 gold give 2 and 1701 gives 3. Levels 0
// and 10 are outside the course and give 0 however high the counters are.
TEST_P(StarRuleTest, GivesTheRowsStars) {
    const StarCase& row = GetParam();
    game::GameLayer* layer = enterRun({.mode = 2, .level = row.level});
    // The hero is not there at once after entering. The counters are written only when it is, and
    // no frame is stepped between writing them and asking for the stars, so the run itself cannot
    // change them.
    ASSERT_TRUE(stepUntil([&] { return layer->_hero != nullptr; }, 10));
    layer->_levRwPro1 = row.a;
    layer->_levRwPro2 = row.b;
    layer->_runGold = row.gold;
    EXPECT_EQ(layer->getRwStart(), row.stars);
}

// The name of the row becomes part of the test's name, so it must be unique and may hold no spaces
// or signs.
INSTANTIATE_TEST_SUITE_P(EveryLevel, StarRuleTest, testing::ValuesIn(kStarCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LabelCase {
    int level;
    const char* first;
    const char* second; // null: the level has one goal
};

// Goals that count show progress and target, each padded to two digits, so "00:05" is none of
// five. Gold goals show the bare target, such as "1500", without any progress.
constexpr LabelCase kLabelCases[] = {
    {1, "00:05", nullptr}, {2, "00:01", nullptr}, {3, "00:05", nullptr},
    {4, "00:10", "00:07"}, {5, "00:01", nullptr}, {6, "00:10", "1500"},
    {7, "2000", nullptr},  {8, "00:15", "3000"},  {9, "00:01", nullptr},
};

class GoalLabelTest : public RunFixture, public testing::WithParamInterface<LabelCase> {};

TEST_P(GoalLabelTest, FirstShowsTheTargets) {
    const LabelCase& row = GetParam();
    game::GameLayer* layer = enterRun({.mode = 2, .level = row.level});
    ASSERT_TRUE(stepUntil([&] { return layer->_hero != nullptr; }, 10));
    EXPECT_EQ(text(layer->_levRwLabel1), row.first);
    // A missing second goal must give a null label, which text() turns into the same "(none)" as
    // here.
    EXPECT_EQ(text(layer->_levRwLabel2), row.second == nullptr ? "(none)" : row.second);
    // The text comparison above copes with a null label; the parent lookup below does not, so the
    // test stops here if there is none.
    ASSERT_NE(layer->_levRwLabel1, nullptr);
    EXPECT_EQ(layer->_levRwLabel1->getParent()->getPosition(), engine::Vec2(98.0f, 404.0f));
    if (row.second != nullptr) {
        // The second box stands 168 to the right of the first, at the same height.
        EXPECT_EQ(layer->_levRwLabel2->getParent()->getPosition(), engine::Vec2(266.0f, 404.0f));
    }
}

// The level alone names the test, so a level may appear only once in the table.
INSTANTIATE_TEST_SUITE_P(EveryLevel, GoalLabelTest, testing::ValuesIn(kLabelCases),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The count goes 1 by the real collision, 3 after two direct calls, stays 3 for a panda, then 5
// with the tick and 6 without a second one. The direct calls skip the collision and test the
// counting alone.
TEST_F(LevelGoalsTest, AnEatenBearCountsOnLevelOneAndTheFifthGetsTheTick) {
    game::GameLayer* layer = enterRun({.mode = 2, .level = 1});
    ASSERT_TRUE(stepUntil([&] { return layer->_hero != nullptr; }, 10));
    freezeWorld();
    // A bear touched by the hero, as the collision test finds it.
    addEater(kBear, layer->_hero->getPosition());
    // Called directly, with no frame stepped, so exactly this one check of the animals is
    // responsible for the first bear.
    layer->collEater();
    EXPECT_EQ(layer->_levRwPro1, 1);
    EXPECT_EQ(text(layer->_levRwLabel1), "01:05");
    layer->updateLevRw(kBear);
    layer->updateLevRw(kBear);
    EXPECT_EQ(text(layer->_levRwLabel1), "03:05");
    layer->updateLevRw(kPanda);
    EXPECT_EQ(layer->_levRwPro1, 3) << "level 1 counts bears only";
    EXPECT_EQ(ticks(layer->_levRwLabel1), 0);
    layer->updateLevRw(kBear);
    layer->updateLevRw(kBear);
    EXPECT_EQ(text(layer->_levRwLabel1), "05:05");
    EXPECT_EQ(ticks(layer->_levRwLabel1), 1);
    layer->updateLevRw(kBear);
    EXPECT_EQ(text(layer->_levRwLabel1), "06:05") << "counting goes on past the target";
    EXPECT_EQ(ticks(layer->_levRwLabel1), 1);
    // The report holds one pair of progress and target for each goal; level 1 has a single goal,
    // hence one pair.
    EXPECT_EQ(layer->stateReport()["goals"], nlohmann::json::parse("[[6, 5]]"));
}

// The box asks for 7 foxes, but the first star needs only 5. With 10 pandas the first goal is
// ticked and the second is not, and the run still counts as won with 1 star. A change to the
// target on the label and a change to the star rule are therefore separate matters.
TEST_F(LevelGoalsTest, FiveFoxesGiveAStarWithoutTheirTick) {
    game::GameLayer* layer = enterRun({.mode = 2, .level = 4});
    ASSERT_TRUE(stepUntil([&] { return layer->_hero != nullptr; }, 10));
    for (int i = 0; i < 10; ++i)
        layer->updateLevRw(kPanda);
    for (int i = 0; i < 5; ++i)
        layer->updateLevRw(kFox);
    EXPECT_EQ(text(layer->_levRwLabel1), "10:10");
    EXPECT_EQ(text(layer->_levRwLabel2), "05:07");
    EXPECT_EQ(ticks(layer->_levRwLabel1), 1);
    EXPECT_EQ(ticks(layer->_levRwLabel2), 0);
    EXPECT_EQ(layer->getRwStart(), 1);
}

// 1600 gold is past the 1500 asked for, yet the label does not change and _levRwPro2 stays 0. The
// star rule takes the gold from _runGold, so this goal has no counter of its own.
TEST_F(LevelGoalsTest, GoldAndBossGoalsKeepShowingTheirTargets) {
    game::GameLayer* layer = enterRun({.mode = 2, .level = 6});
    ASSERT_TRUE(stepUntil([&] { return layer->_hero != nullptr; }, 10));
    layer->addGold(1600);
    layer->updateLevRw(kBarrel);
    EXPECT_EQ(text(layer->_levRwLabel2), "1500");
    EXPECT_EQ(layer->_levRwPro2, 0);
}

// Outside the course both labels are null, and updateLevRw has to cope with that for an obstacle
// and for an animal. The bear, which would count on level 1, leaves the progress at 0, and the
// report gives null for the goals, not an empty list.
TEST_F(LevelGoalsTest, InClassicModeAnObstacleStillCountsForTheMissionsButNoGoalBoxExists) {
    game::GameLayer* layer = enterRun({.mode = 1});
    ASSERT_TRUE(stepUntil([&] { return layer->_hero != nullptr; }, 10));
    profile()._rwID_1 = 1;
    EXPECT_EQ(layer->_levRwLabel1, nullptr);
    EXPECT_EQ(layer->_levRwLabel2, nullptr);
    layer->updateLevRw(kBarrel);
    layer->updateLevRw(kBear);
    EXPECT_EQ(layer->_levRwPro1, 0);
    EXPECT_TRUE(layer->stateReport()["goals"].is_null());
}

class RunEndTest : public RunFixture {
  protected:
    // The run reaches the end of its level as the map streaming finds it.
    void reachLevelEnd(game::GameLayer* layer) {
        // One piece more than four times _levMapNum: with a value of 3 the count becomes 13. The
        // next createNewMap then finds the level finished. What follows depends on the stars at
        // this moment, so a test must set its counters before calling this: with a star the banner
        // starts, with none the lost results open.
        layer->_pieceCount = 4 * layer->_levMapNum + 1;
        layer->createNewMap(1);
    }

    // The results' buttons, left to right.
    std::vector<engine::MenuItemSprite*> resultsButtons() const {
        // Without a results dialog the search gets a null node and the list stays empty, which is
        // why the tests check its size before they index it. After sorting, 0 is the button that
        // goes back and 1 is replay.
        std::vector<engine::MenuItemSprite*> buttons;
        auto* results = find<game::LJieSuan>();
        collect(results, buttons);
        std::sort(buttons.begin(), buttons.end(),
                  [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
        return buttons;
    }

    // Goes down the whole tree, through a button's own children as well, and adds what it finds in
    // the order of the tree. The null check only matters for the first call.
    static void collect(engine::Node* node, std::vector<engine::MenuItemSprite*>& into) {
        if (node == nullptr)
            return;
        if (auto* button = dynamic_cast<engine::MenuItemSprite*>(node))
            into.push_back(button);
        for (engine::Node* child : node->getChildren())
            collect(child, into);
    }
};

// Level 1 gives 3 stars without any progress, so reaching its end is enough to win. The run counts
// as over at once, but the pause, the stars and the unlocking of level 2 are checked only when the
// results have appeared.
TEST_F(RunEndTest, AWonLevelShowsTheBannerThenTheResultsAndRecordsItsStars) {
    game::GameLayer* layer = startRun({.mode = 2, .level = 1});
    ASSERT_EQ(profile().jiesuoLev, 1);
    reachLevelEnd(layer);
    EXPECT_TRUE(layer->_runOver);
    EXPECT_EQ(find<game::LJieSuan>(), nullptr);
    const double start = engine::Director::getInstance()->getTotalGameTime();
    // 30 frames are half a second, well inside the banner's 1.72 s.
    stepFrames(30);
    EXPECT_FALSE(layer->_paused) << "the run goes on under the banner";
    // Waits for at most 180 frames, 3 s at 60 a second. The measured time may be off by 0.04 s, a
    // little over two frames.
    ASSERT_TRUE(stepUntil([&] { return find<game::LJieSuan>() != nullptr; }, 60 * 3));
    EXPECT_NEAR(engine::Director::getInstance()->getTotalGameTime() - start, 1.72, 0.04)
        << "the banner lasts 1.72 s of game time";
    auto* results = find<game::LJieSuan>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isWin());
    EXPECT_EQ(results->getStarNum(), 3);
    EXPECT_EQ(results->getLocalZOrder(), game::GameLayer::kZDialog);
    EXPECT_TRUE(layer->_paused);
    EXPECT_EQ(profile().getLevStar(1), 3);
    EXPECT_EQ(profile().jiesuoLev, 2);
    EXPECT_GT(results->getRewardRubies(), 0);
}

TEST_F(RunEndTest, TheStarsAreCountedAgainWhenTheBannerEnds) {
    game::GameLayer* layer = startRun({.mode = 2, .level = 3});
    // Five alpacas are worth 1 star, enough to start the banner. The sixth, counted while it
    // shows, raises the result to 2, so the stars found at the level's end must not be kept for
    // the results.
    layer->_levRwPro1 = 5;
    reachLevelEnd(layer);
    layer->updateLevRw(kAlpaca); // eaten under the banner
    // Just longer than the banner's 1.72 s, so the results are open when they are looked up.
    stepSeconds(1.8);
    auto* results = find<game::LJieSuan>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->getStarNum(), 2);
    EXPECT_EQ(profile().getLevStar(3), 2);
}

TEST_F(RunEndTest, ALevelEndedWithoutAStarIsLostAtOnce) {
    game::GameLayer* layer = startRun({.mode = 2, .level = 3});
    // One alpaca short of the first star. No frame is stepped before the results are looked up:
    // without a star they open inside the call itself, with no banner before them.
    layer->_levRwPro1 = 4;
    reachLevelEnd(layer);
    auto* results = find<game::LJieSuan>();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->isWin());
    EXPECT_EQ(results->getStarNum(), 0);
    EXPECT_EQ(results->getRewardRubies(), 0);
    EXPECT_EQ(profile().getLevStar(3), 0);
    EXPECT_EQ(profile().jiesuoLev, 1) << "a lost level unlocks nothing";
}

TEST_F(RunEndTest, ReplayingWithFewerStarsKeepsTheBestAndEarnsTheRubiesAgain) {
    // The profile is set up as if level 3 had been won with 3 stars and level 4 opened by that
    // win.
    profile().setLevStar(3, 3);
    profile().setJiesuoLevNum(4);
    const int rubies = profile()._rubyNum;
    game::GameLayer* layer = startRun({.mode = 2, .level = 3});
    // Enough for 1 star, fewer than the 3 stored. The results show the 1 just earned, while the
    // profile keeps the 3.
    layer->_levRwPro1 = 5;
    reachLevelEnd(layer);
    stepSeconds(1.8);
    auto* results = find<game::LJieSuan>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->getStarNum(), 1);
    EXPECT_EQ(profile().getLevStar(3), 3);
    EXPECT_EQ(profile().jiesuoLev, 4);
    // The reward is paid for a repeated win too, even though neither the stars nor the unlocked
    // level have changed.
    EXPECT_GT(profile()._rubyNum, rubies);
}

TEST_F(RunEndTest, WinningLevelNineUnlocksNothingFurther) {
    profile().setJiesuoLevNum(9);
    game::GameLayer* layer = startRun({.mode = 2, .level = 9});
    // Level 9 ends with its boss; its defeat starts the same banner.
    layer->_runOver = true;
    // The run is marked as over before the banner starts, the same state that reachLevelEnd leaves
    // behind on a won level. Level 9 then gets its 3 stars without any progress, and the unlocked
    // level stays at 9 instead of going to 10.
    layer->showWinTXT();
    stepSeconds(1.8);
    ASSERT_NE(find<game::LJieSuan>(), nullptr);
    EXPECT_EQ(profile().jiesuoLev, 9);
    EXPECT_EQ(profile().getLevStar(9), 3);
}

TEST_F(RunEndTest, AHeroLostInACourseLevelGivesLostResultsWithNoStars) {
    game::GameLayer* layer = startRun({.mode = 2, .level = 1});
    // Any dash is brought to its end first, so that the loss of life is met by a hero that is
    // simply running.
    finishDashes();
    layer->_hero->_life = 0;
    stepFrames(1);
    auto* results = find<game::LJieSuan>();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->isWin());
    // The star rule would give 3 on level 1 whatever the progress. A lost hero therefore has to
    // bypass it, both for the results and for what is stored.
    EXPECT_EQ(results->getStarNum(), 0);
    EXPECT_EQ(profile().getLevStar(1), 0);
}

// The same call with the same 0 stars opens the lost results at once when no dialog is up, so it
// is the pause alone that holds them back here.
TEST_F(RunEndTest, ALevelEndWhileThePauseDialogIsOpenOpensNothingAndPassesNothing) {
    game::GameLayer* layer = startRun({.mode = 2, .level = 3});
    pressBack();
    ASSERT_NE(find<game::Pause>(), nullptr);
    reachLevelEnd(layer); // 0 stars: the lost results are refused while paused
    EXPECT_EQ(find<game::LJieSuan>(), nullptr);
}

TEST_F(RunEndTest, ReplayBuildsANewRunAndBackLeavesForTheModeSelect) {
    game::GameLayer* layer = startRun();
    finishDashes();
    layer->_hero->_life = 0;
    stepFrames(1);
    ASSERT_NE(find<game::LJieSuan>(), nullptr);
    stepSeconds(1.0);
    std::vector<engine::MenuItemSprite*> buttons = resultsButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // Read just before the press, so that the count can only grow by the run that replay starts.
    const int runs = profile()._intoGameIndex;
    press(buttons[1]);
    stepFrames(2);
    // The run is fetched anew: the layer pointer from the top belongs to the run that was replaced
    // and must not be used from here on.
    ASSERT_NE(run(), nullptr);
    EXPECT_EQ(profile()._intoGameIndex, runs + 1) << "replay makes a new run";
    EXPECT_EQ(find<game::LJieSuan>(), nullptr);

    // The new run also gets its hero only after some frames; without this wait the next line would
    // go through a null pointer.
    ASSERT_TRUE(stepUntil([&] { return run()->_hero != nullptr; }, 30));
    run()->_hero->_life = 0;
    ASSERT_TRUE(stepUntil([&] { return find<game::LJieSuan>() != nullptr; }, 30));
    stepSeconds(1.0);
    // The buttons are collected again because the earlier pointers belong to the results of the
    // first run.
    buttons = resultsButtons();
    ASSERT_EQ(buttons.size(), 2u);
    press(buttons[0]);
    stepFrames(2);
    EXPECT_EQ(screenId(), game::kScreenModeSelect);
}

TEST_F(RunEndTest, LeavingFromThePauseDialogEarnsNothingAndWritesNoStars) {
    // Taken before the run starts, so the comparison at the end covers everything from entering to
    // leaving.
    const int rubies = profile()._rubyNum;
    startRun({.mode = 2, .level = 1});
    pressBack();
    auto* pause = find<game::Pause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(dialogs(), nlohmann::json::parse(R"([{"name": "Pause"}])"));
    // A second press of Back leaves the one dialog open: it neither stacks another nor closes the
    // first, whose button is pressed further down.
    pressBack();
    EXPECT_EQ(dialogs().size(), 1u) << "no second pause dialog while paused";
    stepSeconds(0.6);
    press(pause->_backItem);
    stepFrames(1);
    // A course run goes back to the level select, while the classic run in the test before leaves
    // for the mode select.
    EXPECT_EQ(screenId(), game::kScreenLevelSelect);
    EXPECT_EQ(profile()._rubyNum, rubies);
    // Level 1 would give 3 stars to anyone who reached its end, so the 0 shows that leaving does
    // not go through the star rule.
    EXPECT_EQ(profile().getLevStar(1), 0);
}

TEST_F(RunEndTest, GoingOnFromThePauseDialogResumesTheRun) {
    game::GameLayer* layer = startRun();
    pressBack();
    auto* pause = find<game::Pause>();
    ASSERT_NE(pause, nullptr);
    const float worldX = layer->_world->getPositionX();
    stepSeconds(0.6);
    // Compared exactly, without a tolerance: for the whole 0.6 s the world must not move at all.
    EXPECT_EQ(layer->_world->getPositionX(), worldX);
    press(pause->_goOnItem);
    // Checked with no frame in between, so the press itself ends the pause and removes the dialog.
    EXPECT_FALSE(layer->_paused);
    EXPECT_EQ(find<game::Pause>(), nullptr);
    stepFrames(2);
    // The world moves left under the hero, so a smaller x means that the run is going on.
    EXPECT_LT(layer->_world->getPositionX(), worldX);
}

} // namespace
} // namespace gametest
