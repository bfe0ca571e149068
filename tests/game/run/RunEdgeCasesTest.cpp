// Runs that end in awkward moments: left before they have loaded, ended by the first of two
// fingers in one event, and a smash that removes the very obstacle whose damage still counts.

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/run/Pause.h"
#include "game/screens/LJieSuan.h"

namespace gametest {
namespace {

using RunEdgeCasesTest = RunFixture;

// Walks the whole subtree by recursion: a node adds one if the cast succeeds, then each child adds
// its own subtree's total. A count is needed because a pointer to one match could not reveal a
// second results layer.
int countResults(const engine::Node* node) {
    int count = dynamic_cast<const game::LJieSuan*>(node) != nullptr ? 1 : 0;
    for (const engine::Node* child : node->getChildren())
        count += countResults(child);
    return count;
}

TEST_F(RunEdgeCasesTest, ARunLeftBeforeItHasLoadedGoesQuietlyAndReportsNoDistance) {
    game::GameLayer* layer = enterRun({.mode = 2, .level = 3});
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->_hero, nullptr);
    // Slot 1 gets mission 5 at 7, so metres reported on leaving would show as a changed progress.
    profile()._rwID_1 = 5;
    profile()._rwPro_1 = 7;
    pressBack();
    auto* pause = find<game::Pause>();
    ASSERT_NE(pause, nullptr) << "the back key pauses a loading run too";
    EXPECT_EQ(layer->_hero, nullptr) << "the pause holds the set-up back";
    stepSeconds(0.6);
    press(pause->_backItem);
    EXPECT_EQ(screenId(), game::kScreenLevelSelect) << "a course run is left for the level select";
    EXPECT_EQ(run(), nullptr);
    EXPECT_EQ(profile().getRWpro(1), 7) << "a run that never ran reports no metres";
}

TEST_F(RunEdgeCasesTest, TwoFingersOnTheJumpAreaOpenTheResultsOnce) {
    game::GameLayer* layer = startRun();
    finishDashes();
    freezeWorld();
    layRoads({kFlatGround});
    // Pushed past the left edge: the first jump's own update ends the run.
    placeHero({-63, 80});
    // Both points lie in the jump area and reach the dispatcher in one event, before the single
    // frame that touchesDown steps. The first finger's jump ends the run, so the second one meets
    // a run already over; a second results layer would make the count 2.
    touchesDown({{1, {700, 100}}, {2, {720, 100}}});
    EXPECT_TRUE(layer->_runOver);
    EXPECT_EQ(countResults(layer), 1);
    auto* results = find<game::LJieSuan>();
    ASSERT_NE(results, nullptr);
    ASSERT_NE(results->getLabFen(), nullptr);
    EXPECT_EQ(results->getLabFen()->getString(), std::to_string(layer->_runMi));
}

TEST_F(RunEdgeCasesTest, TheResultsOfAPausedRunAreNotOpened) {
    game::GameLayer* layer = startRun();
    finishDashes();
    layer->tunPauseLayer(layer);
    // The null return alone would not rule out a layer that was added anyway, so the tree is
    // counted too.
    EXPECT_EQ(layer->showJieSuan(false), nullptr);
    EXPECT_EQ(countResults(layer), 0);
    layer->tunResumeLayer(layer);
}

TEST_F(RunEdgeCasesTest, ASmashedObstacleStillCostsItsOwnDamage) {
    game::GameLayer* layer = standingRun({.hero = 3});
    // The barrel stands exactly where the hero stands, so one frame is enough for the hit. Its 30
    // must take the life from 30 to 0 although the same frame drops it from _rocks; the returned
    // pointer is not kept for that reason.
    addRock(1, {250, 80}); // a barrel: 30, all of hero 3's life
    stepFrames(1);
    EXPECT_TRUE(layer->_rocks.empty());
    EXPECT_EQ(layer->_hero->_life, 0);
    EXPECT_TRUE(layer->_runOver);
}

TEST_F(RunEdgeCasesTest, ADashPullsInTheWholeCoinColumnAheadInOneFrame) {
    game::GameLayer* layer = startRun();
    finishDashes();
    freezeWorld();
    layRoads({kFlatGround});
    engine::TMXLayer* coins = game::GameLayer::coinLayer(layer->_map1);
    ASSERT_NE(coins, nullptr);
    const engine::Size size = coins->getLayerSize();
    int column = -1;
    int inColumn = 0;
    // The limit on inColumn is tested after column is set, so the loop stops with both values
    // describing the first column of two or more coins. If there is none, inColumn is left with
    // the last column's count, below 2, and the assertion below catches it.
    for (int c = 0; c < size.width && inColumn < 2; ++c) {
        inColumn = 0;
        for (int r = 0; r < size.height; ++r)
            inColumn += coins->getTileGIDAt(c, r) != 0 ? 1 : 0;
        column = c;
    }
    ASSERT_GE(inColumn, 2) << "no column with two coins";
    // The world moves so that the column lies 100 ahead of the hero.
    const float tile = layer->_map1->getTileSize().width;
    // Half a tile is added to aim at the column's middle, then the point goes from map to world to
    // layer space. With columnAt.x at 900, the world is moved by 350 - 900 = -550.
    const engine::Vec2 columnAt =
        layer->convertToNodeSpace(layer->_map1->convertToWorldSpace({(column + 0.5f) * tile, 0}));
    layer->_world->setPositionX(layer->_world->getPositionX() + 350.0f - columnAt.x);
    const int gold = layer->_runGold;
    layer->_hero->_inCishi = true;
    stepFrames(1);
    EXPECT_GE(layer->_runGold, gold + inColumn) << "the whole column at once, besides what the hero touches";
    for (int r = 0; r < size.height; ++r) {
        // A cell without a GID yields null and is skipped; a coin still in the map must already be
        // hidden after the one frame.
        if (engine::Sprite* coin =
                coins->getTileGIDAt(column, r) != 0 ? coins->getTileAt(column, r) : nullptr) {
            EXPECT_FALSE(coin->isVisible()) << "row " << r;
        }
    }
    layer->_hero->_inCishi = false;
    stepSeconds(0.5);
}

} // namespace
} // namespace gametest
