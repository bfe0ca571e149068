#pragma once
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a picture shown by a sprite: the rectangle in picture pixels (top-left origin,
// size as shown, before any rotation in the sheet), whether the sheet stores it turned 90
// degrees clockwise, and the trim offset and untrimmed size the sprite lays it out with.
class SpriteFrame : public Ref {
  public:
    // A frame of the whole rectangle `rect` of `texture`, untrimmed.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    // A frame with trimming: `offset` moves the region's centre from the untrimmed centre
    // (y up); `originalSize` is the untrimmed size.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    // A frame of `rect` in the picture at `path` (loaded through the texture cache).
    static SpriteFrame* create(const std::string& path, const Rect& rect);

    Texture* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

    SpriteFrame() = default;
    bool init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

  private:
    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
