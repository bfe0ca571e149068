/*
 * Builds frames that pair a texture with the region of it a sprite shows. The path form gets its
 * texture from the cache and, like both createWithTexture forms, ends in init.
 */
#include "engine/assets/SpriteFrame.h"

#include "engine/assets/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    return createAutoreleased<SpriteFrame>(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::create(const std::string& path, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(path), rect);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    // Tested before the first field is set, so a failed init leaves the frame as it was.
    if (texture == nullptr)
        return false;
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

} // namespace engine
