// The bonus stage: 13 s of game time over its own scenery with coin maps, entered with a full
// energy bar and left with a short dash, the regular run going on where it stopped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/run/GameLayer.h"
#include "game/run/Pause.h"

namespace gametest {
namespace {

constexpr int kCoinMapTag = 9;

class BonusStageTest : public RunFixture {
  protected:
    // A classic run whose opening dash is over, the hero running on a road.
    game::GameLayer* runningRun() {
        game::GameLayer* layer = startRun();
        finishDashes();
        return layer;
    }

    std::string lastMusic() const {
        for (auto call = audio.calls().rbegin(); call != audio.calls().rend(); ++call) {
            if (call->operation == "playMusic")
                return call->path;
        }
        return "";
    }

    // Stops the stream of coin maps, takes the live ones away and lays one coin map of its own
    // with its coin column `column` under the world point x, standing still.
    engine::TMXTiledMap* layCoinMap(int column, float x) {
        game::GameLayer* layer = run();
        layer->_jiangLiNode->stopAllActions();
        while (engine::Node* old = layer->_jiangLiNode->getChildByTag(kCoinMapTag))
            old->removeFromParentAndCleanup(true);
        layer->createJiangLiGoldMap(nullptr);
        auto* map = static_cast<engine::TMXTiledMap*>(layer->_jiangLiNode->getChildByTag(kCoinMapTag));
        map->stopAllActions();
        const float tile = map->getTileSize().width;
        map->setPositionX(x - (column + 0.5f) * tile);
        return map;
    }

    static int coinsShowing(engine::TMXTiledMap* map, int column) {
        engine::TMXLayer* coins = map->getLayer("coin");
        int showing = 0;
        for (int row = 0; row < coins->getLayerSize().height; ++row) {
            if (coins->getTileGIDAt(column, row) != 0 && coins->getTileAt(column, row)->isVisible())
                ++showing;
        }
        return showing;
    }

