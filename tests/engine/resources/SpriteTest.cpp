/*
 * Checks how sprites get their picture, what quad they draw and how an animation swaps their
 * frames. The fixture fills the caches before each test with a barrel picture and a sheet cut into
 * three named frames, and the tests then create sprites from files, textures or those names.
 * Geometry is read from the quad of a direct visit without the scene, while the animation test
 * puts its sprite in the running scene, because its action advances with the director's steps.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "engine/action/Animate.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using resourcetest::LogLines;
using resourcetest::ResourceTest;

namespace {

class Sprites : public ResourceTest {
  protected:
    void SetUp() override {
        // The base must run first: it empties the caches and sets the asset root that the files
        // below are written to.
        ResourceTest::SetUp();
        writeSolidPng("map/barrel.png", 40, 20);
        writeSolidPng("hero/sheet.png", 100, 50);
        Texture* sheet = TextureCache::getInstance()->addImage("hero/sheet.png");
        // The frames run_0, run_1 and run_2 start at x 0, 30 and 60 and are 30 wide, so the x
        // origin alone tells which one is shown. The last 10 columns of the sheet belong to no
        // frame.
        for (int i = 0; i < 3; ++i) {
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::createWithTexture(sheet, Rect(i * 30.0f, 0, 30, 50)),
                "run_" + std::to_string(i) + ".png");
        }
    }
    // The only quad the sprite draws, placed with its lower-left corner at the origin.
    Quad drawAlone(Sprite* sprite) {
        // The sprite keeps this anchor and position afterwards. With both at zero and an identity
        // transform, the quad's corners are plain offsets inside the content box.
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(Vec2::ZERO);
        DrawList list;
        sprite->visit(list, AffineTransform::IDENTITY);
        EXPECT_EQ(list.size(), 1u);
        // The size check above does not stop the test, so an empty list yields a blank quad here
        // instead of an access past the end.
        return list.empty() ? Quad{} : list.quads()[0];
    }
};

TEST_F(Sprites, ComeFromFilesFramesAndTextureRectangles) {
    Texture* sheet = TextureCache::getInstance()->getTextureForKey("hero/sheet.png");
    struct Case {
        const char* what;
        Sprite* sprite;
        Size size;
        Rect rect;
    } const cases[] = {
        {"file", Sprite::create("map/barrel.png"), Size(40, 20), Rect(0, 0, 40, 20)},
        {"file rect", Sprite::create("map/barrel.png", Rect(10, 5, 8, 6)), Size(8, 6), Rect(10, 5, 8, 6)},
        {"frame name", Sprite::createWithSpriteFrameName("run_1.png"), Size(30, 50), Rect(30, 0, 30, 50)},
        {"texture rect", Sprite::createWithTexture(sheet, Rect(60, 10, 20, 20)), Size(20, 20),
         Rect(60, 10, 20, 20)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.what;
        EXPECT_EQ(c.sprite->getContentSize(), c.size) << c.what;
        // A sprite cut from a larger picture reports its rectangle in the picture's pixels, while
        // its content size is that of the rectangle alone.
        EXPECT_EQ(c.sprite->getTextureRect(), c.rect) << c.what;
        EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2(0.5f, 0.5f)) << c.what;
    }
}

TEST_F(Sprites, AMissingPictureOrFrameStillGivesAMagentaSprite) {
    LogLines log;
    for (Sprite* sprite : {Sprite::create("map/none.png"), Sprite::createWithSpriteFrameName("none.png")}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(),
                  Size(TextureCache::kPlaceholderSide, TextureCache::kPlaceholderSide));
        EXPECT_TRUE(TextureCache::getInstance()->isPlaceholder(sprite->getTexture()));
    }
    EXPECT_EQ(log.countContaining({"map/none.png"}), 1);
    // The name none.png is also part of map/none.png, so the second piece is what separates the
    // frame's line from the file's. The total of 2 then shows that each failure logs once.
    EXPECT_EQ(log.countContaining({"none.png", "sprite frame"}), 1);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(Sprites, DrawTheirRegionWithFlipsTintAndBlend) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("run_1.png");
    Quad quad = drawAlone(sprite);
    // Bottom-left shows the region's bottom-left: u of x 30 in a 100-wide sheet, v at the bottom row.
    EXPECT_FLOAT_EQ(quad.v[Quad::BottomLeft].u, 0.3f);
    // v grows downwards while y grows upwards. The frame is as high as the 50-high sheet, so its
    // bottom edge is 50 / 50 = 1 and its top edge 0.
    EXPECT_FLOAT_EQ(quad.v[Quad::BottomLeft].v, 1.0f);
    EXPECT_FLOAT_EQ(quad.v[Quad::TopRight].u, 0.6f);
    EXPECT_FLOAT_EQ(quad.v[Quad::TopRight].v, 0.0f);
    EXPECT_FLOAT_EQ(quad.v[Quad::TopRight].x, 30.0f);
    EXPECT_FLOAT_EQ(quad.v[Quad::TopRight].y, 50.0f);
    EXPECT_EQ(quad.blend, BlendMode::Normal);

    // Flipping swaps only the u values, 0.3 and 0.6, between left and right; the corners stay
    // where they were.
    sprite->setFlippedX(true);
    sprite->setColor(Color3B{100, 100, 100});
    sprite->setOpacity(128);
    sprite->setBlendFunc(BlendFunc{blend::SRC_ALPHA, blend::ONE});
    quad = drawAlone(sprite);
    EXPECT_FLOAT_EQ(quad.v[Quad::BottomLeft].u, 0.6f);
    EXPECT_FLOAT_EQ(quad.v[Quad::BottomRight].u, 0.3f);
    EXPECT_FLOAT_EQ(quad.v[Quad::BottomLeft].x, 0.0f) << "the flip stays inside the content";
    // Opacity ends up in the alpha of the quad's colour, and the tint stays 100 instead of being
    // multiplied by it.
    EXPECT_EQ(quad.color, Color4B(100, 100, 100, 128));
    EXPECT_EQ(quad.blend, BlendMode::AddAlpha);
}

TEST_F(Sprites, TrimmedFramesSitAtTheirOffsetInTheUntrimmedBox) {
    Texture* sheet = TextureCache::getInstance()->getTextureForKey("hero/sheet.png");
    // A 10 x 10 region of a 30 x 30 picture, moved 4 right and 2 down from the centre.
    Sprite* sprite = Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(sheet, Rect(0, 0, 10, 10), false, Vec2(4, -2), Size(30, 30)));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    const Quad quad = drawAlone(sprite);
    // Centring leaves (30 - 10) / 2 = 10 on each side, and the offset is added to that: 10 + 4 =
    // 14 across and 10 - 2 = 8 up.
    EXPECT_FLOAT_EQ(quad.v[Quad::BottomLeft].x, 14.0f);
    EXPECT_FLOAT_EQ(quad.v[Quad::BottomLeft].y, 8.0f);
}

TEST_F(Sprites, ChangingTheFrameChangesSizeAndRegion) {
    Sprite* sprite = Sprite::create("map/barrel.png");
    // The size follows the new frame, from 40 x 20 to 30 x 50, so the old picture's size does not
    // stick.
    sprite->setSpriteFrame("run_2.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 50));
    EXPECT_EQ(sprite->getTextureRect(), Rect(60, 0, 30, 50));
    LogLines log;
    sprite->setSpriteFrame("no_such.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(60, 0, 30, 50)) << "an unknown name keeps the frame";
}

TEST_F(Sprites, AnimateShowsFramesInTurnLoopsAndRestoresTheOriginal) {
    Sprite* sprite = Sprite::create("map/barrel.png");
    scene->addChild(sprite);
    Animation* animation = Animation::create();
    for (int i = 0; i < 3; ++i)
        animation->addSpriteFrameWithName("run_" + std::to_string(i) + ".png");
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(2);
    animation->setRestoreOriginalFrame(true);
    // Three frames of 0.1 s played twice give 3 * 0.1 * 2 = 0.6 s.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    sprite->runAction(Animate::create(animation));

    // Sample the region shown in the middle of each 0.1 s slot.
    std::vector<float> shownX;
    // Starting half a slot in puts the samples at 0.05, 0.15 and so on up to 0.55 s, away from the
    // frame changes, where rounding could decide which frame shows.
    stepFrames(3); // 0.05 s
    for (int slot = 0; slot < 6; ++slot) {
        shownX.push_back(sprite->getTextureRect().origin.x);
        stepFrames(6);
    }
    EXPECT_EQ(shownX, (std::vector<float>{0, 30, 60, 0, 30, 60}));
    // The loop has already run 3 + 36 = 39 steps, or 0.65 s. Six more bring it to 0.75 s, well
    // past the end of the action.
    stepFrames(6);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 20)) << "the barrel is back";
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
}

} // namespace
