#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/TMXMapInfo.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// A tileset with its picture loaded: finds the picture region of a GID.
class TMXTileSource {
  public:
    // Loads the tileset's picture through the texture cache (a placeholder if missing).
    explicit TMXTileSource(const TMXTilesetInfo& info);

    // True if the GID belongs to this tileset (at or past its first GID, within its count).
    bool covers(std::uint32_t gid) const;
    // The region of `gid` in picture pixels (top-left origin); false when the picture has no
    // such tile.
    bool regionFor(std::uint32_t gid, Rect& out) const;
    Texture* getTexture() const { return _texture.get(); }
    std::uint32_t getFirstGid() const { return _info.firstGid; }
    int getTileWidth() const { return _info.tileWidth; }
    int getTileHeight() const { return _info.tileHeight; }

    // The tileset that owns `gid` among sources sorted by first GID, or null.
    static const TMXTileSource* find(const std::vector<TMXTileSource>& sources, std::uint32_t gid);

  private:
    TMXTilesetInfo _info;
    RefPtr<Texture> _texture;
    int _columns = 0;
    int _rows = 0;
};

} // namespace engine
