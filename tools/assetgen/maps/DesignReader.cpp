/*
 * Turns design text into pieces with roads, coins and objects, collecting faults as messages
 * instead of stopping at the first. readDesignFile gathers the rows of all pieces and then calls
 * buildPiece on each, which reads the grid cell by cell and afterwards joins ground and platform
 * cells into road boxes. Malformed and missing rows are replaced by '.' cells, since buildPiece
 * indexes the full grid without checking its size. Rows count from the top, while the positions
 * made from them count from the bottom.
 */
#include "maps/DesignReader.h"

#include "maps/MapGlyphs.h"

#include <algorithm>
#include <fstream>

namespace maps {
namespace {

std::string where(const PieceDesign& piece, int row) {
    return piece.file + ":" + std::to_string(piece.firstLine + 1 + row) + ": ";
}

// With 12 rows of 40 units, row 11 has its bottom at 0 and row 0 at 440.
double cellBottom(int row) {
    return double((kRows - 1 - row) * kTile);
}

// Neighbouring columns of equal height become one box standing on y 0. Tops of 80, 80, 0 and 120
// give a box 80 wide and 80 high at x 0 and one 40 wide and 120 high at x 120; the column with 0
// stays a gap.
void addGroundRoads(PieceDesign& piece) {
    int col = 0;
    while (col < kColumns) {
        const int top = piece.groundTop(col);
        int end = col + 1;
        while (end < kColumns && piece.groundTop(end) == top)
            ++end;
        if (top > 0)
            piece.roads.push_back(
                {{double(col * kTile), 0, double((end - col) * kTile), double(top)}, SolidKind::Ground});
        col = end;
    }
}

void addPlatformRoads(PieceDesign& piece) {
    // Runs are joined along a row only, so platforms stacked on each other stay separate boxes,
    // each one tile high.
    for (int row = 0; row < kRows; ++row) {
        int col = 0;
        while (col < kColumns) {
            if (piece.rows[row][col] != '=') {
                ++col;
                continue;
            }
            int end = col;
            while (end < kColumns && piece.rows[row][end] == '=')
                ++end;
            piece.roads.push_back(
                {{double(col * kTile), cellBottom(row), double((end - col) * kTile), double(kTile)},
                 SolidKind::Platform});
            col = end;
        }
    }
}

} // namespace

const char* themeName(Theme theme) {
    switch (theme) {
    case Theme::City:
        return "city";
    case Theme::Beach:
        return "beach";
    case Theme::Snow:
        return "snow";
    }
    return "city";
}

// Counts '#' cells up from the bottom row and stops at the first other cell, so a floating '#'
// adds no height and 0 means a gap.
int PieceDesign::groundTop(int column) const {
    int top = 0;
    for (int row = kRows - 1; row >= 0 && rows[row][column] == '#'; --row)
        top += kTile;
    return top;
}

void buildPiece(PieceDesign& piece, std::vector<DesignProblem>& problems) {
    // Clearing first lets a piece be built again without doubling its roads and objects.
    piece.roads.clear();
    piece.objects.clear();
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const char ch = piece.rows[row][col];
            const auto glyph = glyphFor(ch);
            if (!glyph) {
                problems.push_back({where(piece, row) + "unknown character '" + std::string(1, ch) +
                                    "' in column " + std::to_string(col + 1)});
                continue;
            }
            piece.coin[row][col] = glyph->role == GlyphRole::Coin;
            // Ground is a column standing on the bottom edge; anything floating is a platform.
            if (glyph->role == GlyphRole::Ground && row < kRows - 1 && piece.rows[row + 1][col] != '#')
                problems.push_back({where(piece, row) + "ground '#' in column " + std::to_string(col + 1) +
                                    " does not reach the bottom row (use '=' for a platform)"});
            if (glyph->role == GlyphRole::Obstacle || glyph->role == GlyphRole::Missile ||
                glyph->role == GlyphRole::Animal) {
                PlacedObject o;
                o.id = glyph->id;
                o.animal = glyph->role == GlyphRole::Animal;
                pictureSize(o.id, o.width, o.height);
                o.ho = glyph->ho;
                o.ve = glyph->ve;
                o.an = glyph->an;
                // Objects sit at the middle of their column, so column 3 gives x 140. For the
                // height, an animal 60 high in row 10 gets 40 + 30 + 2 = 72.
                o.x = col * kTile + kTile / 2.0;
                // Animals stand on their cell's floor: their anchor is the picture's centre.
                o.y = cellBottom(row) + (o.animal ? o.height / 2.0 + 2 : glyph->lift);
                o.sourceLine = piece.firstLine + 1 + row;
                piece.objects.push_back(o);
            }
        }
    }
    addGroundRoads(piece);
    addPlatformRoads(piece);
    // For equal left edges the stable sort keeps ground before platforms and higher platforms
    // before lower ones. layCourse takes this order as the test order within a piece.
    std::stable_sort(piece.roads.begin(), piece.roads.end(),
                     [](const Road& a, const Road& b) { return a.box.x < b.box.x; });
}

std::vector<PieceDesign> readDesignFile(const std::string& path, const std::string& tmxStem,
                                        std::vector<DesignProblem>& problems) {
    std::vector<PieceDesign> pieces;
    std::ifstream in(path);
    if (!in) {
        problems.push_back({path + ": cannot be read"});
        return pieces;
    }
    const bool single = tmxStem.size() > 4 && tmxStem.compare(tmxStem.size() - 4, 4, ".tmx") == 0;
    std::string line;
    int lineNo = 0;
    PieceDesign* current = nullptr;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line.rfind("piece", 0) == 0) {
            PieceDesign piece;
            piece.file = path;
            piece.firstLine = lineNo;
            const int n = int(pieces.size()) + 1;
            // Names follow the order in the file; whatever stands after "piece" on its line is not
            // read.
            piece.tmxName = single ? tmxStem : tmxStem + std::to_string(n) + ".tmx";
            pieces.push_back(std::move(piece));
            // push_back may move the pieces, so the pointer is taken anew after each one.
            current = &pieces.back();
            continue;
        }
        if (line[0] == '|') {
            if (!current) {
                problems.push_back(
                    {path + ":" + std::to_string(lineNo) + ": a row before any \"piece\" line"});
                continue;
            }
            if (line.size() != kColumns + 2 || line.back() != '|') {
                problems.push_back({path + ":" + std::to_string(lineNo) + ": a row must hold exactly " +
                                    std::to_string(kColumns) + " cells between two bars"});
                // An empty row takes the bad one's place, so the rows below it keep their height.
                line = "|" + std::string(kColumns, '.') + "|";
            }
            if (int(current->rows.size()) == kRows) {
                problems.push_back({path + ":" + std::to_string(lineNo) + ": more than " +
                                    std::to_string(kRows) + " rows in a piece"});
                continue;
            }
            current->rows.push_back(line.substr(1, kColumns));
            continue;
        }
        problems.push_back({path + ":" + std::to_string(lineNo) +
                            ": expected a comment (';'), \"piece\" or a row between bars"});
    }
    for (PieceDesign& piece : pieces) {
        if (int(piece.rows.size()) != kRows) {
            problems.push_back({path + ":" + std::to_string(piece.firstLine) + ": a piece needs " +
                                std::to_string(kRows) + " rows, found " + std::to_string(piece.rows.size())});
            piece.rows.resize(kRows, std::string(kColumns, '.'));
        }
        buildPiece(piece, problems);
    }
    return pieces;
}

} // namespace maps
