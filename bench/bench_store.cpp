// The profile store's cost per game operation: one set plus the flush that commits it is
// what every pickup of a ruby costs during a run.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/SqliteStore.h"

namespace {

class StoreFolder {
  public:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "runner-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    }
    ~StoreFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::string file() const { return _path + "/profile.db"; }

  private:
    std::string _path;
};

// A profile of the real size: about fifty keys.
void fillProfile(engine::SqliteStore& store) {
    for (int i = 0; i < 50; ++i)
        store.setInt("_key_" + std::to_string(i), i);
    store.flush();
}

void BM_StoreSetIntAndFlush(benchmark::State& state) {
    StoreFolder folder;
    engine::SqliteStore store(folder.file());
    fillProfile(store);
    int value = 0;
    for (auto _ : state) {
        store.setInt("_rubyNum", ++value);
        benchmark::DoNotOptimize(store.flush());
    }
}
BENCHMARK(BM_StoreSetIntAndFlush)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_StoreSetInt(benchmark::State& state) {
    StoreFolder folder;
    engine::SqliteStore store(folder.file());
    fillProfile(store);
    int value = 0;
    for (auto _ : state)
        store.setInt("_rubyNum", ++value);
}
BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond);

void BM_StoreGetInt(benchmark::State& state) {
    StoreFolder folder;
    engine::SqliteStore store(folder.file());
    fillProfile(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getInt("_key_25", 0));
}
BENCHMARK(BM_StoreGetInt)->Unit(benchmark::kMicrosecond);

} // namespace
