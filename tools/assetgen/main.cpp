// assetgen OUTDIR: writes the whole asset tree the game reads.
#include "common/AssetSink.h"
#include "common/Modules.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTDIR\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    AssetSink sink(argv[1]);
    using Module = void (*)(AssetSink&);
    const Module modules[] = {generateUiArt,     generateRunArt, generateArmatures,
                              generateParticles, generateMaps,   generateSounds};
    std::vector<std::thread> threads;
    // The modules all write into the one shared sink, each from its own thread. std::ref is needed
    // because std::thread copies its arguments, and such a copy would not bind to AssetSink&.
    for (Module m : modules)
        threads.emplace_back(m, std::ref(sink));
    // The file count and the failure state below are only final once every module has finished.
    for (auto& t : threads)
        t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: wrote %zu files into %s in %.1f s\n", sink.written().size(), argv[1], seconds);
    return sink.failed() ? 1 : 0;
}
