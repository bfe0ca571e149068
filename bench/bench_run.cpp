// A classic run played by the built-in player, headless: frames of simulated play per second
// of CPU time on the null renderer, the process's peak memory, and the same run drawn by SDL's
// software renderer.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "engine/assets/FileUtils.h"
#include "engine/audio/NullAudio.h"
#include "engine/base/Random.h"
#include "engine/host/Services.h"
#include "engine/render/NullRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FixedStep.h"
#include "engine/runtime/ResetAll.h"
#include "engine/store/MemoryStore.h"
#include "game/app/AppDelegate.h"
#include "game/core/AppManager.h"
#include "platform/desktop/SdlRenderer.h"

namespace {

// One minute of play at 60 frames a second.
constexpr int kMinuteOfFrames = 60 * 60;

double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The game launched straight into a classic run with the built-in player on.
class PlayedRun {
  public:
    explicit PlayedRun(engine::Renderer* renderer) {
        engine::resetAll();
        engine::FileUtils::getInstance()->setAssetRoot(RUNNER_ASSET_DIR);
        engine::Services::setStore(&_store);
        engine::Services::setAudio(&_audio);
        engine::Services::setAutoplay(true);
        engine::seedRandom(1);
        game::AppManager::reload();
        engine::Director::getInstance()->setRenderer(renderer);
        _app.applicationDidFinishLaunching();
    }
    ~PlayedRun() {
        engine::resetAll();
        game::AppManager::reload();
        engine::Services::reset();
    }
    PlayedRun(const PlayedRun&) = delete;
    PlayedRun& operator=(const PlayedRun&) = delete;

    // Frames of play at the fixed step, drawn through the renderer when draw is set.
    void step(int frames, bool draw) {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->step(engine::kFixedStep, draw);
    }

  private:
    engine::MemoryStore _store;
    engine::NullAudio _audio;
    game::AppDelegate _app{game::RunStart{1, 1}};
};

// Each iteration is one minute of play on the null renderer (the draw list is still built).
void BM_ClassicRunMinuteNullRenderer(benchmark::State& state) {
    engine::NullRenderer renderer;
    PlayedRun run(&renderer);
    run.step(60, true);
    std::int64_t frames = 0;
    for (auto _ : state) {
        run.step(kMinuteOfFrames, true);
        frames += kMinuteOfFrames;
    }
    state.counters["frames_per_cpu_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakMemoryMegabytes();
}
BENCHMARK(BM_ClassicRunMinuteNullRenderer)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same run drawn by SDL's software renderer into an 800 x 480 picture, one frame an iteration.
void BM_ClassicRunFrameSoftwareRenderer(benchmark::State& state) {
    auto renderer = desktop::SdlRenderer::software(800, 480);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    PlayedRun run(renderer.get());
    run.step(60, true);
    for (auto _ : state)
        run.step(1, true);
    state.counters["peak_MB"] = peakMemoryMegabytes();
}
BENCHMARK(BM_ClassicRunFrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
