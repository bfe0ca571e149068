// Every map, sheet, particle effect and armature the generator writes must load through the
// engine's own readers without a single warning: a file that only the generator's checks
// accept would still give the player a placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/Armature.h"
#include "engine/scene/ArmatureAnimation.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/TMXTiledMap.h"

namespace {

namespace fs = std::filesystem;

// Asset paths under the generated root with the given extension, relative and sorted.
std::vector<std::string> generatedFiles(const std::string& extension) {
    std::vector<std::string> paths;
    const fs::path root(RUNNER_ASSET_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            // Relative with forward slashes on every platform, which is the form the loaders are
            // given and the form the bonus map is compared in below.
            paths.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    // Directory iteration has no guaranteed order; sorting makes each run load the files in the
    // same one.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Collects the engine's warnings and errors while a test loads assets. Many loading problems do
// not show in a return value, so each test ends by expecting the list to be empty.
class GeneratedAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::resetAll();
        engine::FileUtils::getInstance()->setAssetRoot(RUNNER_ASSET_DIR);
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Warn || level == engine::LogLevel::Error)
                complaints.push_back(line);
        });
    }
    void TearDown() override { engine::resetAll(); }
    std::vector<std::string> complaints;
};

TEST_F(GeneratedAssets, EveryMapPieceLoadsWithItsLayersAndGroups) {
    const auto maps = generatedFiles(".tmx");
    // Guards against a pass with nothing checked: with an empty or wrong asset folder the loop
    // below would not run at all.
    ASSERT_GT(maps.size(), 100u);
    for (const std::string& path : maps) {
        engine::TMXTiledMap* map = engine::TMXTiledMap::create(path);
        ASSERT_NE(map, nullptr) << path;
        // Tiles times tile size gives the piece in pixels, so the tile size itself is free: 35 by
        // 12 tiles of 40 would fit 1400 by 480.
        EXPECT_EQ(map->getMapSize().width * map->getTileSize().width, 1400.0f) << path;
        EXPECT_EQ(map->getMapSize().height * map->getTileSize().height, 480.0f) << path;
        // The bonus stage is a sheet of coins over a fixed floor; every run piece has roads.
        if (path != "map/bonus.tmx") {
            EXPECT_FALSE(map->getObjectGroup("road")->getObjects().empty()) << path;
        }
        // No director steps here to drain the pool, so it is emptied by hand, or the maps would
        // pile up until the end. The map must not be used after this.
        engine::AutoreleasePool::getInstance().clear();
    }
    EXPECT_EQ(complaints, std::vector<std::string>{});
}

TEST_F(GeneratedAssets, EverySheetParticleEffectAndArmatureLoads) {
    for (const std::string& path : generatedFiles(".plist")) {
        std::string text;
        ASSERT_TRUE(engine::FileUtils::getInstance()->getString(path, text)) << path;
        // Sprite sheets and particle effects share the .plist extension; the frames key tells them
        // apart. A sheet's load returns nothing that is checked here, so its failure has to show
        // up in the complaints.
        if (text.find("<key>frames</key>") != std::string::npos) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
        } else {
            EXPECT_NE(engine::ParticleSystemQuad::create(path), nullptr) << path;
        }
        engine::AutoreleasePool::getInstance().clear();
    }
    // All armature files are registered first, because the lookups below go by armature name and
    // not by file.
    for (const std::string& path : generatedFiles(".ExportJson")) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
    }
    for (const char* name : {"jijia", "z_boss", "x_boss"}) {
        const engine::ArmatureData* data = engine::ArmatureDataManager::getInstance()->getArmatureData(name);
        ASSERT_NE(data, nullptr) << name;
        engine::Armature* armature = engine::Armature::create(name);
        ASSERT_NE(armature, nullptr) << name;
        // Plays each animation and advances it by one frame, so that its data is put to use and
        // not merely parsed.
        for (const auto& animation : data->animations) {
            armature->getAnimation()->play(animation.name);
            armature->update(1.0f / 60.0f);
        }
        engine::AutoreleasePool::getInstance().clear();
    }
    // Compared with an empty list, not just tested for emptiness, so a failure prints the messages
    // themselves.
    EXPECT_EQ(complaints, std::vector<std::string>{});
}

} // namespace