    // The first column of the coin map with coins in all the rows from `top` to `bottom`.
    static int columnWithRows(engine::TMXTiledMap* map, int top, int bottom) {
        engine::TMXLayer* coins = map->getLayer("coin");
        for (int c = 0; c < coins->getLayerSize().width; ++c) {
            bool all = true;
            for (int r = top; r <= bottom; ++r)
                all = all && coins->getTileGIDAt(c, r) != 0;
            if (all)
                return c;
        }
        return -1;
    }
};

TEST_F(BonusStageTest, AFullEnergyBarFreezesTheMapAndStartsTheStageWithAShortDash) {
    game::GameLayer* layer = runningRun();
    const float worldX = layer->_world->getPositionX();
    const int pieces = layer->_pieceCount;
    layer->addNengLiangPer(100.0f);
    EXPECT_TRUE(layer->_inJiangLi);
    ASSERT_NE(layer->_jiangLiNode, nullptr);
    EXPECT_FALSE(layer->_pauseItem->isVisible());
    EXPECT_EQ(lastMusic(), "sound/game3.mp3");
    EXPECT_TRUE(layer->_hero->_inChongCi);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getTimeScale(), 2.0f);
    EXPECT_NE(layer->_jiangLiNode->getChildByTag(kCoinMapTag), nullptr) << "the first coin map comes at once";
    EXPECT_EQ(layer->stateReport()["bonus"], true);
    stepSeconds(5.0);
    EXPECT_EQ(layer->_world->getPositionX(), worldX) << "the regular map stands still";
    EXPECT_EQ(layer->_pieceCount, pieces);
    EXPECT_FALSE(layer->_hero->_inChongCi) << "the entry dash lasts 3 s";
    EXPECT_NEAR(layer->_hero->getPositionY(), 90.0f, 0.5f) << "the hero runs on the bonus road";
}

TEST_F(BonusStageTest, LastsThirteenSecondsOfGameTimeTheFirstThreeAtDoubleSpeed) {
    game::GameLayer* layer = runningRun();
    layer->addNengLiangPer(100.0f);
    // 3 s of game time pass in 1.5 s during the entry dash, the other 10 s at normal speed.
    stepSeconds(11.4);
    EXPECT_TRUE(layer->_inJiangLi);
    stepSeconds(0.2);
    EXPECT_FALSE(layer->_inJiangLi);
    EXPECT_EQ(layer->_jiangLiNode, nullptr);
    EXPECT_TRUE(layer->_pauseItem->isVisible());
    EXPECT_TRUE(layer->_hero->_inChongCi) << "the stage is left with a dash";
    EXPECT_EQ(layer->stateReport()["bonus"], false);
}

TEST_F(BonusStageTest, TheRegularMapGoesOnWhereItStoppedWithTheRunsTune) {
    game::GameLayer* layer = runningRun();
    const std::string tune = lastMusic();
    ASSERT_TRUE(tune == "sound/game1.mp3" || tune == "sound/game2.mp3") << tune;
    const float worldX = layer->_world->getPositionX();
    layer->addNengLiangPer(100.0f);
    ASSERT_TRUE(stepUntil([&] { return !layer->_inJiangLi; }, 60 * 12));
    EXPECT_NEAR(layer->_world->getPositionX(), worldX, 12.0f) << "one frame of scrolling at most";
    EXPECT_EQ(lastMusic(), tune);
    stepFrames(2);
    EXPECT_LT(layer->_world->getPositionX(), worldX) << "and scrolls on";
}

TEST_F(BonusStageTest, AFullBarDuringTheStageStartsNoSecondStage) {
    game::GameLayer* layer = runningRun();
    layer->addNengLiangPer(100.0f);
    engine::Node* scenery = layer->_jiangLiNode;
    stepSeconds(4.0);
    layer->addNengLiangPer(100.0f);
    EXPECT_EQ(layer->_jiangLiNode, scenery);
    EXPECT_FALSE(layer->_hero->_inChongCi) << "no new entry dash";
    // The first stage's 13 s end as they would have: 1.5 s + 10 s after the entry.
    stepSeconds(7.4);
    EXPECT_TRUE(layer->_inJiangLi);
    stepSeconds(0.2);
    EXPECT_FALSE(layer->_inJiangLi);
}

TEST_F(BonusStageTest, TheEntryDashEndsWithoutARescueDashOverAGapOfTheFrozenMap) {
    game::GameLayer* layer = runningRun();
    freezeWorld();
    layRoads({}); // nothing under the probe in the regular map
    layer->addNengLiangPer(100.0f);
    ASSERT_TRUE(stepUntil([&] { return !layer->_hero->_inChongCi; }, 120));
    stepFrames(1);
    EXPECT_FALSE(layer->_hero->_inChongCi);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getTimeScale(), 1.0f);
}

TEST_F(BonusStageTest, TheTouchPickupTakesOneCoinAFrame) {
    game::GameLayer* layer = runningRun();
    layer->addNengLiangPer(100.0f);
    ASSERT_TRUE(
        stepUntil([&] { return !layer->_hero->_inChongCi && layer->_hero->getPositionY() < 91.0f; }, 180));
    // The pickup box reaches 95 up from y 95 on the bonus road: rows 7 and 8 of a 12-row map
    // of 40-unit tiles (bottoms at 160 and 120).
    engine::TMXTiledMap* probe = layCoinMap(0, 0.0f);
    const int column = columnWithRows(probe, 7, 8);
    ASSERT_GE(column, 0);
    engine::TMXTiledMap* map = layCoinMap(column, 260.0f);
    const int before = coinsShowing(map, column);
    const int gold = layer->_runGold;
    stepFrames(1);
    EXPECT_EQ(layer->_runGold, gold + 1);
    EXPECT_EQ(coinsShowing(map, column), before - 1);
}

