#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Value.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Sprite-sheet frames by name. Names are global: a later sheet that reuses a name replaces
// the earlier frame.
class SpriteFrameCache {
  public:
    // The process-wide cache.
    static SpriteFrameCache* getInstance();

    // Loads the frames of a sheet's property list; their picture is the metadata's
    // textureFileName (relative to the list's folder) or, failing that, the list's name with
    // ".png". A missing or broken list logs one line and adds nothing.
    void addSpriteFramesWithFile(const std::string& plistPath);
    // Same, with the picture given (relative to the asset root).
    void addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);
    // Adds the frames of an already-read list that show `texture`; `name` is used in logs.
    void addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture* texture, const std::string& name);
    // Adds or replaces one frame.
    void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);

    // The frame with that name, or null (one log line per unknown name).
    SpriteFrame* getSpriteFrameByName(const std::string& frameName);
    // True if the name is known (no log line).
    bool hasSpriteFrame(const std::string& frameName) const { return _frames.count(frameName) != 0; }
    // True once the list at that path was loaded.
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;
    // Forgets every frame and loaded list (tests).
    void removeSpriteFrames();
    std::size_t size() const { return _frames.size(); }

  private:
    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::set<std::string> _loadedFiles;
    std::set<std::string> _reportedMissing;
};

} // namespace engine
