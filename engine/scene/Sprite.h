#pragma once
#include <string>

#include "engine/action/IFrameTarget.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

// A picture region on screen: a sprite frame laid out in its untrimmed size (the content
// size), optionally mirrored, blended with its blend function. Anchor (0.5, 0.5).
//
// A picture or frame that cannot be found still gives a sprite, showing the magenta
// placeholder, so game code never meets a null sprite from a typo in an asset name.
class Sprite : public Node, public IFrameTarget {
  public:
    // An empty sprite (draws nothing until it gets a frame).
    static Sprite* create();
    // The whole picture at `path` (relative to the asset root).
    static Sprite* create(const std::string& path);
    // A rectangle (picture pixels, top-left origin) of the picture at `path`.
    static Sprite* create(const std::string& path, const Rect& rect);
    // A frame from the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The whole texture, or a rectangle of it.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    Sprite();
    bool init() override;
    bool init(SpriteFrame* frame);

    // Shows another frame; the content size becomes the frame's untrimmed size. Null is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    // Shows a cached frame by name (unknown names log once and keep the current frame).
    void setSpriteFrame(const std::string& frameName);
    // The frame on show (null for an empty sprite).
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    // True if `frame` shows the same region of the same picture as this sprite.
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // Shows the whole of another texture.
    void setTexture(Texture* texture);
    // Shows the picture at `path` whole.
    void setTexture(const std::string& path);
    Texture* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }
    // Shows another rectangle of the current texture, untrimmed.
    void setTextureRect(const Rect& rect);
    // The region shown, in picture pixels.
    Rect getTextureRect() const { return _frame ? _frame->getRect() : Rect::ZERO; }

    // Mirrors the picture left-right (or top-bottom) about the content's centre.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

    // IFrameTarget: the frame animation drives the sprite through these.
    void showAnimationFrame(const AnimationFrames& frames, int index) override;
    void saveFrameForRestore() override;
    void restoreSavedFrame() override;

  private:
    RefPtr<SpriteFrame> _frame;
    RefPtr<SpriteFrame> _savedFrame;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc;
};

} // namespace engine
