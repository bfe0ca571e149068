/*
 * Builds an ordered list of sprite frames from ready frames, cached names or whole picture files,
 * and hands them out by index. All three routes end in addSpriteFrame(), which drops null, so the
 * stored frames are non-null.
 */
#include "engine/scene/Animation.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* frame : frames)
        addSpriteFrame(frame);
    // The setters clamp: a negative delay becomes 0 and 0 loops become 1.
    setDelayPerUnit(delayPerUnit);
    setLoops(loops);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame != nullptr)
        _frames.emplace_back(frame);
}

void Animation::addSpriteFrameWithName(const std::string& frameName) {
    addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Animation::addSpriteFrameWithFile(const std::string& path) {
    Texture* texture = TextureCache::getInstance()->addImage(path);
    addSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0.0f, 0.0f, static_cast<float>(texture->getWidth()),
                                                     static_cast<float>(texture->getHeight()))));
}

SpriteFrame* Animation::getFrameAt(int index) const {
    if (_frames.empty())
        return nullptr;
    // The second % brings negative indexes into range: with 4 frames, -1 gives -1 + 4 = 3 and 5
    // gives 1. The empty check above prevents a division by zero.
    const int count = static_cast<int>(_frames.size());
    return _frames[static_cast<std::size_t>(((index % count) + count) % count)].get();
}

} // namespace engine
