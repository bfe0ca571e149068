#pragma once
// The tile pictures the maps use: the ground tileset (road surface, kerbs and floating platforms
// in a city, a beach and a snow look) and the gold coin tile.
#include "common/Canvas.h"

namespace maps {

// map/road-2.png: six columns by six rows of 40 x 40 tiles, two rows per theme (see TmxWriter.h).
Canvas drawRoadTiles();
// map/goldcoin3.png: one 40 x 40 coin, also shown alone as the coin picture.
Canvas drawCoinTile();

} // namespace maps
