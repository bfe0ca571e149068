#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TMXMapInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTileSource.h"

namespace engine {

// A tile layer of a map: one GID per cell, row 0 at the top. The layer draws its tiles
// itself, all in one run of quads; a tile becomes a sprite of its own (a child of the layer)
// only when the game asks for it, and from then on that sprite draws it, so hiding the
// sprite hides the tile.
class TMXLayer : public Node {
  public:
    // A layer for `info` drawn from `sources` (sorted by first GID) on `mapTileSize` cells.
    static TMXLayer* create(const TMXLayerInfo& info,
                            std::shared_ptr<const std::vector<TMXTileSource>> sources,
                            const Size& mapTileSize);

    // The sprite of the tile at (column, row), made on first request; null for an empty cell
    // or a cell outside the layer. Its anchor is (0, 0) at the cell's lower-left corner.
    Sprite* getTileAt(const Vec2& tileCoordinate);
    Sprite* getTileAt(int column, int row);
    // The tile number at (column, row), 0 when empty or outside the layer.
    std::uint32_t getTileGIDAt(const Vec2& tileCoordinate) const;
    std::uint32_t getTileGIDAt(int column, int row) const;
    // Empties a cell (its sprite, if any, is removed).
    void removeTileAt(int column, int row);
    // Size in tiles.
    Size getLayerSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }
    // Size of one cell in design units.
    const Size& getMapTileSize() const { return _tileSize; }
    const std::string& getLayerName() const { return _name; }
    const ValueMap& getProperties() const { return _properties; }
    // A custom property, or a null value.
    Value getProperty(const std::string& name) const;
    // Lower-left corner of a cell in the layer's space.
    Vec2 getPositionAt(int column, int row) const;

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

    TMXLayer() = default;
    using Node::init;
    bool init(const TMXLayerInfo& info, std::shared_ptr<const std::vector<TMXTileSource>> sources,
              const Size& mapTileSize);

  private:
    // A drawable cell: where it sits and which part of which picture it shows.
    struct Cell {
        int index = 0;
        Rect local;
        DrawList::UvRect uv;
        const TMXTileSource* source = nullptr;
    };

    bool inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < _width && row < _height;
    }
    bool makeCell(int index, Cell& cell) const;

    std::string _name;
    int _width = 0;
    int _height = 0;
    Size _tileSize;
    std::vector<std::uint32_t> _gids;
    std::shared_ptr<const std::vector<TMXTileSource>> _sources;
    std::vector<Cell> _cells; // cells the layer draws itself, in row order
    // Cells handed out as sprites (children). Held, so a sprite the game takes off the layer
    // stays valid and its cell stays out of the layer's own run.
    std::map<int, RefPtr<Sprite>> _tileSprites;
    ValueMap _properties;
    bool _cellsDirty = false;
};

} // namespace engine
