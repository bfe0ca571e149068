/*
 * Runs each load through lookup, read, decode and texture creation, with a placeholder stored
 * under the same key when a step fails. Loading and lookup share one key rule: the normalized
 * path, or the raw path when normalizing gives an empty string. RefPtr maps own the textures,
 * while a second map marks placeholders by bare address, so the two must be cleared together.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageDecoder.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

Texture* TextureCache::addImage(const std::string& path) {
    const std::string normal = FileUtils::normalize(path);
    const std::string key = normal.empty() ? path : normal;
    if (const auto it = _textures.find(key); it != _textures.end())
        return it->second.get();

    DecodedImage image;
    std::vector<unsigned char> bytes;
    bool decoded = FileUtils::getInstance()->getData(path, bytes) &&
                   ImageDecoder::decode(bytes.data(), bytes.size(), key, image);
    // The failure is cached like a success, so the file is not read again until the cache is
    // cleared.
    if (!decoded)
        image = ImageDecoder::placeholder(kPlaceholderSide, kPlaceholderSide);
    Texture* texture = Texture::createWithPixels(image.width, image.height, std::move(image.pixels), key);
    if (texture == nullptr) {
        // The first attempt may have moved the decoded pixels away, so the second needs a freshly
        // built box.
        const DecodedImage fallback = ImageDecoder::placeholder(kPlaceholderSide, kPlaceholderSide);
        texture = Texture::createWithPixels(fallback.width, fallback.height, fallback.pixels, key);
        decoded = false;
    }
    _textures[key] = texture;
    if (!decoded)
        _placeholders[texture] = true;
    return texture;
}

Texture* TextureCache::getPlaceholder() {
    if (!_sharedPlaceholder) {
        DecodedImage image = ImageDecoder::placeholder(kPlaceholderSide, kPlaceholderSide);
        _sharedPlaceholder =
            Texture::createWithPixels(image.width, image.height, std::move(image.pixels), "<placeholder>");
        _placeholders[_sharedPlaceholder.get()] = true;
    }
    return _sharedPlaceholder.get();
}

Texture* TextureCache::getTextureForKey(const std::string& path) const {
    const std::string normal = FileUtils::normalize(path);
    const auto it = _textures.find(normal.empty() ? path : normal);
    return it == _textures.end() ? nullptr : it->second.get();
}

bool TextureCache::isPlaceholder(const Texture* texture) const {
    return _placeholders.count(texture) != 0;
}

void TextureCache::removeAllTextures() {
    // The marks must go too: a later texture could be allocated at an old address and pass for a
    // placeholder.
    _placeholders.clear();
    _sharedPlaceholder = nullptr;
    _textures.clear();
}

} // namespace engine
