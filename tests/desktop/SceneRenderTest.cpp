// A whole scene through the director and the SDL renderer to a PNG: sprites turned, tinted,
// faded and blended both ways, a glyph-strip label, a text label, a progress bar and a tile
// map, checked at known points of the picture read back from the file.

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageDecoder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"
#include "platform/desktop/PngFile.h"
#include "platform/desktop/SdlRenderer.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A picture of w x h whose pixel colour is chosen by colourAt(x, y).
template <typename ColourAt> void writePicture(const std::string& path, int w, int h, ColourAt colourAt) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb c = colourAt(x, y);
            // Pixels go in row by row from the top, four bytes each in the order red, green, blue,
            // alpha. Alpha is always 255, so any transparency in the scene comes from the nodes
            // and not from the pictures.
            pixels.insert(pixels.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
        }
    }
    // A failed ASSERT leaves just this helper. The test is marked as failed but carries on with
    // the remaining fixtures.
    ASSERT_TRUE(desktop::PngFile::write(path, pixels, w, h));
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kYellow{255, 255, 0}, kCyan{0, 255, 255}, kGrey{100, 100, 100};

// The pictures are tiny blocks of plain colour that the scene enlarges, so a probe can sit well
// inside a block, away from edges where neighbouring colours may be mixed.
void writeFixtures(const TempFolder& folder) {
    writePicture(folder.file("white.png"), 8, 8, [](int, int) { return kWhite; });
    // Quadrants, top row first: red | green over blue | white.
    writePicture(folder.file("quad.png"), 8, 8,
                 [](int x, int y) { return y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite); });
    // Ten 8 x 8 digit cells: "0" red, "1" green, the rest blue.
    writePicture(folder.file("digits.png"), 80, 8,
                 [](int x, int) { return x < 8 ? kRed : (x < 16 ? kGreen : kBlue); });
    // Two 16 x 16 tiles: yellow, cyan.
    writePicture(folder.file("tiles.png"), 32, 16, [](int x, int) { return x < 16 ? kYellow : kCyan; });
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the scene loads it. In the map data 1 is the first tile (yellow), 2 the second (cyan)
    // and 0 no tile. Rows run from the top: yellow and cyan, then cyan and a gap.
    std::ofstream(folder.file("tiles.tmx")) << R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="2" height="2" tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="tiles" tilewidth="16" tileheight="16">
  <image source="tiles.png" width="32" height="16"/>
 </tileset>
 <layer name="ground" width="2" height="2">
  <data encoding="csv">1,2,
2,0</data>
 </layer>
</map>
)";
}

// The position is the middle of the sprite. An 8-pixel picture at scale 10 covers 80 units, so the
// one at (100, 400) reaches from 60 to 140 across and from 360 to 440 up.
engine::Sprite* sprite(engine::Node* parent, const char* path, float x, float y, float scale) {
    engine::Sprite* s = engine::Sprite::create(path);
    s->setPosition(x, y);
    s->setScale(scale);
    parent->addChild(s);
    return s;
}

// Lays the nodes out in three rows with gaps between them: sprites around y = 400, the labels and
// the bar near y = 250, the tile map at the bottom. The positions and scales here and the points
// in kProbes belong together, so moving a node means moving its probes.
engine::Scene* buildScene() {
    engine::Scene* scene = engine::Scene::create();
    // Added first so that it lies behind everything else. Its middle grey leaves room for both
    // darker and brighter results when the other nodes are blended over it.
    scene->addChild(engine::LayerColor::create({100, 100, 100, 255}));
    sprite(scene, "quad.png", 100, 400, 10);
    sprite(scene, "quad.png", 250, 400, 10)->setRotation(90);
    sprite(scene, "white.png", 400, 400, 10)->setColor({255, 0, 0});
    // White at 128/255 over grey 100 gives 128 + 100 * 127/255, about 178 in each channel.
    sprite(scene, "white.png", 550, 400, 10)->setOpacity(128);
    engine::Sprite* glow = sprite(scene, "white.png", 700, 400, 10);
    // White tinted with (0, 0, 100) adds nothing to red and green and 100 to blue, so the grey
    // background becomes (100, 100, 200).
    glow->setColor({0, 0, 100});
    glow->setBlendFunc(engine::BlendFunc::ADDITIVE);

    // The strip starts at '0', so '1' picks the second cell (green) and '0' the first (red). The
    // label's lower left corner is at its position. Cells of 8 at scale 5 are 40 wide, so '1'
    // covers x 50 to 90 and '0' 90 to 130.
    engine::LabelAtlas* digits = engine::LabelAtlas::create("10", "digits.png", 8, 8, '0');
    digits->setPosition(50, 250);
    digits->setScale(5);
    scene->addChild(digits);

    engine::Label* text = engine::Label::createWithSystemFont("MMMM", "Arial", 48);
    text->setColor({255, 255, 0});
    text->setPosition(400, 250);
    scene->addChild(text);

    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create("white.png"));
    bar->setType(engine::ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change along x alone, the bar fills from left to
    // right at full height. It is 8 * 12.5 = 100 wide, from 600 to 700, so at 50 percent the
    // filled part ends at 650, between the probes at 620 and 680.
    bar->setMidpoint({0.0f, 0.5f});
    bar->setBarChangeRate({1.0f, 0.0f});
    bar->setPercentage(50);
    bar->setScale(12.5f, 2.5f);
    bar->setPosition(650, 250);
    scene->addChild(bar);

    engine::TMXTiledMap* map = engine::TMXTiledMap::create("tiles.tmx");
    // Tiles become 32 units wide. From the corner at (100, 50) the columns meet at x = 132 and the
    // rows at y = 82, and the four tile probes sit in the middles of the cells.
    map->setScale(2);
    map->setPosition(100, 50);
    scene->addChild(map);
    return scene;
}

