// The generator runs at every clean build and its output is compared across machines, so the
// sound and particle modules must write the very same bytes every time (no clock, no unseeded
// randomness, no state shared between threads).
#include "AssetTree.h"
#include "common/AssetSink.h"
#include "common/Modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST(GeneratorDeterminism, SoundsAndParticlesMatchTheBuiltTreeByteForByte) {
    const fs::path scratch =
        fs::temp_directory_path() / ("runner_assets_determinism_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    AssetSink sink(scratch);
    generateSounds(sink);
    generateParticles(sink);
    ASSERT_FALSE(sink.failed());
    const auto written = sink.written();
    ASSERT_FALSE(written.empty());
    for (const auto& rel : written) {
        if (!generatedTree().hasFile(rel)) {
            ADD_FAILURE() << rel << " is written by the module but not in the built tree";
            continue;
        }
        EXPECT_TRUE(bytesOf(scratch / rel) == bytesOf(generatedTree().root() / rel))
            << rel << " differs from the build";
    }
    fs::remove_all(scratch);
}
