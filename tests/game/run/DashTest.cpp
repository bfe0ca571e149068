// The dash the player buys with a press and the magnet: 12 s of game time at twice the speed,
// floating at 300; animals pulled in one a frame and counted for the goals; the coin column
// 100 ahead collected whole, top row to bottom row; the flight times of each; and the dumps
// telling the truth about both.

#include <gtest/gtest.h>

#include <cmath>

#include "SpecialsFixture.h"
#include "engine/assets/TMXReader.h"
#include "engine/host/StateProbe.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Hero.h"
#include "game/actors/Seater.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace gametest {
namespace {

using game::GameLayer;

constexpr const char* kButtonSound = "sound/button.mp3";
constexpr int kCat = 8;
constexpr int kBear = 9;
constexpr int kMagnet = 23;
constexpr double kFrame = 1.0 / 60.0;
// What a pulled thing does after its flight: a last 0.05 s hop into the hero.
constexpr double kHop = 0.05;

// The leftmost column of the coin layer holding a coin, and its top coin.
std::pair<int, engine::Sprite*> firstCoin(engine::TMXLayer* coins) {
    const engine::Size size = coins->getLayerSize();
    for (int column = 0; column < size.width; ++column)
        for (int row = 0; row < size.height; ++row)
            if (coins->getTileGIDAt(column, row) != 0)
                return {column, coins->getTileAt(column, row)};
    return {-1, nullptr};
}

float timeScale() {
    return engine::Director::getInstance()->getTimeScale();
}

class DashTest : public SpecialsFixture {
  protected:
    // The magnet from its pickup, eaten where the hero stands.
    void eatMagnet() {
        const engine::RefPtr<game::Seater> magnet(addEater(kMagnet, run()->_hero->getPosition()));
        stepFrames(1);
        ASSERT_TRUE(run()->_hero->_inCishi);
    }
    void buyDash() {
        profile()._chongciNum = 1;
        pressDash();
        ASSERT_TRUE(run()->_hero->_inChongCi);
    }
    // Moves the world so that the piece's coin column lies 100 ahead of the hero's home.
    void bringColumnAhead(engine::TMXTiledMap* piece, int column) {
        GameLayer* layer = run();
        const float tile = piece->getTileSize().width;
        const float wanted = static_cast<float>(layer->_heroX) + 100.0f - tile / 2.0f;
        const float now = layer->convertToNodeSpace(piece->convertToWorldSpace({tile * column, 0})).x;
        layer->_world->setPositionX(layer->_world->getPositionX() + wanted - now);
        layRoads({kGround});
    }
    nlohmann::json heroReport() const { return engine::StateProbe::read("run")["hero"]; }
};

TEST_F(DashTest, ABoughtDashLasts12SecondsOfGameTimeAtTwiceTheSpeedFloatingAt300) {
    GameLayer* layer = standingRun();
    profile()._chongciNum = 2;
    layer->updateChongCiNum();
    pressDash();
    const double start = gameTime();
    EXPECT_EQ(profile()._chongciNum, 1);
    EXPECT_EQ(layer->_chongCiLabel->getString(), "1");
    ASSERT_TRUE(layer->_hero->_inChongCi);
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
    EXPECT_EQ(layer->_velocity, engine::Vec2(0, 0));

    // The float starts the moment the lift has reached 300.
    ASSERT_TRUE(stepUntil(
        [&] { return layer->_hero->getActionByTag(game::Hero::ACTION_DASH_FLOAT) != nullptr; }, 10));
    EXPECT_NEAR(gameTime() - start, 0.2, 2 * 2 * kFrame);
    EXPECT_NEAR(layer->_hero->getPositionX(), 250.0f, 0.01f);
    EXPECT_NEAR(layer->_hero->getPositionY(), 300.0f, 2.5f) << "lifted to 300 in 0.2 s";
    float lowest = 1000.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        stepFrames(1);
        lowest = std::min(lowest, layer->_hero->getPositionY());
        highest = std::max(highest, layer->_hero->getPositionY());
    }
    EXPECT_NEAR(highest, 300.0f, 1.0f);
    EXPECT_NEAR(lowest, 265.0f, 1.0f) << "it floats 35 below 300 and back, once a second";

    ASSERT_TRUE(stepUntil([&] { return !layer->_hero->_inChongCi; }, 60 * 8));
    EXPECT_NEAR(gameTime() - start, GameLayer::kPressedDashSeconds, 3 * 2 * kFrame);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(layer->_hero->getActionByTag(game::Hero::ACTION_DASH_FLOAT), nullptr);
    stepFrames(1);
    EXPECT_FALSE(layer->_hero->_inChongCi) << "ground under the probe: no rescue dash";
}

