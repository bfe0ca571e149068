/*
 * Translates map-wide tile numbers into pixel rectangles of a tileset picture. The constructor
 * loads the picture and works out how many columns and rows fit in it, regionFor uses that grid to
 * locate a tile, and find picks the tileset that owns a number from a list sorted by first GID.
 */
#include "engine/scene/TMXTileSource.h"

#include <algorithm>

#include "engine/assets/TextureCache.h"

namespace engine {

TMXTileSource::TMXTileSource(const TMXTilesetInfo& info) : _info(info) {
    if (!info.imagePath.empty())
        _texture = TextureCache::getInstance()->addImage(info.imagePath);
    // The loaded picture's real size wins over the size given in the tileset info.
    const int width = _texture ? _texture->getWidth() : info.imageWidth;
    const int height = _texture ? _texture->getHeight() : info.imageHeight;
    const int stepX = info.tileWidth + info.spacing;
    const int stepY = info.tileHeight + info.spacing;
    if (stepX > 0 && stepY > 0) {
        // A trailing spacing is not written after the last column or row.
        _columns = std::max(0, (width - 2 * info.margin + info.spacing) / stepX);
        // For a height of 100, margin 1, spacing 1 and tiles 32 high this is (100 - 2 + 1) / 33 =
        // 3; without adding the spacing it would be 2.
        _rows = std::max(0, (height - 2 * info.margin + info.spacing) / stepY);
    }
    // A given column count may narrow the grid but not widen it past what fits in the picture.
    if (info.columns > 0 && info.columns <= _columns)
        _columns = info.columns;
}

// First GID 101 with 20 tiles covers 101 to 120. The early test keeps the unsigned subtraction
// from wrapping around.
bool TMXTileSource::covers(std::uint32_t gid) const {
    if (gid < _info.firstGid)
        return false;
    const std::uint32_t local = gid - _info.firstGid;
    const std::uint64_t count = _info.tileCount > 0 ? static_cast<std::uint64_t>(_info.tileCount)
                                                    : static_cast<std::uint64_t>(_columns) * _rows;
    return local < count;
}

// Leaves `out` untouched when it returns false.
bool TMXTileSource::regionFor(std::uint32_t gid, Rect& out) const {
    if (!_texture || !covers(gid) || _columns <= 0)
        return false;
    if (TextureCache::getInstance()->isPlaceholder(_texture.get())) {
        // A missing tileset picture shows each tile as the whole magenta box.
        out = Rect(0.0f, 0.0f, static_cast<float>(_texture->getWidth()),
                   static_cast<float>(_texture->getHeight()));
        return true;
    }
    const std::uint32_t local = gid - _info.firstGid;
    // Tiles are numbered row by row: with 8 columns, local tile 19 is at column 3, row 2.
    const std::uint32_t column = local % static_cast<std::uint32_t>(_columns);
    const std::uint32_t row = local / static_cast<std::uint32_t>(_columns);
    // A given tile count can exceed what the picture holds, so passing covers() is not enough.
    if (row >= static_cast<std::uint32_t>(_rows))
        return false;
    out =
        Rect(static_cast<float>(_info.margin + static_cast<int>(column) * (_info.tileWidth + _info.spacing)),
             static_cast<float>(_info.margin + static_cast<int>(row) * (_info.tileHeight + _info.spacing)),
             static_cast<float>(_info.tileWidth), static_cast<float>(_info.tileHeight));
    return true;
}

// GID 0 marks an empty cell. A number that falls in a gap after the owner's last tile gives null.
const TMXTileSource* TMXTileSource::find(const std::vector<TMXTileSource>& sources, std::uint32_t gid) {
    if (gid == 0)
        return nullptr;
    // The owner is the last tileset whose first GID is not past the GID.
    const TMXTileSource* owner = nullptr;
    for (const TMXTileSource& source : sources) {
        if (source.getFirstGid() <= gid)
            owner = &source;
        else
            break;
    }
    return owner != nullptr && owner->covers(gid) ? owner : nullptr;
}

} // namespace engine
