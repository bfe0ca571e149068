/*
 * Runs raw fuzzer bytes through the image decoder and ignores the outcome, since rejecting broken
 * input is a normal result.
 */
#include <cstddef>
#include <cstdint>

#include "QuietLog.h"
#include "engine/assets/ImageDecoder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::DecodedImage image;
    engine::ImageDecoder::decode(data, size, "fuzz.png", image);
    return 0;
}
