// A scene the size of a busy run: 2 000 nodes, each carrying one running action, stepped
// and drawn once per iteration.
#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/NullRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FixedStep.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kNodes = 2000;
constexpr float kFrame = engine::kFixedStep;

// Ten layers of 200 small boxes, each box sliding back and forth forever.
engine::Scene* buildBusyScene() {
    using namespace engine;
    Scene* scene = Scene::create();
    for (int layerIndex = 0; layerIndex < 10; ++layerIndex) {
        Node* layer = Node::create();
        scene->addChild(layer, layerIndex % 3);
        for (int i = 0; i < kNodes / 10; ++i) {
            LayerColor* box = LayerColor::create(Color4B(200, 100, 50, 255), 8, 8);
            box->setAnchorPoint(Vec2(0.5f, 0.5f));
            box->setIgnoreAnchorPointForPosition(false);
            box->setPosition(static_cast<float>((i * 37) % 800), static_cast<float>((i * 53) % 480));
            box->setRotation(static_cast<float>(i % 90));
            const float dx = 20.0f + static_cast<float>(i % 7);
            box->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.5f, Vec2(dx, 0)), MoveBy::create(0.5f, Vec2(-dx, 0)))));
            layer->addChild(box, i % 5);
        }
    }
    return scene;
}

void runFrames(benchmark::State& state, bool draw) {
    engine::Director* director = engine::Director::getInstance();
    engine::resetAll();
    engine::NullRenderer renderer;
    director->setRenderer(&renderer);
    director->runWithScene(buildBusyScene());
    director->step(kFrame, draw);
    for (auto _ : state) {
        director->step(kFrame, draw);
    }
    state.counters["quads"] = static_cast<double>(renderer.lastQuadCount());
    state.counters["actions"] = static_cast<double>(director->getActionManager().getNumberOfRunningActions());
    engine::resetAll();
}

// One full frame: actions of 2 000 nodes, then the draw list of all of them.
void BM_SceneStepAndDraw(benchmark::State& state) {
    runFrames(state, true);
}
BENCHMARK(BM_SceneStepAndDraw)->Unit(benchmark::kMicrosecond);

// The headless case: game time only, no drawing.
void BM_SceneStepOnly(benchmark::State& state) {
    runFrames(state, false);
}
BENCHMARK(BM_SceneStepOnly)->Unit(benchmark::kMicrosecond);

} // namespace
