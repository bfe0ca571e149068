/*
 * Builds textures and replaces their pixels. Both paths go through one size check before anything
 * but the name is stored. A refused replacement therefore leaves the old picture, size and version
 * in place.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
std::uint64_t g_nextTextureId = 1;

bool pixelsMatch(int width, int height, const std::vector<std::uint8_t>& pixels) {
    // The sides are tested first, so the product is worked out only for positive sizes. A 2 x 3
    // picture must bring 2 * 3 * 4 = 24 bytes.
    return width > 0 && height > 0 && width <= 16384 && height <= 16384 &&
           pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}
} // namespace

Texture::Texture() : _id(g_nextTextureId++) {}

Texture* Texture::createWithPixels(int width, int height, std::vector<std::uint8_t> pixels,
                                   const std::string& name) {
    return createAutoreleased<Texture>(width, height, std::move(pixels), name);
}

bool Texture::init(int width, int height, std::vector<std::uint8_t> pixels, const std::string& name) {
    _name = name;
    if (!pixelsMatch(width, height, pixels)) {
        log(LogLevel::Error, "%s: bad picture size %dx%d with %zu bytes", name.c_str(), width, height,
            pixels.size());
        return false;
    }
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    return true;
}

bool Texture::setPixels(int width, int height, std::vector<std::uint8_t> pixels) {
    if (!pixelsMatch(width, height, pixels)) {
        log(LogLevel::Error, "%s: bad picture size %dx%d with %zu bytes", _name.c_str(), width, height,
            pixels.size());
        return false;
    }
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    // Raised only on success, so a refused call causes no new upload.
    ++_version;
    return true;
}

} // namespace engine
