#pragma once
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

namespace enginetest {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh director running an empty scene; proves at teardown that nothing was left alive.
class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        director->reset();
        engine::seedRandom(1);
        _baseline = engine::Ref::liveObjectCount();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }

    void TearDown() override {
        director->reset();
        EXPECT_EQ(engine::Ref::liveObjectCount(), _baseline) << "objects outlived the scene";
    }

    // Steps whole frames at a fixed dt without drawing.
    void stepFrames(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i)
            director->step(dt, false);
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;

  private:
    long _baseline = 0;
};

} // namespace enginetest
