#pragma once
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures by asset path, decoded once. A missing or broken picture is replaced by a magenta
// box (one log line) so the game goes on and the hole is easy to spot on screen.
class TextureCache {
  public:
    // The process-wide cache.
    static TextureCache* getInstance();

    // The picture at `path` (relative to the asset root), decoded on first use; never null.
    Texture* addImage(const std::string& path);
    // The cached picture for `path`, or null if it was never loaded.
    Texture* getTextureForKey(const std::string& path) const;
    // The shared magenta box, for things that have no picture path at all (an unknown frame).
    Texture* getPlaceholder();
    // True if the last load of `path` fell back to the placeholder.
    bool isPlaceholder(const Texture* texture) const;
    // Drops every cached picture (tests call it so live-object counts return to baseline).
    void removeAllTextures();
    // Number of cached pictures.
    std::size_t size() const { return _textures.size(); }

    // Side of the magenta placeholder box.
    static constexpr int kPlaceholderSide = 32;

  private:
    std::map<std::string, RefPtr<Texture>> _textures;
    std::map<const Texture*, bool> _placeholders;
    RefPtr<Texture> _sharedPlaceholder;
};

} // namespace engine
