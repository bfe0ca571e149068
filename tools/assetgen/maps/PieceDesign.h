#pragma once
// A map piece as the level designer wrote it, turned into what the game reads from a TMX file:
// road rectangles, coin cells and placed objects, all in the piece's own y-up coordinates.
#include <string>
#include <vector>

namespace maps {

inline constexpr int kTile = 40;    // 1400 and 480 are both whole multiples of it
inline constexpr int kColumns = 35; // 35 x 40 = 1400, the width the distance count assumes
inline constexpr int kRows = 12;    // 12 x 40 = 480, the design height
inline constexpr int kPieceWidth = kColumns * kTile;
inline constexpr int kPieceHeight = kRows * kTile;
inline constexpr int kJoinHeight = 80; // every piece starts and ends on ground of this height

enum class Theme { City, Beach, Snow };
const char* themeName(Theme theme); // "city", "beach", "snow": the file name stem

struct Box {
    double x = 0, y = 0, w = 0, h = 0; // lower-left corner, y up
    double right() const { return x + w; }
    double top() const { return y + h; }
};

enum class SolidKind { Ground, Platform };

struct Road {
    Box box;
    SolidKind kind = SolidKind::Ground;
};

// One "roadblock" or "animal" object with the six values the game looks up.
struct PlacedObject {
    int id = 0;
    double x = 0, y = 0;                 // the node's position (its picture's anchor point)
    double ho = 0.5, ve = 0.0, an = 0.0; // anchor and rotation
    int width = 0, height = 0;           // picture size, for the Tiled rectangle
    bool animal = false;
    int sourceLine = 0; // design line, for messages
};

struct PieceDesign {
    std::string file;              // design file, for messages
    std::string tmxName;           // e.g. "map/city3_2.tmx"
    int firstLine = 0;             // line of the piece's header in the design file
    std::vector<std::string> rows; // kRows strings of kColumns glyphs, row 0 on top
    std::vector<Road> roads;       // in the order written (left to right)
    std::vector<PlacedObject> objects;
    bool coin[kRows][kColumns] = {}; // row 0 on top, as in the TMX layer
    bool hasObjectGroups = true;     // false only for the bonus coin map's extras

    // Top of the solid ground in a column (0 for a gap), looking from the bottom row up.
    int groundTop(int column) const;
};

// A map is four pieces; the closing and bonus pieces stand alone.
struct MapDesign {
    Theme theme = Theme::City;
    std::string label; // "3", "E4", "boss", "bonus"
    int number = 0;    // 1..10, 103/104 for the E maps, 0 otherwise
    std::vector<PieceDesign> pieces;
};

} // namespace maps
