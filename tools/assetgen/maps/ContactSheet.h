#pragma once
// A picture of many map pieces side by side, each drawn from its TMX text (ground and coin
// tiles, road boxes, obstacles, missile marks and animals), for looking the levels over.
#include "common/Canvas.h"

#include <string>
#include <vector>

namespace maps {

struct SheetRow {
    std::string label;                 // "city 3"
    std::vector<std::string> tmxTexts; // the row's pieces, left to right
};

// Draws the rows; `tiles` is the road tileset and `coin` the coin tile the maps name.
Canvas drawContactSheet(const std::string& title, const std::vector<SheetRow>& rows, const Canvas& tiles,
                        const Canvas& coin);

} // namespace maps