TEST_F(DashTest, APressWhileDashingOnlySoundsAndAPressWithNoneLeftSpendsNothing) {
    GameLayer* layer = standingRun();
    buyDash();
    EXPECT_EQ(profile()._chongciNum, 0);
    stepSeconds(1.0);
    const int sounds = played(kButtonSound);
    profile()._chongciNum = 4;
    pressDash();
    EXPECT_EQ(played(kButtonSound), sounds + 1);
    EXPECT_EQ(profile()._chongciNum, 4) << "a dash already running consumes nothing";

    ASSERT_TRUE(stepUntil([&] { return !layer->_hero->_inChongCi; }, 60 * 8));
    profile()._chongciNum = 0;
    pressDash();
    EXPECT_EQ(profile()._chongciNum, 0);
    EXPECT_FALSE(layer->_hero->_inChongCi);
}

TEST_F(DashTest, OneAnimalAFrameIsPulledInAndCountedForTheLevelsGoal) {
    GameLayer* layer = standingRun({.mode = GameLayer::kCourse, .level = 1});
    buyDash();
    layer->_nengLiang = 0.0f;
    std::vector<engine::RefPtr<game::Seater>> bears;
    for (float x : {320.0f, 380.0f, 440.0f})
        bears.emplace_back(addEater(kBear, {x, 150}));
    // And two that are not on the stretch that is pulled: behind the screen's left edge, and at 500.
    const engine::RefPtr<game::Seater> behind(addEater(kBear, {-20, 150}));
    const engine::RefPtr<game::Seater> far(addEater(kBear, {500, 150}));
    const int goal = layer->_levRwPro1;
    std::vector<std::size_t> left;
    for (int frame = 0; frame < 4; ++frame) {
        stepFrames(1);
        left.push_back(layer->_eaters.size());
    }
    EXPECT_EQ(left, (std::vector<std::size_t>{4, 3, 2, 2}));
    EXPECT_EQ(layer->_levRwPro1, goal + 3);
    EXPECT_FLOAT_EQ(layer->_nengLiang, 3 * 2.0f);
    for (const auto& bear : bears)
        EXPECT_TRUE(bear->getParent() != nullptr) << "pulled ones stay in the scene for their flight";
    stepSeconds(0.5);
    for (const auto& bear : bears)
        EXPECT_EQ(bear->getParent(), nullptr) << "and go into the hero";
    EXPECT_NE(behind->getParent(), nullptr);
    EXPECT_NE(far->getParent(), nullptr);
}

// How long a pulled animal and a pulled coin fly before their hop into the hero, in game time.
struct PullCase {
    const char* name;
    bool dash;
    bool magnet;
    double animalSeconds;
    double coinSeconds;
};

class PullTimeTest : public DashTest, public testing::WithParamInterface<PullCase> {};

TEST_P(PullTimeTest, FliesForItsTime) {
    const PullCase& c = GetParam();
    GameLayer* layer = standingRun();
    if (c.magnet)
        eatMagnet();
    if (c.dash)
        buyDash();
    stepSeconds(0.3);
    const double frameGameTime = kFrame * timeScale();

    const engine::RefPtr<game::Seater> cat(addEater(kCat, {420, 150}));
    const auto listed = [&] {
        return std::find(layer->_eaters.begin(), layer->_eaters.end(), cat) != layer->_eaters.end();
    };
    ASSERT_TRUE(stepUntil([&] { return !listed(); }, 5));
    const double taken = gameTime();
    ASSERT_TRUE(stepUntil([&] { return cat->getParent() == nullptr; }, 120));
    EXPECT_NEAR(gameTime() - taken, c.animalSeconds + kHop, 1.5 * frameGameTime);

    // A coin column: the first column of piece 1 holding a coin, brought 100 ahead of the hero.
    engine::TMXLayer* coins = GameLayer::coinLayer(layer->_map1);
    ASSERT_NE(coins, nullptr);
    const auto [column, coin] = firstCoin(coins);
    ASSERT_NE(coin, nullptr);
    const engine::RefPtr<engine::SpriteFrame> frame(coin->getSpriteFrame());
    const std::size_t flyingBefore = showingFrame(frame.get()).size();
    bringColumnAhead(layer->_map1, column);
    stepFrames(1);
    EXPECT_FALSE(coin->isVisible());
    std::vector<engine::Sprite*> flying = showingFrame(frame.get());
    ASSERT_GT(flying.size(), flyingBefore);
    const engine::RefPtr<engine::Sprite> one(flying.back());
    const double pulled = gameTime();
    ASSERT_TRUE(stepUntil([&] { return one->getParent() == nullptr; }, 120));
    EXPECT_NEAR(gameTime() - pulled, c.coinSeconds + kHop, 1.5 * frameGameTime);
}

