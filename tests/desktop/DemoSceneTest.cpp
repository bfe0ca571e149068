// The runner's attract-mode scene on the generated assets and on none at all: the hero stays
// on the street or in the air, coins and energy add up, the machine visits and fires, a tap
// jumps, the screenshot shows the hero's own picture, and a torn-down scene leaves nothing alive.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "TempFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FixedStep.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/DemoScene.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/demo/DemoHero.h"
#include "platform/desktop/demo/DemoHud.h"
#include "platform/desktop/demo/DemoTrack.h"

namespace {

constexpr float kStep = engine::kFixedStep;

class DemoSceneTest : public testing::Test {
  protected:
    void SetUp() override { useAssets(RUNNER_ASSET_DIR); }
    void TearDown() override { engine::resetAll(); }

    void useAssets(const std::string& root) {
        engine::resetAll();
        engine::FileUtils::getInstance()->setAssetRoot(root);
    }
    // A fresh demo running in the director, from a fixed seed.
    desktop::DemoScene* start() {
        engine::Director::getInstance()->reset();
        engine::seedRandom(1);
        engine::Scene* scene = desktop::DemoScene::createScene("");
        EXPECT_NE(scene, nullptr);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->step(0.0f, false);
        return static_cast<desktop::DemoScene*>(scene->getChildren().front());
    }
    static void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->step(kStep, false);
    }
};

// What ten seconds of the demo must show, whatever the asset tree holds.
struct RunCase {
    const char* what;
    bool withAssets;
    int minimumPieces; // street pieces laid, the opening two included
    bool bossAttacks;  // the machine needs its armature file to play anything
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.what;
}

class DemoSceneRunTest : public DemoSceneTest, public testing::WithParamInterface<RunCase> {};

TEST_P(DemoSceneRunTest, TenSecondsRunOnTheStreetAndLeaveNothingBehind) {
    const RunCase& c = GetParam();
    TempFolder empty;
    if (!c.withAssets)
        useAssets(empty.path().string());
    // A first scene fills the caches; what it leaves there is not the scene's to free.
    start();
    steps(5);
    engine::Director::getInstance()->reset();
    const long baseline = engine::Ref::liveObjectCount();

    desktop::DemoScene* demo = start();
    float lowestFeet = 1e9f;
    for (int frame = 0; frame < 600; ++frame) {
        steps(1);
        const desktop::demo::DemoHero* hero = demo->hero();
        const float feet = hero->getPositionY();
        lowestFeet = std::fmin(lowestFeet, feet);
        if (!hero->isJumping()) {
            const std::optional<float> road = demo->track()->roadTopAt(desktop::DemoScene::kHeroX);
            ASSERT_TRUE(road.has_value()) << c.what << ": standing over a gap at frame " << frame;
            ASSERT_NEAR(feet, *road, 1.0f) << c.what << ": feet off the road top at frame " << frame;
        }
        ASSERT_FLOAT_EQ(hero->getPositionX(), desktop::DemoScene::kHeroX) << c.what;
    }
    EXPECT_GE(lowestFeet, desktop::demo::DemoTrack::kFallbackRoadTop - 1.0f)
        << c.what << ": sank into the street";
    EXPECT_GE(demo->hero()->jumpCount(), 3) << c.what;
    EXPECT_GT(demo->hud()->gold(), 0) << c.what;
    EXPECT_GT(demo->hud()->energy(), 0.0f) << c.what;
    EXPECT_GE(demo->track()->piecesLaid(), c.minimumPieces) << c.what;
    if (c.bossAttacks) {
        EXPECT_GE(demo->bossAttacks(), 1) << c.what;
        EXPECT_EQ(demo->boss()->getAnimation()->getCurrentMovementID(), "BOSS_1")
            << c.what << ": back to walking";
    }

    engine::Director::getInstance()->reset();
    EXPECT_EQ(engine::Ref::liveObjectCount(), baseline) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Assets, DemoSceneRunTest,
                         testing::Values(RunCase{"generated assets", true, 4, true},
                                         RunCase{"no assets at all", false, 4, false}),
                         [](const auto& info) { return info.param.withAssets ? "Generated" : "Missing"; });

TEST_F(DemoSceneTest, WithGeneratedAssetsCoinsPayMoreThanDistance) {
    desktop::DemoScene* demo = start();
    steps(600);
    // Distance alone pays two a second: twenty in ten seconds.
    EXPECT_GT(demo->hud()->gold(), 20 + 10 * 5);
}

TEST_F(DemoSceneTest, ATapOnARunningHeroJumpsAtOnce) {
    // A run without taps finds two frames in a row with the hero on the ground; the same run
    // tapped at the first of them must be in the air at the second.
    desktop::DemoScene* demo = start();
    int tapFrame = -1;
    bool groundedBefore = false;
    for (int frame = 0; frame < 600 && tapFrame < 0; ++frame) {
        steps(1);
        const bool grounded = !demo->hero()->isJumping();
        if (grounded && groundedBefore)
            tapFrame = frame;
        groundedBefore = grounded;
    }
    ASSERT_GE(tapFrame, 0);

    demo = start();
    steps(tapFrame);
    ASSERT_FALSE(demo->hero()->isJumping());
    const int jumps = demo->hero()->jumpCount();
    engine::Director::getInstance()->getEventDispatcher().touchesBegan({{1, {738, 62}}});
    steps(1);
    engine::Director::getInstance()->getEventDispatcher().touchesEnded({{1, {738, 62}}});
    EXPECT_TRUE(demo->hero()->isJumping());
    EXPECT_EQ(demo->hero()->jumpCount(), jumps + 1);
}

TEST_F(DemoSceneTest, TheScreenshotShowsTheHerosOwnPictureWhereHeRuns) {
    auto renderer = desktop::SdlRenderer::software(800, 480);
    ASSERT_NE(renderer, nullptr);
    desktop::DemoScene* demo = start();
    steps(120);
    engine::Sprite* body = demo->hero()->body();
    EXPECT_FALSE(engine::TextureCache::getInstance()->isPlaceholder(body->getTexture()));

    const auto shoot = [&] {
        renderer->render(engine::Director::getInstance()->buildDrawList());
        std::vector<std::uint8_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(renderer->readPixels(pixels, width, height));
        EXPECT_EQ(width, 800);
        EXPECT_EQ(height, 480);
        return pixels;
    };
    const std::vector<std::uint8_t> withHero = shoot();
    demo->hero()->setVisible(false);
    const std::vector<std::uint8_t> withoutHero = shoot();
    ASSERT_EQ(withHero.size(), withoutHero.size());

    const engine::Rect box = demo->hero()->bodyBox();
    int changed = 0, magenta = 0, inside = 0;
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            if (x < 0 || x >= 800 || y < 0 || y >= 480)
                continue;
            ++inside;
            const std::size_t i = (static_cast<std::size_t>(479 - y) * 800 + static_cast<std::size_t>(x)) * 4;
            if (withHero[i] != withoutHero[i] || withHero[i + 1] != withoutHero[i + 1] ||
                withHero[i + 2] != withoutHero[i + 2])
                ++changed;
            if (withHero[i] > 240 && withHero[i + 1] < 16 && withHero[i + 2] > 240)
                ++magenta;
        }
    }
    ASSERT_GT(inside, 0);
    // The figure fills a good part of its frame but not all of it (a box would fill it all).
    EXPECT_GT(changed, inside / 4);
    EXPECT_LT(changed, inside);
    EXPECT_EQ(magenta, 0);
}

} // namespace