TEST_F(BonusStageTest, TheDashTakesTheWholeColumnAheadOnceAndTheTouchDoesNotCountItAgain) {
    game::GameLayer* layer = runningRun();
    layer->addNengLiangPer(100.0f);
    stepFrames(1);
    ASSERT_TRUE(layer->_hero->_inChongCi);
    engine::TMXTiledMap* probe = layCoinMap(0, 0.0f);
    const int column = columnWithRows(probe, 4, 6);
    ASSERT_GE(column, 0);
    engine::TMXTiledMap* map = layCoinMap(column, layer->_hero->getPositionX() + 100.0f);
    const int inColumn = coinsShowing(map, column);
    const int gold = layer->_runGold;
    stepFrames(1);
    EXPECT_EQ(layer->_runGold, gold + inColumn);
    EXPECT_EQ(coinsShowing(map, column), 0);
    stepFrames(1);
    EXPECT_EQ(layer->_runGold, gold + inColumn);
}

TEST_F(BonusStageTest, OnlyTheOldestCoinMapUnderTheHeroIsSearched) {
    game::GameLayer* layer = runningRun();
    layer->addNengLiangPer(100.0f);
    ASSERT_TRUE(
        stepUntil([&] { return !layer->_hero->_inChongCi && layer->_hero->getPositionY() < 91.0f; }, 180));
    engine::TMXTiledMap* probe = layCoinMap(0, 0.0f);
    const int column = columnWithRows(probe, 7, 8);
    ASSERT_GE(column, 0);
    engine::TMXTiledMap* older = layCoinMap(column, 260.0f);
    layer->createJiangLiGoldMap(nullptr);
    engine::TMXTiledMap* newer = nullptr;
    for (engine::Node* child : layer->_jiangLiNode->getChildren()) {
        if (child->getTag() == kCoinMapTag && child != older)
            newer = static_cast<engine::TMXTiledMap*>(child);
    }
    ASSERT_NE(newer, nullptr);
    newer->stopAllActions();
    newer->setPositionX(older->getPositionX());
    const int olderCoins = coinsShowing(older, column);
    const int newerCoins = coinsShowing(newer, column);
    stepFrames(1);
    EXPECT_EQ(coinsShowing(older, column), olderCoins - 1);
    EXPECT_EQ(coinsShowing(newer, column), newerCoins);

    // Once the hero has run past the older map's end, the next one is searched.
    older->setPositionX(260.0f - older->getContentSize().width - 1.0f);
    newer->setPositionX(260.0f - (column + 0.5f) * newer->getTileSize().width);
    stepFrames(1);
    EXPECT_EQ(coinsShowing(newer, column), newerCoins - 1);
}

TEST_F(BonusStageTest, CoinMapsFollowEachOtherAndCrossTheWholeScreen) {
    game::GameLayer* layer = runningRun();
    layer->addNengLiangPer(100.0f);
    auto coinMaps = [&] {
        std::vector<engine::Node*> maps;
        for (engine::Node* child : layer->_jiangLiNode->getChildren()) {
            if (child->getTag() == kCoinMapTag)
                maps.push_back(child);
        }
        return maps;
    };
    ASSERT_EQ(coinMaps().size(), 1u);
    engine::Node* first = coinMaps().front();
    EXPECT_EQ(first->getPositionX(), 800.0f);
    const float width = first->getContentSize().width;
    ASSERT_TRUE(stepUntil([&] { return coinMaps().size() == 2; }, 60 * 6));
    // The next map enters at the right edge just as the first one's end reaches it, and the
    // first goes on over the screen.
    EXPECT_NEAR(first->getPositionX() + width, 800.0f, 6.0f);
    EXPECT_EQ(coinMaps().back()->getPositionX(), 800.0f);
    ASSERT_TRUE(stepUntil([&] { return coinMaps().front() != first; }, 60 * 4));
    EXPECT_NEAR(coinMaps().front()->getPositionX(), 0.0f, 6.0f)
        << "the first map went once it had left the screen";
}

TEST_F(BonusStageTest, TheBackKeyDoesNotPauseTheStage) {
    game::GameLayer* layer = runningRun();
    layer->addNengLiangPer(100.0f);
    pressBack();
    EXPECT_EQ(find<game::Pause>(), nullptr);
    EXPECT_TRUE(dialogs().empty());
}

} // namespace
} // namespace gametest
