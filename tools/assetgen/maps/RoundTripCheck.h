#pragma once
// Reads a written TMX back and compares it with the design it came from: the layers, groups and
// six properties the game looks up, and every object where the design put it (after Tiled's
// y-down coordinates are turned back into the game's y-up ones).
#include "maps/DesignReader.h"
#include "maps/PieceDesign.h"

#include <string>
#include <vector>

namespace maps {

void checkRoundTrip(const PieceDesign& piece, const std::string& tmxText, bool bonus,
                    std::vector<DesignProblem>& problems);

} // namespace maps
