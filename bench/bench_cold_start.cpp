// The cold start as a player meets it: from starting the runner process (headless, a fresh
// profile) until the mode select stands fully built, including the loading step's preloads.
// The script waits out the loading delay, then quits as soon as the screen's first frame ran.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#ifdef RUNNER_EXECUTABLE

namespace {

void BM_ColdStartToModeSelect(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("runner-cold-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string script = (folder / "start.txt").string();
    // Loading runs 0.05 s in (the third frame); one more frame lets the mode select's first
    // frame pass.
    std::ofstream(script) << "date 2026-03-14\nframes 4\nquit\n";
    const std::string profile = (folder / "profile.db").string();
    const std::string command = "'" RUNNER_EXECUTABLE "' --headless --profile '" + profile + "' --script '" +
                                script + "' >/dev/null 2>&1";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(profile);
        std::filesystem::remove(profile + "-wal");
        std::filesystem::remove(profile + "-shm");
        state.ResumeTiming();
        const int raw = std::system(command.c_str());
        if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) {
            state.SkipWithError("the runner failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ColdStartToModeSelect)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

#endif
