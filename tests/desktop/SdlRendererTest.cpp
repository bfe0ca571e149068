// The SDL renderer against hand-made draw lists: orientation, stretching, tint, opacity,
// blending and batching, checked at known pixels on each available backend.

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "platform/desktop/SdlRenderer.h"

namespace {

using engine::BlendMode;
using engine::Color4B;

struct Rgb {
    int r, g, b;
};

// A 4 x 4 picture in quadrants, top row first: red | green over blue | white.
engine::RefPtr<engine::Texture> quadrantTexture() {
    // The four quadrants have different colours, so a picture drawn upside down, mirrored or
    // turned would give a wrong colour at one or more probes.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool top = y < 2;
            const bool left = x < 2;
            const Rgb c =
                top ? (left ? Rgb{255, 0, 0} : Rgb{0, 255, 0}) : (left ? Rgb{0, 0, 255} : Rgb{255, 255, 255});
            pixels.insert(pixels.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
        }
    }
    // The RefPtr takes its hold on the texture before the pool is cleared. The other way round,
    // the pool could release the last reference and leave the caller with a dead object.
    engine::RefPtr<engine::Texture> texture(engine::Texture::createWithPixels(4, 4, pixels, "quadrants"));
    engine::AutoreleasePool::getInstance().clear();
    return texture;
}

engine::RefPtr<engine::Texture> whiteTexture() {
    // 2 x 2 pixels of 4 bytes are 16 bytes, all 255: opaque white, so the colour of a quad comes
    // through the tint unchanged.
    engine::RefPtr<engine::Texture> texture(
        engine::Texture::createWithPixels(2, 2, std::vector<std::uint8_t>(16, 255), "white"));
    engine::AutoreleasePool::getInstance().clear();
    return texture;
}

// Adds a quad without any transform, so x and y are its lower left corner in design coordinates. A
// null texture gives a plain quad in the colour itself.
void addRect(engine::DrawList& list, float x, float y, float w, float h, Color4B color,
             const engine::Texture* texture, BlendMode blend = BlendMode::Normal) {
    list.addRect(engine::AffineTransform::IDENTITY, engine::Rect(x, y, w, h), {}, color, texture, blend);
}

struct Probe {
    const char* what;
    float x, y; // design coordinates
    Rgb expected;
};

class SdlRendererTest : public testing::TestWithParam<bool> {
  protected:
    // Software output at twice the design width, to see the stretch; GL through the
    // offscreen driver at the design size.
    std::unique_ptr<desktop::SdlRenderer> makeRenderer() {
        // At 1600 x 480 a design unit is two pixels wide but one pixel high, so mixing up the two
        // scales would move the quads off their probes.
        return GetParam() ? desktop::SdlRenderer::offscreen(800, 480, true)
                          : desktop::SdlRenderer::software(1600, 480);
    }

    // Reads the output back and compares it at design points. A failed ASSERT leaves this helper
    // alone, so callers use it as their last step.
    void expectPixels(desktop::SdlRenderer& renderer, const std::vector<Probe>& probes, int tolerance) {
        std::vector<std::uint8_t> pixels;
        int width = 0;
        int height = 0;
        ASSERT_TRUE(renderer.readPixels(pixels, width, height));
        for (const Probe& p : probes) {
            // Scales the point to the output and turns y over, as rows run from the top. In the
            // 1600 x 480 output (150, 250) becomes column 300, row 230. Points need y above 0,
            // since y = 0 would land one row past the end.
            const int px = static_cast<int>(p.x * width / 800.0f);
            const int py = static_cast<int>((480.0f - p.y) * height / 480.0f);
            const std::uint8_t* at = &pixels[(static_cast<std::size_t>(py) * width + px) * 4];
            EXPECT_NEAR(at[0], p.expected.r, tolerance) << p.what << " (" << renderer.backendName() << ")";
            EXPECT_NEAR(at[1], p.expected.g, tolerance) << p.what << " (" << renderer.backendName() << ")";
            EXPECT_NEAR(at[2], p.expected.b, tolerance) << p.what << " (" << renderer.backendName() << ")";
        }
    }
};

