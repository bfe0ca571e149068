#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA8, straight alpha, top row first.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Decodes PNG and JPEG files with stb_image.
class ImageDecoder {
  public:
    // Largest side we accept: the biggest sheet we ship is far smaller, and the bound stops a
    // crafted header from asking for gigabytes before a single pixel is read.
    static constexpr int kMaxSide = 4096;

    // Decodes a picture held in memory. On failure logs one line naming `name` and the fault
    // and returns false.
    static bool decode(const std::uint8_t* data, std::size_t size, const std::string& name,
                       DecodedImage& out);
    // A solid magenta w x h picture: what a missing picture shows, so it is easy to spot.
    static DecodedImage placeholder(int width = 32, int height = 32);
};

} // namespace engine
