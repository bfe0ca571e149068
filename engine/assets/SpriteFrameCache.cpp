/*
 * Turns sprite-sheet property lists into SpriteFrame objects and keeps them in one map by frame
 * name. A list's path is normalized, skipped if already loaded, read into a dictionary and paired
 * with a picture from TextureCache; then the entries of its "frames" dictionary are parsed,
 * clipped to that picture and stored through addSpriteFrame. The path forms feed the dictionary
 * form, which callers can also use directly. Name lookups use only the frame map, so a sheet has
 * to be added before its names are asked for.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PlistReader.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Sheet files write geometry as "{{x,y},{w,h}}" or "{x,y}": take the numbers in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p != '\0') {
        // A lone sign or dot starts no number: strtof then leaves end at p, and the scan moves on
        // one character. "{{2,3},{30,40}}" gives 2, 3, 30, 40.
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            if (end == p) {
                ++p;
                continue;
            }
            // A value too large for a float becomes 0 rather than being dropped, so the numbers
            // after it keep their positions.
            numbers.push_back(std::isfinite(value) ? value : 0.0f);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

Rect rectFrom(const Value& value) {
    const std::vector<float> n = numbersIn(value.asString());
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

Vec2 pointFrom(const Value& value) {
    const std::vector<float> n = numbersIn(value.asString());
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

const Value* find(const ValueMap& map, const char* key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Keeps a frame's region inside its picture, so a wrong sheet never samples outside it.
Rect clampToTexture(const Rect& rect, bool rotated, const Texture& texture) {
    // rect holds the size as shown, so a rotated frame covers a height-by-width area in the sheet.
    // In a 100x100 picture, a rotated frame at (90,10) sized 30x20 covers 20x30 there; w is cut to
    // 10, h stays 30, and the swap back returns 30x10.
    const float width = rotated ? rect.size.height : rect.size.width;
    const float height = rotated ? rect.size.width : rect.size.height;
    const float x = std::clamp(rect.origin.x, 0.0f, static_cast<float>(texture.getWidth()));
    const float y = std::clamp(rect.origin.y, 0.0f, static_cast<float>(texture.getHeight()));
    const float w = std::clamp(width, 0.0f, texture.getWidth() - x);
    const float h = std::clamp(height, 0.0f, texture.getHeight() - y);
    return rotated ? Rect(x, y, h, w) : Rect(x, y, w, h);
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    addSpriteFramesWithFile(plistPath, std::string());
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    const std::string key = FileUtils::normalize(plistPath);
    if (!key.empty() && _loadedFiles.count(key) != 0)
        return;
    const ValueMap dictionary = PlistReader::readFile(plistPath);
    // Nothing is recorded for an unreadable or empty list, so a later call reads it again.
    if (dictionary.empty())
        return;
    std::string picture = texturePath;
    if (picture.empty()) {
        // One branch is a temporary, so the whole expression yields a ValueMap by value; binding
        // it to a const reference keeps it alive to the end of the block.
        const ValueMap& metadata =
            dictionary.count("metadata") ? dictionary.at("metadata").asValueMap() : ValueMap{};
        const Value* named = find(metadata, "textureFileName");
        if (named != nullptr && !named->asString().empty()) {
            picture = FileUtils::resolveRelative(FileUtils::directoryOf(key), named->asString());
        } else {
            // sheets/hero.plist becomes sheets/hero.png; a name with no dot just gets .png added.
            const std::size_t dot = key.find_last_of('.');
            picture = (dot == std::string::npos ? key : key.substr(0, dot)) + ".png";
        }
    }
    addSpriteFramesWithDictionary(dictionary, TextureCache::getInstance()->addImage(picture), key);
    // Marks the list as read whatever its entries gave, so further calls for it return at the top
    // until removeSpriteFrames.
    _loadedFiles.insert(key);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture* texture,
                                                     const std::string& name) {
    if (texture == nullptr)
        return;
    const Value* frames = find(dictionary, "frames");
    if (frames == nullptr || frames->getType() != Value::Type::Map) {
        log(LogLevel::Error, "%s: sheet has no \"frames\" dictionary", name.c_str());
        return;
    }
    bool reportedClip = false;
    for (const auto& [frameName, entry] : frames->asValueMap()) {
        const ValueMap& frame = entry.asValueMap();
        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated = false;
        if (const Value* box = find(frame, "frame")) {
            // The common layout: frame, offset, rotated, sourceSize.
            rect = rectFrom(*box);
            if (const Value* v = find(frame, "offset"))
                offset = pointFrom(*v);
            if (const Value* v = find(frame, "rotated"))
                rotated = v->asBool();
            const Vec2 size = find(frame, "sourceSize") ? pointFrom(*find(frame, "sourceSize"))
                                                        : Vec2(rect.size.width, rect.size.height);
            original = Size(size.x, size.y);
        } else if (const Value* box = find(frame, "textureRect")) {
            // The newer layout names the same things differently.
            rect = rectFrom(*box);
            if (const Value* v = find(frame, "spriteOffset"))
                offset = pointFrom(*v);
            if (const Value* v = find(frame, "textureRotated"))
                rotated = v->asBool();
            const Vec2 size = find(frame, "spriteSourceSize") ? pointFrom(*find(frame, "spriteSourceSize"))
                                                              : Vec2(rect.size.width, rect.size.height);
            original = Size(size.x, size.y);
        } else {
            log(LogLevel::Error, "%s: frame \"%s\" has no rectangle", name.c_str(), frameName.c_str());
            continue;
        }
        const Rect inside = clampToTexture(rect, rotated, *texture);
        // Clipping applies to every frame, but the log names only the first clipped one of a call;
        // a placeholder texture clips silently.
        if (!(inside == rect) && !reportedClip && !TextureCache::getInstance()->isPlaceholder(texture)) {
            reportedClip = true;
            log(LogLevel::Error, "%s: frame \"%s\" reaches outside its %dx%d picture", name.c_str(),
                frameName.c_str(), texture->getWidth(), texture->getHeight());
        }
        // A source size with fewer than two numbers parses as 0x0; the clipped region's size is
        // then used, as if the frame were untrimmed.
        if (original.width <= 0.0f || original.height <= 0.0f)
            original = inside.size;
        addSpriteFrame(SpriteFrame::createWithTexture(texture, inside, rotated, offset, original), frameName);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
    if (frame == nullptr)
        return;
    _frames[frameName] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& frameName) {
    const auto it = _frames.find(frameName);
    if (it != _frames.end())
        return it->second.get();
    // insert reports true only the first time, which limits the log to one line per name. Adding
    // the frame later leaves its name in this set, but the lookup above then finds the frame
    // first.
    if (_reportedMissing.insert(frameName).second) {
        log(LogLevel::Error, "sprite frame \"%s\": not in any loaded sheet", frameName.c_str());
    }
    return nullptr;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
    return _loadedFiles.count(FileUtils::normalize(plistPath)) != 0;
}

// All three are cleared together: with _loadedFiles kept, loading the same list again would return
// early and its frames would stay gone.
void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _loadedFiles.clear();
    _reportedMissing.clear();
}

} // namespace engine
