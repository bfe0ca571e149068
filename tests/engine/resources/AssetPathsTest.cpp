/*
 * Checks how asset paths are reduced to one normal form, how files under the asset root are read,
 * and how pictures are cached or replaced when they cannot be used. The AssetPaths tests run plain
 * tables through FileUtils and write no files. The AssetFiles tests first write files through the
 * ResourceTest fixture and then read them back through FileUtils or TextureCache. Where a fault is
 * expected, a LogLines is created before the calls, so the lines logged per path can be counted.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"

using namespace engine;
using resourcetest::LogLines;
using resourcetest::ResourceTest;

namespace {

// What counts is where the path ends up, not whether it contains "..". "map/./x/../barrel.png"
// stays inside and is shortened, while "map/../../etc/passwd" goes down one level and up two, so
// it is refused.
TEST(AssetPaths, NormalFormKeepsPathsInsideTheRoot) {
    struct Case {
        const char* path;
        const char* expected; // empty: refused
    } const cases[] = {
        {"map/barrel.png", "map/barrel.png"},
        {"map/./x/../barrel.png", "map/barrel.png"},
        {"map//barrel.png", "map/barrel.png"},
        {"a\\b.png", "a/b.png"},
        {"map/../../etc/passwd", ""},
        {"../secret.png", ""},
        {"/etc/passwd", ""},
        {"C:/game/a.png", ""},
        {"", ""},
        {"..", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileUtils::normalize(c.path), c.expected) << c.path;
}

// The folder is passed with its trailing slash. From "map/" one ".." lands at the root and gives
// "pics/coin.png"; a second one leaves the root and gives the empty result.
TEST(AssetPaths, RelativeNamesResolveFromTheirFilesFolder) {
    struct Case {
        const char* folder;
        const char* name;
        const char* expected;
    } const cases[] = {
        {"map/", "road.png", "map/road.png"},
        {"map/", "../pics/coin.png", "pics/coin.png"},
        {"map/", "../../coin.png", ""},
        {"", "coin.png", "coin.png"},
        {"map/", "/abs.png", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileUtils::resolveRelative(c.folder, c.name), c.expected) << c.folder << c.name;
    }
}

class AssetFiles : public ResourceTest {};

TEST_F(AssetFiles, MissingAndRefusedFilesLogOncePerPathAndGiveNothing) {
    LogLines log;
    // Starts non-empty, so the first round proves that a failed read clears the caller's buffer.
    std::vector<unsigned char> bytes{1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(FileUtils::getInstance()->getData("sound/none.mp3", bytes));
        EXPECT_TRUE(bytes.empty());
        EXPECT_FALSE(FileUtils::getInstance()->getData("../outside.png", bytes));
    }
    EXPECT_EQ(log.countContaining({"sound/none.mp3", "missing"}), 1);
    EXPECT_EQ(log.countContaining({"../outside.png", "outside the asset root"}), 1);
    // Six failed reads in all, yet one line per path; the total also catches any extra line that
    // the two counts above would miss.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(AssetFiles, ReadsFilesUnderTheRoot) {
    writeFile("data/a.txt", "hello");
    std::string text;
    EXPECT_TRUE(FileUtils::getInstance()->getString("data/./a.txt", text));
    EXPECT_EQ(text, "hello");
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist("data/a.txt"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist("data"));
}

TEST_F(AssetFiles, PicturesAreCachedByPathWithTheirSize) {
    writeSolidPng("map/barrel.png", 30, 20, Color4B(10, 200, 30, 128));
    writeJpeg("all/bg1.jpg", 64, 24, Color4B(250, 250, 250, 255));
    struct Case {
        const char* path;
        const char* samePath;
        int width, height;
        int alpha;
    } const cases[] = {
        {"map/barrel.png", "map/./barrel.png", 30, 20, 128}, // straight alpha kept
        {"all/bg1.jpg", "all/../all/bg1.jpg", 64, 24, 255},
    };
    for (const Case& c : cases) {
        Texture* texture = TextureCache::getInstance()->addImage(c.path);
        EXPECT_EQ(texture->getWidth(), c.width) << c.path;
        EXPECT_EQ(texture->getHeight(), c.height) << c.path;
        // Index 3 is the alpha byte of the first pixel. JPEG carries no alpha, so that picture
        // must come out opaque.
        EXPECT_EQ(texture->getPixels()[3], c.alpha) << c.path;
        // A different spelling of the same path must give the same Texture pointer, so the cache
        // has to compare normalized paths.
        EXPECT_EQ(TextureCache::getInstance()->addImage(c.samePath), texture) << c.path;
        EXPECT_FALSE(TextureCache::getInstance()->isPlaceholder(texture)) << c.path;
    }
    // Index 1 is green. Had the colour been multiplied by its alpha of 128, the 200 would read
    // about 100 here.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("map/barrel.png")->getPixels()[1], 200);
}

TEST_F(AssetFiles, MissingOrCorruptPictureBecomesAMagentaBox) {
    writeSolidPng("map/whole.png", 16, 16);
    std::string png;
    ASSERT_TRUE(FileUtils::getInstance()->getString("map/whole.png", png));
    // A PNG ends with a 12-byte IEND chunk, so cutting 20 bytes removes it and the last 8 bytes of
    // the chunk before it.
    writeFile("map/cut.png", png.substr(0, png.size() - 20)); // the last chunks run past the end
    writeFile("map/broken.png", "\x89PNG\r\n\x1a\n not really");
    writeFile("map/other.png", "GIF89a\x01\x00\x01\x00");
    struct Case {
        const char* path;
        const char* fault;
    } const cases[] = {
        {"map/none.png", "missing"},
        {"map/cut.png", "chunk runs past the end"},
        {"map/broken.png", "PNG"},
        {"map/other.png", "not a PNG or JPEG"},
    };
    LogLines log;
    for (const Case& c : cases) {
        Texture* texture = TextureCache::getInstance()->addImage(c.path);
        ASSERT_NE(texture, nullptr) << c.path;
        EXPECT_TRUE(TextureCache::getInstance()->isPlaceholder(texture)) << c.path;
        EXPECT_EQ(texture->getWidth(), TextureCache::kPlaceholderSide);
        const auto& px = texture->getPixels();
        EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{255, 0, 255, 255}))
            << c.path;
        EXPECT_EQ(log.countContaining({c.path, c.fault}), 1) << c.path;
        EXPECT_EQ(TextureCache::getInstance()->addImage(c.path), texture) << "reported and decoded once";
    }
    // The count inside the loop is taken before the second addImage, so only this total shows that
    // asking again logs nothing.
    EXPECT_EQ(log.lines.size(), 4u);
}

} // namespace
