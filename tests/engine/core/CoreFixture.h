#pragma once
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FixedStep.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/Scene.h"

namespace enginetest {

constexpr float kFrame = engine::kFixedStep;

// A fresh director running an empty scene; proves at teardown that nothing was left alive.
class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::resetAll();
        director = engine::Director::getInstance();
        _baseline = engine::Ref::liveObjectCount();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }

    void TearDown() override {
        engine::resetAll();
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
