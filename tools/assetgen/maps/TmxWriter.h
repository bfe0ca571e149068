#pragma once
// Writes a piece as a TMX file the Tiled editor opens unchanged: orthogonal, csv layers, the two
// tilesets embedded with their pictures, objects in Tiled's y-down pixel coordinates.
#include "maps/PieceDesign.h"

#include <string>

namespace maps {

inline constexpr int kRoadTilesPerTheme = 12; // two rows of six in map/road-2.png
inline constexpr int kRoadTileColumns = 6;
inline constexpr int kRoadTileCount = 3 * kRoadTilesPerTheme;
inline constexpr int kCoinGid = kRoadTileCount + 1; // the coin tileset follows the road tiles

// Local index in a theme's road tiles for a solid cell (edges and caps follow the neighbours).
int roadTileIndex(const PieceDesign& piece, int row, int col);
// The TMX text of a piece drawn with the given theme's road tiles.
std::string writeTmx(const PieceDesign& piece, Theme theme);

} // namespace maps
