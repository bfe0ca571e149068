/*
 * Turns a piece's character grid and its placed things into the text of one TMX map. The grid
 * becomes two lists of tile numbers, ground and coins, where roadTileIndex chooses each road tile
 * by comparing a cell with its neighbours. The text then follows in fixed order: tilesets, the two
 * layers, and three object groups whose objects share one running id. Heights are turned from y up
 * to y down on the way out.
 */
#include "maps/TmxWriter.h"

#include "maps/MapGlyphs.h"

#include <cstdio>
#include <sstream>

namespace maps {
namespace {

// Road tile slots inside a theme's two rows of map/road-2.png.
enum RoadTile {
    // These values are the local tile indices that roadTileIndex returns and writeTmx adds to the
    // theme's first tile, so their order has to stay that of the pictures in the tileset.
    kTopLeft = 0,
    kTopMid,
    kTopRight,
    kPlatLeft,
    kPlatMid,
    kPlatRight,
    kBodyLeft,
    kBodyMid,
    kBodyRight,
    kTopSolo,
    kBodySolo,
    kPlatSolo
};

// Two decimals at most, without needless zeros: 12.50 becomes 12.5 and 40.00 becomes 40. The
// decimal point is always there to stop the first loop, so the zeros of 100 survive. A tiny
// negative value rounds to -0.00 and ends as 0.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s(buf);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

// Rows outside the grid count as empty, so ground in the top row still gets a surface. Columns
// outside repeat the edge cell of the same row.
char at(const PieceDesign& p, int row, int col) {
    if (row < 0 || row >= kRows)
        return '.';
    // Ground runs on into the neighbouring pieces, so the piece edges get no kerb.
    if (col < 0 || col >= kColumns)
        return p.rows[row][col < 0 ? 0 : kColumns - 1];
    return p.rows[row][col];
}

void writeLayer(std::ostringstream& out, int id, const char* name, const std::vector<int>& gids) {
    out << " <layer id=\"" << id << "\" name=\"" << name << "\" width=\"" << kColumns << "\" height=\""
        << kRows << "\">\n";
    out << "  <data encoding=\"csv\">\n";
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            out << gids[row * kColumns + col];
            // Commas separate all the numbers, also across line ends; just the very last cell goes
            // without one.
            if (row != kRows - 1 || col != kColumns - 1)
                out << ',';
        }
        out << '\n';
    }
    out << "</data>\n </layer>\n";
}

} // namespace

// A side is open when the neighbour is a different character, so a platform touching ground still
// gets its end cap there. For example, the first cell of two ground cells with empty cells above
// and to the left is open on the left alone and becomes kTopLeft.
int roadTileIndex(const PieceDesign& piece, int row, int col) {
    const char self = at(piece, row, col);
    const bool leftOpen = at(piece, row, col - 1) != self;
    const bool rightOpen = at(piece, row, col + 1) != self;
    if (self == '=')
        return leftOpen && rightOpen ? kPlatSolo : leftOpen ? kPlatLeft : rightOpen ? kPlatRight : kPlatMid;
    // Only ground above makes a cell a body tile; a platform directly above leaves it a surface
    // tile.
    const bool top = at(piece, row - 1, col) != '#';
    if (top)
        return leftOpen && rightOpen ? kTopSolo : leftOpen ? kTopLeft : rightOpen ? kTopRight : kTopMid;
    return leftOpen && rightOpen ? kBodySolo : leftOpen ? kBodyLeft : rightOpen ? kBodyRight : kBodyMid;
}

