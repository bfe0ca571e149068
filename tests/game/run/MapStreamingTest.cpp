// The pieces a run lays: the opening maps of an endless run and then random ones in one theme,
// and the timeline of course levels 1 and 2 with the finish sign, the closing pieces, the
// judging of the level and the boss's entry.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"
#include "game/actors/Seater.h"
#include "game/actors/Szhangai.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace gametest {
namespace {

using MapStreamingTest = RunFixture;

// Builds pieces into alternating slots, as the world's scroll does, until `count` pieces
// exist or the level stops building; returns every piece's file, the first two included.
std::vector<std::string> layPieces(game::GameLayer* layer, int count) {
    // Both slots are filled before the first call here, so the list starts with two names. A count
    // of 60 therefore adds 58 more, and gives 60 files only if _pieceCount starts at 2.
    std::vector<std::string> files = {layer->_mapFile1, layer->_mapFile2};
    // 3 - slot turns 1 into 2 and 2 into 1. Slot 1 comes first because it holds the older of the
    // two opening pieces.
    for (int slot = 1; layer->_pieceCount < count; slot = 3 - slot) {
        const int before = layer->_pieceCount;
        layer->createNewMap(slot);
        // A call that builds nothing leaves the count as it was. Without this exit the loop would
        // never reach `count`.
        if (layer->_pieceCount == before)
            break;
        // Each build replaces the file name of its slot, so the name has to be copied before that
        // slot comes round again.
        files.push_back(slot == 1 ? layer->_mapFile1 : layer->_mapFile2);
    }
    return files;
}

// The format must take a string and two ints, in that order: "map/%s%d_%d.tmx" with "city", 3 and
// 2 gives "map/city3_2.tmx". Anything beyond 47 characters would be cut off.
std::string name(const char* format, const char* theme, int map, int piece) {
    char text[48];
    std::snprintf(text, sizeof text, format, theme, map, piece);
    return text;
}

TEST_F(MapStreamingTest, AClassicRunOpensWithTheEMapsAndGoesOnWithRandomMapsOfOneTheme) {
    game::GameLayer* layer = startRun({.mode = 1});
    freezeWorld();
    const char* themes[] = {"city", "beach", "snow"};
    // _theme counts from 1, so the order of this array matters: 1 is city, 2 beach and 3 snow.
    const char* theme = themes[layer->_theme - 1];
    const std::vector<std::string> files = layPieces(layer, 60);
    ASSERT_EQ(files.size(), 60u);
    // Numbers above 100 stand for E maps, so 104 is E4. Each map has four pieces, which makes the
    // six maps 24 files. File 5, for example, has opening[1] = 103 and piece 5 % 4 + 1 = 2, so a
    // city run expects "map/cityE3_2.tmx".
    const int opening[] = {104, 103, 10, 6, 5, 3};
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const int map = opening[i / 4];
        EXPECT_EQ(files[i], map > 100 ? name("map/%sE%d_%d.tmx", theme, map - 100, i % 4 + 1)
                                      : name("map/%s%d_%d.tmx", theme, map, i % 4 + 1));
    }
    // From here the map number is random, so it is read from the first piece of each group of
    // four, and the other three must carry the same number. The last group starts at 56 and ends
    // at 59, inside the 60 files.
    for (std::size_t i = 24; i < files.size(); i += 4) {
        int map = 0;
        char found[16] = {};
        // The letters stop at the first digit, so "map/snow7_1.tmx" yields "snow" and 7. An E map
        // would yield only one value and fail, because the capital E matches neither part.
        ASSERT_EQ(std::sscanf(files[i].c_str(), "map/%15[a-z]%d_1.tmx", found, &map), 2) << files[i];
        EXPECT_EQ(std::string(found), theme);
        EXPECT_GE(map, 1);
        EXPECT_LE(map, 10);
        for (int k = 1; k < 4; ++k)
            EXPECT_EQ(files[i + k], name("map/%s%d_%d.tmx", theme, map, k + 1));
    }
}

