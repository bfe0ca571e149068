/*
 * Checks a PNG or JPEG held in memory and turns it into RGBA pixels, or builds a solid picture to
 * stand in for one. decode runs its cheap tests first: size, signature, PNG chunk lengths, then
 * the dimensions from the header. Only after these does it let stb_image decode the pixels, which
 * it copies into the result before freeing the library's buffer.
 */
#include "engine/assets/ImageDecoder.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {
bool isPng(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && std::memcmp(data, signature, 8) == 0;
}

bool isJpeg(const std::uint8_t* data, std::size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// The PNG decoder grows its buffer to whatever length a chunk header claims before it reads
// the chunk, so a broken header could make it ask for gigabytes: check every chunk fits.
bool pngChunksFit(const std::uint8_t* data, std::size_t size) {
    // Chunks start after the 8-byte signature. Each takes 12 bytes beside its data: length, type
    // and checksum, 4 each. An IHDR with 13 data bytes at offset 8 therefore puts the next chunk
    // at 33.
    std::size_t offset = 8;
    while (offset + 8 <= size) {
        const std::uint32_t length = static_cast<std::uint32_t>(data[offset]) << 24 |
                                     static_cast<std::uint32_t>(data[offset + 1]) << 16 |
                                     static_cast<std::uint32_t>(data[offset + 2]) << 8 | data[offset + 3];
        // Written as subtractions so that a huge length cannot wrap the sum. The loop condition
        // keeps offset below size, and the first test guarantees that taking 12 off stays
        // non-negative.
        if (size - offset < 12 || length > size - offset - 12)
            return false;
        if (std::memcmp(data + offset + 4, "IEND", 4) == 0)
            return true;
        offset += 12 + length;
    }
    // Reached when fewer than 8 bytes remain without an IEND; no chunk overran, so the decoder is
    // left to judge the rest.
    return true;
}
} // namespace

bool ImageDecoder::decode(const std::uint8_t* data, std::size_t size, const std::string& name,
                          DecodedImage& out) {
    // Reset first, so each failure below leaves an empty picture.
    out = DecodedImage{};
    if (data == nullptr || size == 0) {
        log(LogLevel::Error, "%s: not a picture: the file is empty", name.c_str());
        return false;
    }
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (size > static_cast<std::size_t>(INT_MAX)) {
        log(LogLevel::Error, "%s: not a picture: too large", name.c_str());
        return false;
    }
    // Only the two formats our assets use reach the decoder.
    const bool png = isPng(data, size);
    if (!png && !isJpeg(data, size)) {
        log(LogLevel::Error, "%s: not a PNG or JPEG picture", name.c_str());
        return false;
    }
    if (png && !pngChunksFit(data, size)) {
        log(LogLevel::Error, "%s: broken PNG: a chunk runs past the end of the file", name.c_str());
        return false;
    }
    const int length = static_cast<int>(size);
    int width = 0, height = 0, channels = 0;
    // Reads the dimensions without decoding the pixels, so the side limit applies before the large
    // allocation.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        log(LogLevel::Error, "%s: not a PNG or JPEG picture (%s)", name.c_str(), stbi_failure_reason());
        return false;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        log(LogLevel::Error, "%s: picture size %dx%d is out of range", name.c_str(), width, height);
        return false;
    }
    // The final 4 asks for four channels whatever the file holds; channels still receives the
    // file's own count, so the copy below must use 4.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        log(LogLevel::Error, "%s: broken picture (%s)", name.c_str(), stbi_failure_reason());
        return false;
    }
    out.width = width;
    out.height = height;
    // Widening the first factor makes the whole product size_t. The largest accepted picture takes
    // 4096 * 4096 * 4 = 67108864 bytes.
    out.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

DecodedImage ImageDecoder::placeholder(int width, int height) {
    DecodedImage image;
    // Sides of zero or less become 1, so the picture has at least one pixel.
    image.width = width > 0 ? width : 1;
    image.height = height > 0 ? height : 1;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255;
        image.pixels[i + 1] = 0;
        image.pixels[i + 2] = 255;
        image.pixels[i + 3] = 255;
    }
    return image;
}

} // namespace engine
