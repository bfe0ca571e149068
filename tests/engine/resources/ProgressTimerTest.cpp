/*
 * Checks that a bar-shaped ProgressTimer draws just the share of its picture that its percentage
 * calls for, and that ProgressFromTo moves that percentage over time. Drawing is tested without a
 * scene, by visiting the timer and comparing its one quad's corners and texture coordinates with a
 * table. The action needs the scene and stepped frames.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using resourcetest::ResourceTest;

namespace {

class ProgressBars : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        writeSolidPng("ui/bar.png", 200, 20);
    }
    ProgressTimer* bar(const Vec2& midpoint, const Vec2& rate, float percentage) {
        ProgressTimer* timer = ProgressTimer::create(Sprite::create("ui/bar.png"));
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(rate);
        timer->setPercentage(percentage);
        // With the anchor at zero the content's lower left corner is the origin, so quad corners
        // can be compared directly with content coordinates.
        timer->setAnchorPoint(Vec2::ZERO);
        return timer;
    }
    static std::vector<Quad> quadsOf(Node* node) {
        DrawList list;
        node->visit(list, AffineTransform::IDENTITY);
        return {list.quads().begin(), list.quads().end()};
    }
};

TEST_F(ProgressBars, DrawTheCroppedShareOfThePicture) {
    // The midpoint is the spot the bar grows from and the rate picks the axis that shrinks. 37% of
    // 200 is 74, so from the right the bar starts at 200 - 74 = 126, which is u = 126 / 200 =
    // 0.63.
    struct Case {
        const char* what;
        Vec2 midpoint, rate;
        float percentage;
        Rect local; // in the 200 x 20 content
        // v runs downwards, 0 at the picture's top edge and 1 at its bottom, so the lower half
        // spans 0.5 to 1.
        float u0, u1, vTop, vBottom;
    } const cases[] = {
        {"37% from the left", {0, 0.5f}, {1, 0}, 37, Rect(0, 0, 74, 20), 0, 0.37f, 0, 1},
        {"37% from the right", {1, 0.5f}, {1, 0}, 37, Rect(126, 0, 74, 20), 0.63f, 1, 0, 1},
        {"half from the middle", {0.5f, 0.5f}, {1, 0}, 50, Rect(50, 0, 100, 20), 0.25f, 0.75f, 0, 1},
        {"half from the bottom", {0.5f, 0}, {0, 1}, 50, Rect(0, 0, 200, 10), 0, 1, 0.5f, 1},
        {"full", {0, 0}, {1, 0}, 100, Rect(0, 0, 200, 20), 0, 1, 0, 1},
        {"clamped above", {0, 0}, {1, 0}, 250, Rect(0, 0, 200, 20), 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        const std::vector<Quad> quads = quadsOf(bar(c.midpoint, c.rate, c.percentage));
        ASSERT_EQ(quads.size(), 1u) << c.what;
        const Quad& q = quads[0];
        EXPECT_NEAR(q.v[Quad::BottomLeft].x, c.local.getMinX(), 1e-3) << c.what;
        EXPECT_NEAR(q.v[Quad::BottomLeft].y, c.local.getMinY(), 1e-3) << c.what;
        EXPECT_NEAR(q.v[Quad::TopRight].x, c.local.getMaxX(), 1e-3) << c.what;
        EXPECT_NEAR(q.v[Quad::TopRight].y, c.local.getMaxY(), 1e-3) << c.what;
        EXPECT_NEAR(q.v[Quad::BottomLeft].u, c.u0, 1e-5) << c.what;
        EXPECT_NEAR(q.v[Quad::TopRight].u, c.u1, 1e-5) << c.what;
        EXPECT_NEAR(q.v[Quad::TopRight].v, c.vTop, 1e-5) << c.what;
        EXPECT_NEAR(q.v[Quad::BottomLeft].v, c.vBottom, 1e-5) << c.what;
    }
    // Zero percent must give no quad at all, not one of zero width.
    EXPECT_TRUE(quadsOf(bar({0, 0}, {1, 0}, 0)).empty()) << "an empty bar draws nothing";
}

TEST_F(ProgressBars, TheProgressActionDrivesThePercentage) {
    ProgressTimer* timer = bar({0, 0}, {1, 0}, 0);
    scene->addChild(timer);
    timer->runAction(ProgressFromTo::create(1.0f, 0, 100));
    stepFrames(30);
    // 30 frames are half of the 1 s action. One frame moves the bar by about 1.7, so the tolerance
    // allows for one frame more or less.
    EXPECT_NEAR(timer->getPercentage(), 50.0f, 2.0f);
    // 70 frames in all run past the action's end; the value must stop at exactly 100.
    stepFrames(40);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100.0f);
}

} // namespace
