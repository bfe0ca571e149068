// A classic run played by the built-in player, headless, the way `runner --headless --run classic
// --autoplay` plays it: one minute of play per iteration, timed in CPU time. Reported as game
// frames per second (items_per_second), the process's peak memory, and how many plans the player
// made. The same run drawn every frame by SDL's software renderer gives the milliseconds a frame.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "engine/assets/FileUtils.h"
#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/host/Clock.h"
#include "engine/host/HostBridge.h"
#include "engine/host/Services.h"
#include "engine/render/NullRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FixedStep.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemoryStore.h"
#include "game/app/AppDelegate.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/run/autoplay/AutoPlayer.h"
#include "platform/desktop/SdlRenderer.h"

namespace {

constexpr int kMinuteOfPlay = 60 * 60;
constexpr int kDrawnFrames = 10 * 60;
constexpr int kFramesToStart = 60; // loading, the set-up and the start of the run

long peakMemoryKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

game::AutoPlayer* findPlayer(engine::Node* node) {
    if (auto* player = dynamic_cast<game::AutoPlayer*>(node)) {
        return player;
    }
    for (engine::Node* child : node->getChildren()) {
        if (game::AutoPlayer* found = findPlayer(child)) {
            return found;
        }
    }
    return nullptr;
}

// The game booted straight into a classic run with the player on: memory store, no sound, a
// fixed date and seed, as in the headless host.
class ClassicRun {
  public:
    explicit ClassicRun(engine::Renderer* renderer) {
        engine::resetAll();
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        engine::FileUtils::getInstance()->setAssetRoot(RUNNER_ASSET_DIR);
        engine::Services::setStore(&_store);
        engine::Services::setAudio(&_audio);
        engine::Services::setHostBridge(&_bridge);
        engine::Services::setClock(&_clock);
        engine::Services::setAutoplay(true);
        engine::seedRandom(1);
        engine::Director::getInstance()->setRenderer(renderer);
        game::AppManager::reload();
        _app.applicationDidFinishLaunching();
        step(kFramesToStart, false);
    }
    ~ClassicRun() {
        engine::resetAll();
        game::AppManager::reload();
    }
    ClassicRun(const ClassicRun&) = delete;
    ClassicRun& operator=(const ClassicRun&) = delete;

    void step(int frames, bool draw) {
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance()->step(engine::kFixedStep, draw);
        }
    }

    const game::GameLayer* run() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene == nullptr ? nullptr : findRun(scene);
    }
    long plansMade() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        const game::AutoPlayer* player = scene == nullptr ? nullptr : findPlayer(scene);
        return player == nullptr ? 0 : player->plansMade();
    }

  private:
    static const game::GameLayer* findRun(engine::Node* node) {
        if (auto* run = dynamic_cast<const game::GameLayer*>(node)) {
            return run;
        }
        for (engine::Node* child : node->getChildren()) {
            if (const game::GameLayer* found = findRun(child)) {
                return found;
            }
        }
        return nullptr;
    }

    engine::MemoryStore _store;
    engine::NullAudio _audio;
    engine::NullHostBridge _bridge;
    engine::FixedClock _clock{engine::LocalDate{2026, 3, 14}};
    game::AppDelegate _app{game::RunStart{game::GameLayer::kClassic, 1}};
};

void reportRun(benchmark::State& state, const ClassicRun& game, long frames, long plans) {
    state.SetItemsProcessed(frames);
    state.counters["peak_MB"] = static_cast<double>(peakMemoryKilobytes()) / 1024.0;
    state.counters["plans_per_frame"] = static_cast<double>(plans) / static_cast<double>(frames);
    if (const game::GameLayer* run = game.run()) {
        state.counters["metres"] = run->_runMi;
        state.counters["over"] = run->_runOver ? 1 : 0;
    }
}

// One minute of a classic run, stepped as the headless host steps it (no drawing), or with each
// frame's draw list built and handed to the null renderer.
void BM_ClassicRunAutoplay(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    engine::NullRenderer renderer;
    long frames = 0;
    long plans = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<ClassicRun>(&renderer);
        const long plansBefore = game->plansMade();
        state.ResumeTiming();
        game->step(kMinuteOfPlay, draw);
        state.PauseTiming();
        frames += kMinuteOfPlay;
        plans += game->plansMade() - plansBefore;
        reportRun(state, *game, frames, plans);
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClassicRunAutoplay)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The same run drawn by SDL's software renderer into an 800 x 480 picture: one frame an
// iteration, so the time column is the milliseconds a frame takes.
void BM_ClassicRunAutoplaySoftware(benchmark::State& state) {
    std::unique_ptr<desktop::SdlRenderer> renderer = desktop::SdlRenderer::software(800, 480);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    ClassicRun game(renderer.get());
    const long plansBefore = game.plansMade();
    long frames = 0;
    for (auto _ : state) {
        game.step(1, true);
        ++frames;
    }
    reportRun(state, game, frames, game.plansMade() - plansBefore);
}
BENCHMARK(BM_ClassicRunAutoplaySoftware)->Unit(benchmark::kMillisecond)->Iterations(kDrawnFrames);

} // namespace