TEST_F(MapStreamingTest, EveryThemeComesUpAmongSeeds) {
    boot();
    std::vector<bool> seen(4, false);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // Seeding comes before the layer exists, so that the theme depends on this seed whether
        // create or initData draws it.
        engine::seedRandom(seed);
        profile()._nowMoshi = 1;
        const engine::RefPtr<game::GameLayer> layer = game::GameLayer::create();
        layer->initData();
        seen[layer->_theme] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

bool hasFinishSign(engine::Node* piece) {
    for (engine::Node* child : piece->getChildren()) {
        // The sign is known by its layer and its place, at the right end of the piece and at
        // height 240. The comparisons are exact.
        if (child->getLocalZOrder() == game::GameLayer::kZFinishSign &&
            child->getPositionX() == piece->getContentSize().width && child->getPositionY() == 240.0f)
            return true;
    }
    return false;
}

TEST_F(MapStreamingTest, CourseLevelOneEndsAtTheSignAndIsJudgedWhenPiece18IsDue) {
    game::GameLayer* layer = startRun({.mode = 2, .level = 1});
    freezeWorld();
    EXPECT_EQ(layer->_runMi, 4 * 280);
    const int maps[] = {1, 3, 4, 6};
    std::vector<std::string> files = {layer->_mapFile1, layer->_mapFile2};
    // Builds pieces 3 to 17. Odd pieces go to slot 1 and even ones to slot 2, so piece 17 ends up
    // in slot 1.
    for (int slot = 1; layer->_pieceCount < 17; slot = 3 - slot) {
        layer->createNewMap(slot);
        engine::TMXTiledMap* piece = layer->piece(slot);
        files.push_back(slot == 1 ? layer->_mapFile1 : layer->_mapFile2);
        // The sign belongs on piece 16, the last piece of the fourth map, and the closing piece
        // after it must not have one.
        EXPECT_EQ(hasFinishSign(piece), layer->_pieceCount == 16) << "piece " << layer->_pieceCount;
    }
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(files[i], name("map/%s%d_%d.tmx", "city", maps[i / 4], i % 4 + 1)) << i;
    EXPECT_EQ(files[16], "map/cityboss.tmx");
    EXPECT_FALSE(layer->_runOver);
    // Slot 2 is next after piece 17. This call judges the level instead of building.
    layer->createNewMap(2);
    EXPECT_EQ(layer->_pieceCount, 17) << "no piece is built once the level is judged";
    EXPECT_TRUE(layer->_runOver) << "level 1 always earns its stars";
    EXPECT_FALSE(layer->_inBoss);
}

TEST_F(MapStreamingTest, CourseLevelTwoHasNoSignAndTheBossEntersWhenPiece14IsDue) {
    game::GameLayer* layer = startRun({.mode = 2, .level = 2});
    freezeWorld();
    const int maps[] = {1, 9, 5};
    std::vector<std::string> files = {layer->_mapFile1, layer->_mapFile2};
    // Three maps of four pieces make 12, so the loop ends with the first closing piece, number 13,
    // in slot 1.
    for (int slot = 1; layer->_pieceCount < 13; slot = 3 - slot) {
        layer->createNewMap(slot);
        EXPECT_FALSE(hasFinishSign(layer->piece(slot)));
        files.push_back(slot == 1 ? layer->_mapFile1 : layer->_mapFile2);
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(files[i], name("map/%s%d_%d.tmx", "city", maps[i / 4], i % 4 + 1)) << i;
    EXPECT_EQ(files[12], "map/cityboss.tmx");
    EXPECT_FALSE(layer->_inBoss);
    // Unlike the judging in level 1, the boss's entry still builds the piece that is due, so the
    // count goes on to 14.
    layer->createNewMap(2);
    EXPECT_TRUE(layer->_inBoss);
    EXPECT_EQ(layer->_pieceCount, 14);
    EXPECT_EQ(layer->_mapFile2, "map/cityboss.tmx");
    layer->createNewMap(1);
    EXPECT_EQ(layer->_mapFile1, "map/cityboss.tmx") << "closing pieces follow during the fight";
    EXPECT_FALSE(layer->_runOver);
}

TEST_F(MapStreamingTest, ClosingPiecesHoldNoObstaclesOrAnimals) {
    game::GameLayer* layer = startRun({.mode = 2, .level = 2});
    freezeWorld();
    layPieces(layer, 13);
    // After 13 pieces slot 2 still holds piece 12, which belongs to an ordinary map. Rebuilding
    // slot 2 and then slot 1 leaves closing pieces in both, so whatever is still in the lists
    // would be wrong.
    layer->createNewMap(2);
    layer->createNewMap(1);
    EXPECT_TRUE(layer->_rocks.empty());
    EXPECT_TRUE(layer->_eaters.empty());
}

TEST_F(MapStreamingTest, ARebuiltSlotTakesItsObstaclesAndAnimalsOutOfTheLists) {
    game::GameLayer* layer = startRun({.mode = 1});
    freezeWorld();
    // Pieces 3 to 12 rebuild each slot five times. An entry left over from a replaced piece would
    // not have the slot's present piece as its parent.
    layPieces(layer, 12);
    for (const auto& rock : layer->_rocks)
        EXPECT_EQ(rock->getParent(), layer->piece(rock->_mapTag));
    for (const auto& eater : layer->_eaters)
        EXPECT_EQ(eater->getParent(), layer->piece(eater->_mapTag));
}

} // namespace
} // namespace gametest
