#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Value.h"

namespace engine {

// The plain data of a TMX map as read from the file, before any node is made.

// A tileset: which GIDs it covers and the picture they come from.
struct TMXTilesetInfo {
    std::string name;
    std::uint32_t firstGid = 1;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;
    int columns = 0;
    // Picture path relative to the asset root (already resolved from the map's or tileset's
    // folder); empty when the tileset names none or names one outside the root.
    std::string imagePath;
    int imageWidth = 0;
    int imageHeight = 0;
};

// A tile layer: one GID per cell, row 0 at the top, flip flags removed.
struct TMXLayerInfo {
    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    float opacity = 1.0f;
    std::vector<std::uint32_t> gids; // width * height entries, row-major
    ValueMap properties;
};

// An object group: each object a property map (see TMXReader for the keys).
struct TMXObjectGroupInfo {
    std::string name;
    std::vector<ValueMap> objects; // in file order
    ValueMap properties;
};

// A whole map.
struct TMXMapInfo {
    int width = 0;  // in tiles
    int height = 0; // in tiles
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TMXTilesetInfo> tilesets;
    std::vector<TMXLayerInfo> layers; // in file (drawing) order
    std::vector<TMXObjectGroupInfo> objectGroups;
    ValueMap properties;
};

} // namespace engine
