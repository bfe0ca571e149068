/*
 * Lays out a grid of tile numbers as ready-made cells once, in init, and adds them to the draw
 * list on each draw. The index row * width + column ties together _gids, the cells and
 * _tileSprites. Handing a tile out as a sprite or removing it only marks the cells dirty; the next
 * draw drops the ones concerned. After init cells are only ever taken away, so a tile that has
 * left the layer's own run does not come back to it.
 */
#include "engine/scene/TMXLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

TMXLayer* TMXLayer::create(const TMXLayerInfo& info,
                           std::shared_ptr<const std::vector<TMXTileSource>> sources,
                           const Size& mapTileSize) {
    return createAutoreleased<TMXLayer>(info, std::move(sources), mapTileSize);
}

// Fails without sources. Cells keep raw pointers into that vector, so the layer shares its
// ownership for as long as the cells exist.
bool TMXLayer::init(const TMXLayerInfo& info, std::shared_ptr<const std::vector<TMXTileSource>> sources,
                    const Size& mapTileSize) {
    if (!Node::init() || !sources)
        return false;
    _name = info.name;
    _width = info.width;
    _height = info.height;
    _tileSize = mapTileSize;
    _gids = info.gids;
    // Forces exactly one entry per cell: a short list is filled up with 0 (empty) and a long one
    // is cut. Any position that passes inside() is therefore a valid index.
    _gids.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0);
    _sources = std::move(sources);
    _properties = info.properties;
    setVisible(info.visible);
    // Rounds to the nearest step: an opacity of 0.5 gives 127.5 and becomes 128.
    setOpacity(static_cast<std::uint8_t>(std::lround(info.opacity * 255.0f)));
    setContentSize(Size(_width * _tileSize.width, _height * _tileSize.height));

    // Limits the warning to the first such tile, or a layer with a missing tileset would log once
    // per cell.
    bool reportedUnknown = false;
    _cells.reserve(_gids.size());
    for (int index = 0; index < static_cast<int>(_gids.size()); ++index) {
        if (_gids[static_cast<std::size_t>(index)] == 0)
            continue;
        Cell cell;
        if (makeCell(index, cell)) {
            _cells.push_back(cell);
        } else if (!reportedUnknown) {
            reportedUnknown = true;
            log(LogLevel::Warn,
                "tile layer \"%s\": tile %u belongs to no tileset picture; such tiles are not drawn",
                _name.c_str(), _gids[static_cast<std::size_t>(index)]);
        }
    }
    return true;
}

// Finds the tileset and region for a non-empty cell and fills in its place and texture
// coordinates. On failure the cell is left untouched.
bool TMXLayer::makeCell(int index, Cell& cell) const {
    const std::uint32_t gid = _gids[static_cast<std::size_t>(index)];
    const TMXTileSource* source = TMXTileSource::find(*_sources, gid);
    Rect region;
    if (source == nullptr || !source->regionFor(gid, region))
        return false;
    // Needs no null check, as regionFor succeeds only when the source has a texture.
    const Texture* texture = source->getTexture();
    const float tw = static_cast<float>(texture->getWidth());
    const float th = static_cast<float>(texture->getHeight());
    cell.index = index;
    cell.source = source;
    const Vec2 corner = getPositionAt(index % _width, index / _width);
    // Tiles taller or wider than the cell stand on the cell's lower-left corner, as in the editor.
    cell.local = Rect(corner.x, corner.y, static_cast<float>(source->getTileWidth()),
                      static_cast<float>(source->getTileHeight()));
    // The clamp keeps a tile that reaches past the picture's edge within the texture's 0..1 range.
    cell.uv = DrawList::UvRect{
        std::clamp(region.getMinX() / tw, 0.0f, 1.0f), std::clamp(region.getMinY() / th, 0.0f, 1.0f),
        std::clamp(region.getMaxX() / tw, 0.0f, 1.0f), std::clamp(region.getMaxY() / th, 0.0f, 1.0f)};
    return true;
}

// Rows count down from the top but y points up. In a layer of 10 rows with cells 32 high, row 0
// sits at y = 9 * 32 = 288 and row 9 at y = 0.
Vec2 TMXLayer::getPositionAt(int column, int row) const {
    return Vec2(column * _tileSize.width, (_height - 1 - row) * _tileSize.height);
}

std::uint32_t TMXLayer::getTileGIDAt(int column, int row) const {
    if (!inside(column, row))
        return 0;
    return _gids[static_cast<std::size_t>(row) * _width + column];
}

// The cast drops fractions, so (2.9, 1.2) reads column 2, row 1.
std::uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate) const {
    return getTileGIDAt(static_cast<int>(tileCoordinate.x), static_cast<int>(tileCoordinate.y));
}

Sprite* TMXLayer::getTileAt(const Vec2& tileCoordinate) {
    return getTileAt(static_cast<int>(tileCoordinate.x), static_cast<int>(tileCoordinate.y));
}

// Repeated calls return the same sprite, even after the game has taken it off the layer, because
// the map still holds it. A tile that no tileset can show gives null, like an empty cell.
Sprite* TMXLayer::getTileAt(int column, int row) {
    if (!inside(column, row))
        return nullptr;
    const int index = row * _width + column;
    if (const auto it = _tileSprites.find(index); it != _tileSprites.end())
        return it->second.get();
    Cell cell;
    if (_gids[static_cast<std::size_t>(index)] == 0 || !makeCell(index, cell))
        return nullptr;
    Rect region;
    // The result can go unchecked because makeCell has just succeeded with the same GID.
    cell.source->regionFor(_gids[static_cast<std::size_t>(index)], region);
    Sprite* tile = Sprite::createWithTexture(cell.source->getTexture(), region);
    tile->setAnchorPoint(Vec2::ZERO);
    tile->setPosition(cell.local.origin);
    tile->setContentSize(cell.local.size);
    tile->setOpacity(getOpacity());
    addChild(tile, 0, index);
    _tileSprites[index] = tile;
    // Without this the layer would go on drawing the tile beneath its new sprite.
    _cellsDirty = true;
    return tile;
}

void TMXLayer::removeTileAt(int column, int row) {
    if (!inside(column, row))
        return;
    const int index = row * _width + column;
    // With the GID at 0 and the map entry gone, a later getTileAt returns null and does not make
    // the sprite anew.
    _gids[static_cast<std::size_t>(index)] = 0;
    if (const auto it = _tileSprites.find(index); it != _tileSprites.end()) {
        // This reference keeps the sprite alive between erasing the map entry and removing the
        // child.
        const RefPtr<Sprite> tile = it->second;
        _tileSprites.erase(it);
        removeChild(tile.get(), true);
    }
    _cellsDirty = true;
}

Value TMXLayer::getProperty(const std::string& name) const {
    const auto it = _properties.find(name);
    return it == _properties.end() ? Value() : it->second;
}

void TMXLayer::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    // The cleanup runs once for any number of changes since the last draw, and std::remove_if
    // keeps the remaining cells in row order.
    if (_cellsDirty) {
        // Cells handed out as sprites, or emptied, leave the layer's own run.
        _cells.erase(std::remove_if(_cells.begin(), _cells.end(),
                                    [this](const Cell& cell) {
                                        return _gids[static_cast<std::size_t>(cell.index)] == 0 ||
                                               _tileSprites.count(cell.index) != 0;
                                    }),
                     _cells.end());
        _cellsDirty = false;
    }
    const Color4B color = getDisplayColor();
    for (const Cell& cell : _cells) {
        list.addRect(nodeToWorld, cell.local, cell.uv, color, cell.source->getTexture(), BlendMode::Normal);
    }
}

} // namespace engine
