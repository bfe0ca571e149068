#pragma once
// Reads the level designers' text files: "piece N" headers followed by twelve rows written
// between bars, one character per 40 x 40 cell (the alphabet is in MapGlyphs.h).
#include "maps/PieceDesign.h"

#include <string>
#include <vector>

namespace maps {

struct DesignProblem {
    std::string message; // "file:line: what is wrong"
};

// Parses one design file into its pieces; every fault becomes one problem naming the line.
// `tmxStem` names the pieces: "map/city3_" gives "map/city3_1.tmx" and so on; a stem that
// already ends in ".tmx" names a single piece.
std::vector<PieceDesign> readDesignFile(const std::string& path, const std::string& tmxStem,
                                        std::vector<DesignProblem>& problems);

// Turns a piece's rows into roads, coins and objects (used by the reader and by checks that
// build pieces in memory).
void buildPiece(PieceDesign& piece, std::vector<DesignProblem>& problems);

} // namespace maps
