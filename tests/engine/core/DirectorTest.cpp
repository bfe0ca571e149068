/*
 * Checks scene changes, director defaults and teardown on a fixture that already runs an empty
 * scene, then blend modes and textures on their own. A scene passed to replaceScene takes over at
 * the next step, so these tests make the request, step, and then look. The live-object count shows
 * whether a replaced scene took its nodes, actions, timers and listeners with it.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "LogCapture.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::kFrame;

namespace {

using Directing = CoreTest;

TEST_F(Directing, ReplacingTheSceneCleansUpTheOldOneAtTheNextStep) {
    NullRenderer renderer;
    director->setRenderer(&renderer);
    scene->addChild(LayerColor::create(Color4B::BLACK));
    // This action never ends by itself, so it is still running when the old scene has to be torn
    // down.
    scene->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0))));
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(Color4B::WHITE));
    next->addChild(LayerColor::create(Color4B::WHITE));
    director->replaceScene(next);
    EXPECT_EQ(director->getRunningScene(), scene);
    // Called without a second argument, step also draws, unlike the fixture's stepFrames. The
    // renderer's count below depends on that.
    director->step(kFrame);
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    // The new scene has two layers and the old one has one, so 2 shows that the old scene added
    // nothing to this frame.
    EXPECT_EQ(renderer.lastQuadCount(), 2u);
    EXPECT_EQ(director->getDrawList().size(), 2u);
}

TEST_F(Directing, ASecondFirstSceneIsRefused) {
    enginetest::LogCapture captured;
    // The fixture has already started a scene, so this call and the null one below must leave it
    // in place.
    director->runWithScene(Scene::create());
    director->runWithScene(nullptr);
    director->replaceScene(scene);
    stepFrames(1);
    EXPECT_TRUE(scene->isRunning()) << "replacing a scene by itself changes nothing";
    EXPECT_EQ(director->getRunningScene(), scene);
}

TEST_F(Directing, ResetRestoresTheDefaults) {
    // These calls move the settings away from their defaults first, otherwise the checks after
    // reset() would prove nothing.
    director->setTimeScale(2);
    director->pause();
    director->end();
    director->setAnimationInterval(1.0f / 30);
    director->setDisplayStats(true);
    director->getView().setFrameSize(1000, 1000);
    scene->addChild(Node::create());
    // No step follows, so this touch is still queued when reset() has to discard it.
    director->getEventDispatcher().touchesBegan({{1, Vec2(1, 1)}});
    director->reset();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getTimeScale(), 1.0f);
    EXPECT_FALSE(director->isPaused() || director->isEnded() || director->isDisplayStats());
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60);
    EXPECT_EQ(director->getView().getFrameSize(), Size(800, 480));
    EXPECT_EQ(director->getEventDispatcher().queuedCount(), 0u);
    director->runWithScene(Scene::create()); // the fixture expects a scene to tear down
}

TEST_F(Directing, TearingDownABusySceneLeavesNothingAlive) {
    // The fixture's empty scene is part of this count. One empty scene also remains at the end, so
    // the two numbers must match.
    const long before = Ref::liveObjectCount();
    Scene* busy = Scene::create();
    for (int i = 0; i < 50; ++i) {
        Node* n = LayerColor::create(Color4B::WHITE, 5, 5);
        // An endless action, a timer and a listener all refer to the node from outside the child
        // list. Any of them could keep it alive if teardown missed it.
        n->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0))));
        n->schedule([](float) {}, 0.1f, "tick");
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, n);
        busy->addChild(n);
    }
    director->replaceScene(busy);
    // The first of these steps brings the busy scene in, and the rest run its actions and timers.
    stepFrames(10);
    director->replaceScene(Scene::create());
    stepFrames(1);
    // The fixture's scene and the busy one are gone; only the last empty scene is left.
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(Rendering, BlendFactorsMapToTheThreeModes) {
    struct Case {
        std::uint32_t src, dst;
        BlendMode mode;
    };
    const Case cases[] = {
        {blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA, BlendMode::Normal},
        {blend::ONE, blend::ONE_MINUS_SRC_ALPHA, BlendMode::Normal},
        {blend::ONE, blend::ONE, BlendMode::AddOne},
        {blend::SRC_ALPHA, blend::ONE, BlendMode::AddAlpha},
        {blend::DST_COLOR, blend::ZERO, BlendMode::Normal},
    };
    // With ONE as destination the source factor picks between the two additive modes. A pair with
    // no mode of its own, such as DST_COLOR with ZERO, falls back to Normal.
    for (const Case& c : cases)
        EXPECT_EQ(blendModeFor(BlendFunc{c.src, c.dst}), c.mode);
}

TEST(Rendering, TexturesCheckTheirPixelCountAndCountVersions) {
    enginetest::LogCapture captured;
    const long before = Ref::liveObjectCount();
    // A 2 x 2 picture at four bytes a pixel needs 16 bytes, so 15 are refused.
    EXPECT_EQ(Texture::createWithPixels(2, 2, std::vector<std::uint8_t>(15), "bad.png"), nullptr);
    // Zero bytes would match zero pixels, so the empty size itself must be the reason for refusal.
    EXPECT_EQ(Texture::createWithPixels(0, 2, {}, "empty.png"), nullptr);
    Texture* t = Texture::createWithPixels(1, 1, {1, 2, 3, 4}, "ok.png");
    Texture* u = Texture::createWithPixels(1, 1, {1, 2, 3, 4}, "ok2.png");
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->getId(), u->getId());
    // Two pixels need 8 bytes. The refused call must leave the version at 0, and only the accepted
    // one below raises it to 1.
    EXPECT_FALSE(t->setPixels(2, 1, {1, 2, 3, 4}));
    EXPECT_EQ(t->getVersion(), 0u);
    EXPECT_TRUE(t->setPixels(2, 1, std::vector<std::uint8_t>(8, 9)));
    EXPECT_EQ(t->getVersion(), 1u);
    EXPECT_EQ(t->getWidth(), 2);
    // Two failed creations and one failed setPixels give three lines.
    EXPECT_EQ(captured.lines.size(), 3u);
    EXPECT_NE(captured.lines[0].find("bad.png"), std::string::npos) << "the line names the file";
    // The two good textures belong to the pool, so they are freed here and must not be used
    // afterwards.
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

} // namespace