struct Probe {
    const char* what;
    float x, y; // design coordinates
    Rgb expected;
};

const Probe kProbes[] = {
    {"background", 20, 20, kGrey},
    {"sprite: top left of the picture at the top left", 80, 420, kRed},
    {"sprite: bottom right", 120, 380, kWhite},
    {"turned a quarter clockwise: red top left is now top right", 270, 420, kRed},
    {"turned: blue bottom left is now top left", 230, 420, kBlue},
    {"turned: green top right is now bottom right", 270, 380, kGreen},
    {"tinted red", 400, 400, kRed},
    {"half opacity over grey", 550, 400, {178, 178, 178}},
    {"additive blue on grey", 700, 400, {100, 100, 200}},
    {"glyph strip: first character '1'", 70, 270, kGreen},
    {"glyph strip: second character '0'", 110, 270, kRed},
    {"bar filled half: left part", 620, 250, kWhite},
    {"bar filled half: right part empty", 680, 250, kGrey},
    {"tile row 0 (top), column 0", 116, 98, kYellow},
    {"tile row 0, column 1", 148, 98, kCyan},
    {"tile row 1, column 0", 116, 66, kCyan},
    {"tile row 1, column 1 is empty", 148, 66, kGrey},
};

// The parameter chooses the backend: true for the offscreen GL renderer, false for the software
// one. The same scene and probes serve both.
class SceneRenderTest : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        writeFixtures(folder);
        engine::resetAll();
        // Set after resetAll and before any scene is built, because buildScene names its files
        // without a folder.
        engine::FileUtils::getInstance()->setAssetRoot(folder.path().string());
    }
    void TearDown() override { engine::resetAll(); }

    TempFolder folder;
};

TEST_P(SceneRenderTest, TheScreenshotShowsEveryKindOfNodeWhereItBelongs) {
    const bool gpu = GetParam();
    auto renderer =
        gpu ? desktop::SdlRenderer::offscreen(800, 480, true) : desktop::SdlRenderer::software(800, 480);
    ASSERT_NE(renderer, nullptr);
    // The offscreen renderer can turn out to be a software one. The other parameter already covers
    // that, so the case is skipped instead of being run twice.
    if (gpu && renderer->isSoftware())
        GTEST_SKIP() << "no offscreen GL renderer here";

    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(buildScene());
    // A step of no time brings the scene up without moving any animation on. It has to come after
    // runWithScene and before the draw list is built.
    director->step(0.0f, false);
    renderer->render(director->buildDrawList());
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(renderer->readPixels(pixels, width, height));
    const std::string png = folder.file("scene.png");
    ASSERT_TRUE(desktop::PngFile::write(png, pixels, width, height));

    // The checks use the picture decoded from the file and not the pixels in memory, so a fault in
    // writing the PNG would show as well.
    std::ifstream file(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    engine::DecodedImage shot;
    ASSERT_TRUE(engine::ImageDecoder::decode(bytes.data(), bytes.size(), png, shot));
    // The lookup below works with a fixed width of 800 and height of 480, so another size would
    // make it read the wrong pixels.
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 480);
    const auto at = [&](float x, float y) {
        // Design y grows upwards while picture rows run down. The point (80, 420) is in row 60, at
        // byte (60 * 800 + 80) * 4 = 192320. Points need x from 0 to below 800 and y above 0: y =
        // 0 would give row 480, one past the last.
        const std::size_t i = (static_cast<std::size_t>(480 - y) * 800 + static_cast<std::size_t>(x)) * 4;
        return Rgb{shot.pixels[i], shot.pixels[i + 1], shot.pixels[i + 2]};
    };
    const int tolerance = gpu ? 4 : 2;
    for (const Probe& p : kProbes) {
        const Rgb got = at(p.x, p.y);
        EXPECT_NEAR(got.r, p.expected.r, tolerance) << p.what << " on " << renderer->backendName();
        EXPECT_NEAR(got.g, p.expected.g, tolerance) << p.what << " on " << renderer->backendName();
        EXPECT_NEAR(got.b, p.expected.b, tolerance) << p.what << " on " << renderer->backendName();
    }
    // The text label: yellow glyph strokes somewhere in its box, nothing yellow beside it.
    const auto yellowIn = [&](float x0, float y0, float x1, float y1) {
        int count = 0;
        for (float y = y0; y < y1; ++y) {
            for (float x = x0; x < x1; ++x) {
                const Rgb c = at(x, y);
                // The limits take in nearly pure yellow. The grey background fails on red, and
                // white fails on blue.
                if (c.r > 200 && c.g > 200 && c.b < 80)
                    ++count;
            }
        }
        return count;
    };
    // Glyph shapes depend on the font found, so pixels are counted instead of probed. The box
    // holds 160 * 50 = 8000 points around the label's middle, and more than 200 of them must be
    // yellow.
    EXPECT_GT(yellowIn(320, 225, 480, 275), 200) << "text label on " << renderer->backendName();
    EXPECT_EQ(yellowIn(320, 300, 480, 340), 0) << "above the text label";
}

INSTANTIATE_TEST_SUITE_P(Backends, SceneRenderTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OffscreenGl" : "Software"; });

} // namespace
