// The profile file comes from the player's disk, where it can be cut short or overwritten
// with anything: whatever the bytes, opening, reading, writing and reopening the store must
// neither crash nor leak.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "QuietLog.h"
#include "engine/store/SqliteStore.h"

namespace {
std::filesystem::path g_folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    g_folder = std::filesystem::temp_directory_path() / ("fuzz_store_" + std::to_string(getpid()));
    std::filesystem::create_directories(g_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
    std::filesystem::create_directories(g_folder, ec);
    const std::string path = (g_folder / "profile.db").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        engine::SqliteStore store(path);
        (void)store.entries();
        (void)store.getInt("_rubyNum", 0);
        store.setInt("_rubyNum", 42);
        (void)store.flush();
    }
    if (std::filesystem::exists(path)) {
        engine::SqliteStore reopened(path);
        (void)reopened.getInt("_rubyNum", 0);
    }
    return 0;
}
