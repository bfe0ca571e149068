#include <cstddef>
#include <cstdint>

#include "QuietLog.h"
#include "engine/assets/ArmatureReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ArmatureData out;
    engine::ArmatureReader::parse(reinterpret_cast<const char*>(data), size, "boss/fuzz.ExportJson", out);
    return 0;
}
