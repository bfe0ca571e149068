/*
 * Gives each test a clean engine, a temp folder as asset root and a running empty scene, then
 * checks that the test released what it created. SetUp and TearDown both go through resetAll(),
 * and the live object count taken in the first is compared in the second. The write helpers build
 * paths from the root, so they work only after SetUp has run. The log collector is separate: it
 * takes over the engine's log sink for its own lifetime.
 */
#include "ResourceFixture.h"

#include <stb/stb_image_write.h>

#include <cstdlib>
#include <fstream>

#include "engine/assets/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/runtime/ResetAll.h"

namespace resourcetest {

LogLines::LogLines() {
    // The sink keeps a pointer to this object, so the object has to stay at one address until the
    // destructor drops the sink.
    engine::setLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
}

LogLines::~LogLines() {
    engine::resetLogSink();
}

int LogLines::countContaining(const std::vector<std::string>& pieces) const {
    int count = 0;
    for (const std::string& line : lines) {
        // Starting from true means an empty list of pieces matches each line. A line counts once,
        // however often a piece occurs in it.
        bool all = true;
        for (const std::string& piece : pieces)
            all = all && line.find(piece) != std::string::npos;
        count += all ? 1 : 0;
    }
    return count;
}

void ResourceTest::SetUp() {
    engine::resetAll();
    director = engine::Director::getInstance();
    // Counted after the director exists but before the scene does, so the director is part of the
    // baseline and the scene has to be gone by teardown.
    _baseline = engine::Ref::liveObjectCount();
    std::string pattern = (std::filesystem::temp_directory_path() / "runner-res-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the string holds the real folder name
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    engine::FileUtils::getInstance()->setAssetRoot(root.string());
    scene = engine::Scene::create();
    director->runWithScene(scene);
}

void ResourceTest::TearDown() {
    // The reset must come before the count, or the scene and cached textures would still be alive
    // and be reported as leaks.
    engine::resetAll();
    EXPECT_EQ(engine::Ref::liveObjectCount(), _baseline) << "objects outlived the test";
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void ResourceTest::writeFile(const std::string& relativePath, const std::string& content) {
    const std::filesystem::path path = root / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be loaded right after.
    std::ofstream(path, std::ios::binary) << content;
}

void ResourceTest::writePng(const std::string& relativePath, int width, int height,
                            const std::function<engine::Color4B(int, int)>& pixel) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            // Four bytes per pixel, row by row: in a 10-wide picture, pixel (2, 1) starts at byte
            // (1 * 10 + 2) * 4 = 48.
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    const std::filesystem::path path = root / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_NE(stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4), 0);
}

void ResourceTest::writeSolidPng(const std::string& relativePath, int width, int height,
                                 engine::Color4B color) {
    writePng(relativePath, width, height, [color](int, int) { return color; });
}

void ResourceTest::writeJpeg(const std::string& relativePath, int width, int height, engine::Color4B color) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {color.r, color.g, color.b});
    const std::filesystem::path path = root / relativePath;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_NE(stbi_write_jpg(path.string().c_str(), width, height, 3, pixels.data(), 95), 0);
}

void ResourceTest::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        director->step(dt, false);
}

const engine::DrawList& ResourceTest::drawNow() {
    return director->buildDrawList();
}

} // namespace resourcetest
