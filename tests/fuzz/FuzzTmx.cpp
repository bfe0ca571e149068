#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietLog.h"
#include "engine/assets/TMXReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // External tilesets read the same bytes again, so the .tsx path is exercised too.
    const engine::TMXReader::FileLoader loader = [&input](const std::string&, std::string& out) {
        out = input;
        return true;
    };
    engine::TMXMapInfo map;
    engine::TMXReader::parse(input.data(), input.size(), "map/fuzz.tmx", map, loader);
    return 0;
}