INSTANTIATE_TEST_SUITE_P(Pulls, PullTimeTest,
                         testing::Values(PullCase{"dash", true, false, 0.45, 0.30},
                                         PullCase{"magnet", false, true, 0.2925, 0.18},
                                         PullCase{"dashWithTheMagnet", true, true, 0.2925, 0.18}),
                         [](const testing::TestParamInfo<PullCase>& info) { return info.param.name; });

TEST_F(DashTest, NothingIsPulledWithoutTheDashOrTheMagnet) {
    GameLayer* layer = standingRun();
    const engine::RefPtr<game::Seater> cat(addEater(kCat, {420, 150}));
    const int gold = layer->_runGold;
    stepSeconds(0.5);
    EXPECT_EQ(layer->_eaters.size(), 1u);
    EXPECT_EQ(layer->_runGold, gold);
}

TEST_F(DashTest, TheMagnetLasts12SecondsAndTheDumpsSayWhileItIs) {
    GameLayer* layer = standingRun();
    EXPECT_EQ(heroReport()["magnet"], false);
    eatMagnet();
    const double start = gameTime();
    EXPECT_EQ(heroReport()["magnet"], true);
    EXPECT_EQ(heroReport()["dashing"], false);
    ASSERT_TRUE(stepUntil([&] { return !layer->_hero->_inCishi; }, 60 * 13));
    EXPECT_NEAR(gameTime() - start, game::Seater::kMagnetSeconds, 2 * kFrame);
    EXPECT_EQ(heroReport()["magnet"], false);
}

TEST_F(DashTest, TheDumpsSayWhileTheHeroDashes) {
    GameLayer* layer = standingRun();
    EXPECT_EQ(heroReport()["dashing"], false);
    buyDash();
    EXPECT_EQ(heroReport()["dashing"], true);
    ASSERT_TRUE(stepUntil([&] { return !layer->_hero->_inChongCi; }, 60 * 8));
    EXPECT_EQ(heroReport()["dashing"], false);
}

// The coin layer has rows 0 to its height minus 1; a dash takes every coin of the column, the
// top row and the bottom row as well, and nothing besides.
TEST_F(DashTest, ADashTakesTheWholeCoinColumnFromTheTopRowToTheBottomRow) {
    GameLayer* layer = standingRun();
    engine::TMXMapInfo info;
    ASSERT_TRUE(engine::TMXReader::readFile(layer->_mapFile1, info));
    auto coinInfo = std::find_if(info.layers.begin(), info.layers.end(),
                                 [](const engine::TMXLayerInfo& l) { return l.name == "coin"; });
    ASSERT_NE(coinInfo, info.layers.end());
    const auto anyCoin =
        std::find_if(coinInfo->gids.begin(), coinInfo->gids.end(), [](auto g) { return g != 0; });
    ASSERT_NE(anyCoin, coinInfo->gids.end());
    const std::uint32_t gid = *anyCoin;
    const int column = 5;
    const int bottom = coinInfo->height - 1;
    std::fill(coinInfo->gids.begin(), coinInfo->gids.end(), 0u);
    coinInfo->gids[static_cast<std::size_t>(column)] = gid;
    coinInfo->gids[static_cast<std::size_t>(bottom * coinInfo->width + column)] = gid;

    // The piece in slot 1 is rebuilt from the changed map where the old one was.
    engine::TMXTiledMap* piece = engine::TMXTiledMap::createWithInfo(info, layer->_mapFile1);
    ASSERT_NE(piece, nullptr);
    piece->setPosition(layer->_map1->getPosition());
    layer->_map1->removeFromParentAndCleanup(true);
    layer->_world->addChild(piece, GameLayer::kZPiece, 1);
    layer->_map1 = piece;
    bringColumnAhead(piece, column);

    engine::TMXLayer* coins = GameLayer::coinLayer(piece);
    engine::Sprite* top = coins->getTileAt(column, 0);
    engine::Sprite* low = coins->getTileAt(column, bottom);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(low, nullptr);
    const int gold = layer->_runGold;
    buyDash();
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(low->isVisible());
    EXPECT_EQ(layer->_runGold, gold + 2);
    stepFrames(3);
    EXPECT_EQ(layer->_runGold, gold + 2) << "hidden coins are not taken twice";
}

} // namespace
} // namespace gametest