TEST_P(SdlRendererTest, DrawsQuadsWhereAndHowTheDrawListSays) {
    auto renderer = makeRenderer();
    ASSERT_NE(renderer, nullptr);
    // The offscreen renderer may turn out to be a software one, which the other parameter covers
    // with its own output size.
    if (GetParam() && renderer->isSoftware())
        GTEST_SKIP() << "no offscreen GL renderer here";
    const auto quadrants = quadrantTexture();
    const auto white = whiteTexture();

    engine::DrawList list;
    // Quads are drawn in the order they are added, so the background has to come first for the
    // translucent and additive ones to blend with it.
    addRect(list, 0, 0, 800, 480, {100, 100, 100, 255}, nullptr);
    addRect(list, 100, 100, 200, 200, Color4B::WHITE, quadrants.get());
    // Red at 128/255 over grey 100 gives about 178 in red and 100 * 127/255, about 50, in green
    // and blue.
    addRect(list, 400, 100, 100, 100, {255, 0, 0, 128}, white.get());
    // The source alpha is full, so the whole blue of 100 is added to the grey: (100, 100, 200).
    addRect(list, 550, 100, 100, 100, {0, 0, 100, 255}, white.get(), BlendMode::AddAlpha);
    addRect(list, 700, 400, 50, 50, {0, 200, 0, 255}, nullptr);
    addRect(list, 700, 300, 50, 50, {0, 0, 0, 0}, nullptr);
    renderer->render(list);

    const std::vector<Probe> probes = {
        {"background", 20, 20, {100, 100, 100}},
        {"picture's top left is drawn at the top (y up)", 150, 250, {255, 0, 0}},
        {"picture's top right", 250, 250, {0, 255, 0}},
        {"picture's bottom left", 150, 150, {0, 0, 255}},
        {"picture's bottom right", 250, 150, {255, 255, 255}},
        {"red tint at half opacity over grey", 450, 150, {177, 50, 50}},
        {"additive blue over grey", 600, 150, {100, 100, 200}},
        {"solid colour near the top right", 725, 425, {0, 200, 0}},
        {"a fully transparent quad leaves the background", 725, 325, {100, 100, 100}},
    };
    // The tolerance leaves room for rounding in the blending, with more of it for GL than for the
    // software backend.
    expectPixels(*renderer, probes, GetParam() ? 3 : 1);
}

TEST_P(SdlRendererTest, BatchesNeighboursThatShareTextureAndBlend) {
    auto renderer = makeRenderer();
    ASSERT_NE(renderer, nullptr);
    const auto a = whiteTexture();
    const auto b = quadrantTexture();
    struct Case {
        // The pointers do not own the textures; a and b above keep them alive for the whole loop.
        std::vector<std::pair<const engine::Texture*, BlendMode>> quads;
        int batches;
    };
    // A batch ends where the texture or the blend mode differs from the quad before. White,
    // quadrants, white gives 3, because quads are not reordered to bring equal ones together. A
    // change of blend alone starts a new batch, and quads without a texture share one.
    const Case cases[] = {
        {{}, 0},
        {{{a.get(), BlendMode::Normal}, {a.get(), BlendMode::Normal}, {a.get(), BlendMode::Normal}}, 1},
        {{{a.get(), BlendMode::Normal}, {b.get(), BlendMode::Normal}, {a.get(), BlendMode::Normal}}, 3},
        {{{a.get(), BlendMode::Normal}, {a.get(), BlendMode::AddOne}, {a.get(), BlendMode::AddOne}}, 2},
        {{{nullptr, BlendMode::Normal}, {nullptr, BlendMode::Normal}, {a.get(), BlendMode::Normal}}, 2},
    };
    for (const Case& c : cases) {
        engine::DrawList list;
        for (const auto& [texture, blend] : c.quads)
            addRect(list, 10, 10, 10, 10, Color4B::WHITE, texture, blend);
        // The same renderer serves all rows, so the count must start again with each render: the
        // row after the single batch expects 3, not 4.
        renderer->render(list);
        EXPECT_EQ(renderer->lastBatchCount(), c.batches);
    }
}

TEST_P(SdlRendererTest, ChangedPixelsAreUploadedAgain) {
    auto renderer = makeRenderer();
    ASSERT_NE(renderer, nullptr);
    if (GetParam() && renderer->isSoftware())
        GTEST_SKIP() << "no offscreen GL renderer here";
    auto texture = whiteTexture();
    engine::DrawList list;
    addRect(list, 0, 0, 800, 480, Color4B::WHITE, texture.get());
    // This first render makes the renderer take in the white pixels. Without it the second render
    // would be the first use of the texture, and a stale copy could not show.
    renderer->render(list);
    std::vector<std::uint8_t> red;
    for (int i = 0; i < 4; ++i)
        red.insert(red.end(), {255, 0, 0, 255});
    // The texture object and its size stay the same and only the contents change, so the renderer
    // cannot tell from the pointer in the list. If it kept its earlier copy, the middle of the
    // picture would still be white.
    ASSERT_TRUE(texture->setPixels(2, 2, red));
    renderer->render(list);
    expectPixels(*renderer, {{"relabelled texture", 400, 240, {255, 0, 0}}}, 2);
}

// Runs each test above once per backend and puts a readable name in the test's name instead of a
// number.
INSTANTIATE_TEST_SUITE_P(Backends, SdlRendererTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OffscreenGl" : "Software"; });

} // namespace