std::string writeTmx(const PieceDesign& piece, Theme theme) {
    std::vector<int> ground(kRows * kColumns, 0), coins(kRows * kColumns, 0);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            const char ch = piece.rows[row][col];
            // Tile numbers start at 1, as 0 means an empty cell. With theme value 1 and kTopMid
            // the sum is 1 + 12 + 1 = 14.
            if (ch == '#' || ch == '=')
                ground[row * kColumns + col] =
                    1 + int(theme) * kRoadTilesPerTheme + roadTileIndex(piece, row, col);
            if (piece.coin[row][col])
                coins[row * kColumns + col] = kCoinGid;
        }

    int nextObject = 1;
    std::ostringstream out;
    // Each road and each object is written exactly once with ids from 1 up, so the next free id in
    // the header is this count plus one. A new kind of object has to be counted here as well.
    // Likewise nextlayerid is 6 because the layers and groups below use the ids 1 to 5.
    const int objectCount = int(piece.roads.size() + piece.objects.size());
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<map version=\"1.8\" tiledversion=\"1.8.6\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" width=\""
        << kColumns << "\" height=\"" << kRows << "\" tilewidth=\"" << kTile << "\" tileheight=\"" << kTile
        << "\" infinite=\"0\" nextlayerid=\"6\" nextobjectid=\"" << objectCount + 1 << "\">\n";
    out << " <tileset firstgid=\"1\" name=\"road\" tilewidth=\"" << kTile << "\" tileheight=\"" << kTile
        << "\" tilecount=\"" << kRoadTileCount << "\" columns=\"" << kRoadTileColumns << "\">\n";
    out << "  <image source=\"road-2.png\" width=\"" << kRoadTileColumns * kTile << "\" height=\""
        << kRoadTileCount / kRoadTileColumns * kTile << "\"/>\n </tileset>\n";
    out << " <tileset firstgid=\"" << kCoinGid << "\" name=\"coin\" tilewidth=\"" << kTile
        << "\" tileheight=\"" << kTile << "\" tilecount=\"1\" columns=\"1\">\n";
    out << "  <image source=\"goldcoin3.png\" width=\"" << kTile << "\" height=\"" << kTile
        << "\"/>\n </tileset>\n";
    writeLayer(out, 1, "ground", ground);
    writeLayer(out, 2, "coin", coins);

    // Tiled's y runs down from the map's top edge and names a rectangle by its top-left corner.
    out << " <objectgroup id=\"3\" name=\"road\">\n";
    for (const Road& r : piece.roads) {
        out << "  <object id=\"" << nextObject++ << "\" type=\""
            << (r.kind == SolidKind::Ground ? "ground" : "platform") << "\" x=\"" << num(r.box.x) << "\" y=\""
            << num(kPieceHeight - r.box.top()) << "\" width=\"" << num(r.box.w) << "\" height=\""
            << num(r.box.h) << "\"/>\n";
    }
    out << " </objectgroup>\n";
    // The objects are walked twice, first for the roadblock group with id 4, then for the animal
    // group with id 5. The skip below puts each one into just one of them, and nextObject runs on
    // across both passes.
    for (int pass = 0; pass < 2; ++pass) {
        const bool animals = pass == 1;
        out << " <objectgroup id=\"" << 4 + pass << "\" name=\"" << (animals ? "animal" : "roadblock")
            << "\">\n";
        for (const PlacedObject& o : piece.objects) {
            if (o.animal != animals)
                continue;
            // The game takes the object's lower-left corner as the node position.
            out << "  <object id=\"" << nextObject++ << "\" name=\"" << kindName(o.id) << "\" x=\""
                << num(o.x) << "\" y=\"" << num(kPieceHeight - o.y - o.height) << "\" width=\"" << o.width
                << "\" height=\"" << o.height << "\">\n";
            out << "   <properties>\n";
            out << "    <property name=\"AN\" type=\"float\" value=\"" << num(o.an) << "\"/>\n";
            out << "    <property name=\"HO\" type=\"float\" value=\"" << num(o.ho) << "\"/>\n";
            out << "    <property name=\"ID\" type=\"int\" value=\"" << o.id << "\"/>\n";
            out << "    <property name=\"MO\" type=\"float\" value=\"0\"/>\n";
            out << "    <property name=\"RO\" type=\"float\" value=\"0\"/>\n";
            out << "    <property name=\"VE\" type=\"float\" value=\"" << num(o.ve) << "\"/>\n";
            out << "   </properties>\n  </object>\n";
        }
        out << " </objectgroup>\n";
    }
    out << "</map>\n";
    return out.str();
}

} // namespace maps
