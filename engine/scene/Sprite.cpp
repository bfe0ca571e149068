/*
 * Turns a sprite frame into one textured quad. The factories resolve a path, name, texture or
 * frame to a SpriteFrame, and later changes of picture all end in setSpriteFrame(SpriteFrame*),
 * which keeps the frame and the content size in step. On draw, the trimmed region is placed inside
 * the untrimmed size, each corner gets its texture coordinates, and flips change both. Animations
 * go through the same setter, with one slot holding the frame to return to.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/Quad.h"
#include "engine/scene/Animation.h"

namespace engine {

namespace {
// Null passes through, so that setTexture with a null texture ends in setSpriteFrame ignoring it
// and the current picture stays.
SpriteFrame* wholeTextureFrame(Texture* texture) {
    if (texture == nullptr)
        return nullptr;
    return SpriteFrame::createWithTexture(texture, Rect(0.0f, 0.0f, static_cast<float>(texture->getWidth()),
                                                        static_cast<float>(texture->getHeight())));
}

// What a missing frame name shows: the magenta box, like a missing picture.
SpriteFrame* placeholderFrame() {
    return wholeTextureFrame(TextureCache::getInstance()->getPlaceholder());
}
} // namespace

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& path) {
    return createAutoreleased<Sprite>(wholeTextureFrame(TextureCache::getInstance()->addImage(path)));
}

Sprite* Sprite::create(const std::string& path, const Rect& rect) {
    return createAutoreleased<Sprite>(SpriteFrame::create(path, rect));
}

// The placeholder must be chosen before init, because setSpriteFrame ignores null and the sprite
// would otherwise stay empty.
Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return createAutoreleased<Sprite>(frame != nullptr ? frame : placeholderFrame());
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleased<Sprite>(frame != nullptr ? frame : placeholderFrame());
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createAutoreleased<Sprite>(texture != nullptr ? wholeTextureFrame(texture) : placeholderFrame());
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return createAutoreleased<Sprite>(texture != nullptr ? SpriteFrame::createWithTexture(texture, rect)
                                                         : placeholderFrame());
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Sprite::init() {
    return Node::init();
}

// A null frame does not fail the init; it leaves an empty sprite.
bool Sprite::init(SpriteFrame* frame) {
    if (!Node::init())
        return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr)
        return;
    _frame = frame;
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

// Compares texture and rectangle, not the frame pointer, so two frames made separately for the
// same region count as equal. Trim offset and rotation are not compared.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame != nullptr && _frame && _frame->getTexture() == frame->getTexture() &&
           _frame->getRect() == frame->getRect();
}

void Sprite::setTexture(Texture* texture) {
    setSpriteFrame(wholeTextureFrame(texture));
}

void Sprite::setTexture(const std::string& path) {
    setTexture(TextureCache::getInstance()->addImage(path));
}

// The texture comes from the current frame, so an empty sprite has nothing to cut from and stays
// empty.
void Sprite::setTextureRect(const Rect& rect) {
    if (!_frame)
        return;
    setSpriteFrame(SpriteFrame::createWithTexture(_frame->getTexture(), rect));
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!_frame)
        return;
    const Texture* texture = _frame->getTexture();
    const Rect& rect = _frame->getRect();
    const Size& original = _frame->getOriginalSize();
    if (texture == nullptr || rect.size.width <= 0.0f || rect.size.height <= 0.0f)
        return;

    // The trimmed region sits at the untrimmed centre moved by the trim offset.
    float x = (original.width - rect.size.width) * 0.5f + _frame->getOffset().x;
    float y = (original.height - rect.size.height) * 0.5f + _frame->getOffset().y;
    // A flip also mirrors the margins left by trimming. With an original width of 100, a region
    // width of 60 and an offset of 5, x is 20 + 5 = 25, and flipped it is 100 - 25 - 60 = 15.
    if (_flippedX)
        x = original.width - x - rect.size.width;
    if (_flippedY)
        y = original.height - y - rect.size.height;

    const float tw = static_cast<float>(texture->getWidth());
    const float th = static_cast<float>(texture->getHeight());
    // Texture coordinates per corner: bottom-left, bottom-right, top-left, top-right.
    float u[4], v[4];
    if (_frame->isRotated()) {
        // The sheet stores the region turned a quarter clockwise: the picture's left edge
        // runs along the top of the stored block.
        const float u0 = rect.origin.x / tw, u1 = (rect.origin.x + rect.size.height) / tw;
        // The rectangle's size is that of the upright picture, so in the sheet its height runs
        // across (u) and its width runs down (v).
        const float v0 = rect.origin.y / th, v1 = (rect.origin.y + rect.size.width) / th;
        // Moving right in the picture moves down the stored block, and moving up moves right, so
        // the bottom-left corner reads the block's top-left.
        u[0] = u0;
        v[0] = v0;
        u[1] = u0;
        v[1] = v1;
        u[2] = u1;
        v[2] = v0;
        u[3] = u1;
        v[3] = v1;
    } else {
        const float u0 = rect.origin.x / tw, u1 = (rect.origin.x + rect.size.width) / tw;
        const float v0 = rect.origin.y / th, v1 = (rect.origin.y + rect.size.height) / th;
        u[0] = u0;
        // Texture rows count down while y points up, so the bottom corners take the larger v.
        v[0] = v1;
        u[1] = u1;
        v[1] = v1;
        u[2] = u0;
        v[2] = v0;
        u[3] = u1;
        v[3] = v0;
    }
    // Whole (u, v) pairs change places, not just u, because in a rotated frame left-right runs
    // along v. This way the swap works for both layouts.
    if (_flippedX) {
        std::swap(u[0], u[1]);
        std::swap(v[0], v[1]);
        std::swap(u[2], u[3]);
        std::swap(v[2], v[3]);
    }
    if (_flippedY) {
        std::swap(u[0], u[2]);
        std::swap(v[0], v[2]);
        std::swap(u[1], u[3]);
        std::swap(v[1], v[3]);
    }

    // Same corner order as u and v, since the loop below pairs them by index.
    const Vec2 corners[4] = {{x, y},
                             {x + rect.size.width, y},
                             {x, y + rect.size.height},
                             {x + rect.size.width, y + rect.size.height}};
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = nodeToWorld.apply(corners[i]);
        quad.v[i] = Vertex{p.x, p.y, u[i], v[i]};
    }
    quad.color = getDisplayColor();
    quad.texture = texture;
    quad.blend = blendModeFor(_blendFunc);
    list.add(quad);
}

// Frames of a type other than Animation are ignored. The index is passed on unchecked, and a null
// frame leaves the current one showing.
void Sprite::showAnimationFrame(const AnimationFrames& frames, int index) {
    const auto* animation = dynamic_cast<const Animation*>(&frames);
    if (animation == nullptr)
        return;
    setSpriteFrame(animation->getFrameAt(index));
}

// There is one slot, so a second save replaces the first. An empty sprite saves null, and a
// restore then changes nothing.
void Sprite::saveFrameForRestore() {
    _savedFrame = _frame;
}

void Sprite::restoreSavedFrame() {
    if (_savedFrame)
        setSpriteFrame(_savedFrame.get());
    // Cleared after the frame is back on show, so the slot holds it until then. A second restore
    // without a new save does nothing.
    _savedFrame = nullptr;
}

} // namespace engine
