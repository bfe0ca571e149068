#include <cstddef>
#include <cstdint>

#include "QuietLog.h"
#include "engine/assets/PlistReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ValueMap out;
    engine::PlistReader::parse(reinterpret_cast<const char*>(data), size, "fuzz.plist", out);
    // Reading every value the way the loaders do must not trip the sanitizers either.
    for (const auto& [key, value] : out) {
        (void)value.asInt();
        (void)value.asFloat();
        (void)value.asString();
    }
    return 0;
}
