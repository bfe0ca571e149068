/*
 * Translates between design characters, object ids, picture sizes and names, and tells which
 * obstacles suit a theme. Two constant tables hold the glyphs and the theme lists, and the lookups
 * scan them from the top, so the order of entries counts where a symbol or id could match twice.
 * Nothing here keeps state, so the functions can be called in any order.
 */
#include "maps/MapGlyphs.h"

#include "common/ObjectSizes.h"

#include <algorithm>
#include <array>

namespace maps {
namespace {

// Hanging things (chain ball, icicle) and the flat bolt leave 46 units under them: a ducking
// hero (32 high from 5 above its feet) slips under, a standing one (80 high) does not.
constexpr double kDuckClearance = 46;

// The fields follow Glyph: symbol, role, id, ho, ve, an, lift, what. Lightning has two entries
// with id 6, told apart by the angle: the standing bolt has 0, the flat one 90. The flat bolt is
// anchored at its middle (ve 0.5), so its lift is 46 + 14 = 60.
constexpr Glyph kGlyphs[] = {
    {'.', GlyphRole::Empty, 0, 0, 0, 0, 0, "nothing"},
    {'#', GlyphRole::Ground, 0, 0, 0, 0, 0, "ground (a column reaching down to the bottom row)"},
    {'=', GlyphRole::Platform, 0, 0, 0, 0, 0, "floating platform"},
    {'o', GlyphRole::Coin, 0, 0, 0, 0, 0, "gold coin"},
    {'b', GlyphRole::Obstacle, 1, 0.5, 0, 0, 0, "barrel"},
    {'k', GlyphRole::Obstacle, 2, 0.5, 0, 0, 0, "big block"},
    {'c', GlyphRole::Obstacle, 3, 0.5, 0, 0, 0, "crate"},
    {'l', GlyphRole::Obstacle, 4, 0.5, 0, 0, 0, "low block"},
    {'h', GlyphRole::Obstacle, 5, 0.5, 0, 0, kDuckClearance, "chain ball (duck under it)"},
    {'|', GlyphRole::Obstacle, 6, 0.5, 0, 0, 0, "standing lightning bolt"},
    {'-', GlyphRole::Obstacle, 6, 0.5, 0.5, 90, kDuckClearance + 14, "flat lightning bolt (duck under it)"},
    {'s', GlyphRole::Obstacle, 16, 0.5, 0, 0, 0, "spirit (patrols 50 each way)"},
    {'i', GlyphRole::Obstacle, 17, 0.5, 0, 0, kDuckClearance, "icicle (duck under it)"},
    {'w', GlyphRole::Obstacle, 18, 0.5, 0, 0, 0, "snowball (rolls 100 to the left and back)"},
    {'x', GlyphRole::Obstacle, 20, 0.5, 0, 0, 0, "crab"},
    {'t', GlyphRole::Obstacle, 21, 0.5, 0, 0, 0, "turtle"},
    {'q', GlyphRole::Obstacle, 22, 0.5, 0, 0, 0, "octopus"},
    {'!', GlyphRole::Missile, 19, 0.5, 0, 0, 0,
     "missile mark (the missile flies 30 above the cell's bottom)"},
    {'P', GlyphRole::Animal, 7, 0.5, 0.5, 0, 0, "panda"},
    {'C', GlyphRole::Animal, 8, 0.5, 0.5, 0, 0, "cat"},
    {'B', GlyphRole::Animal, 9, 0.5, 0.5, 0, 0, "bear"},
    {'R', GlyphRole::Animal, 10, 0.5, 0.5, 0, 0, "rabbit"},
    {'H', GlyphRole::Animal, 11, 0.5, 0.5, 0, 0, "chicken"},
    {'L', GlyphRole::Animal, 12, 0.5, 0.5, 0, 0, "llama"},
    {'G', GlyphRole::Animal, 13, 0.5, 0.5, 0, 0, "pig"},
    {'K', GlyphRole::Animal, 14, 0.5, 0.5, 0, 0, "big cat"},
    {'D', GlyphRole::Animal, 15, 0.5, 0.5, 0, 0, "big panda"},
    {'M', GlyphRole::Animal, 23, 0.5, 0.5, 0, 0, "magnet"},
    {'U', GlyphRole::Animal, 24, 0.5, 0.5, 0, 0, "rush"},
};

struct ThemeKinds {
    std::string_view theme;
    // Lists shorter than six are filled up with 0, an id that no obstacle in the glyph table has.
    std::array<int, 6> kinds;
};

// City streets get barrels, blocks, crates, chain balls and bolts; the beach its animals of the
// shore; the snow ice, snowballs and spirits. Crates fit everywhere.
constexpr ThemeKinds kThemeKinds[] = {
    {"city", {1, 2, 3, 4, 5, 6}},
    {"beach", {20, 21, 22, 3, 0, 0}},
    {"snow", {17, 18, 16, 3, 0, 0}},
};

} // namespace

// A '.' does return a glyph, with the role Empty, so a caller can tell an empty cell from a
// mistyped character.
std::optional<Glyph> glyphFor(char symbol) {
    for (const Glyph& g : kGlyphs)
        if (g.symbol == symbol)
            return g;
    return std::nullopt;
}

// The 40 x 40 default is kept for any id found in neither art table. Both tables are always
// scanned, so an id present in both would end up with its animal size.
void pictureSize(int id, int& width, int& height) {
    width = height = 40;
    for (const ObjectArt& a : kObstacleArt)
        if (a.id == id) {
            width = a.width;
            height = a.height;
        }
    for (const ObjectArt& a : kAnimalArt)
        if (a.id == id) {
            width = a.width;
            height = a.height;
        }
}

// The names are string literals, so the returned view stays valid for the whole run. A new object
// kind needs a case here, or messages and tables call it "unknown".
std::string_view kindName(int id) {
    switch (id) {
    case 1:
        return "barrel";
    case 2:
        return "big block";
    case 3:
        return "crate";
    case 4:
        return "low block";
    case 5:
        return "chain ball";
    case 6:
        return "lightning";
    case 16:
        return "spirit";
    case 17:
        return "icicle";
    case 18:
        return "snowball";
    case 19:
        return "missile";
    case 20:
        return "crab";
    case 21:
        return "turtle";
    case 22:
        return "octopus";
    case 7:
        return "panda";
    case 8:
        return "cat";
    case 9:
        return "bear";
    case 10:
        return "rabbit";
    case 11:
        return "chicken";
    case 12:
        return "llama";
    case 13:
        return "pig";
    case 14:
        return "big cat";
    case 15:
        return "big panda";
    case 23:
        return "magnet";
    case 24:
        return "rush";
    default:
        return "unknown";
    }
}

// Missile marks are accepted before the theme is looked at, even for a theme name that is not in
// the table; any other id with such a name is refused.
bool obstacleFitsTheme(int id, std::string_view theme) {
    if (id == 19)
        return true;
    for (const ThemeKinds& t : kThemeKinds)
        if (t.theme == theme)
            return std::find(t.kinds.begin(), t.kinds.end(), id) != t.kinds.end();
    return false;
}

} // namespace maps

namespace maps {
// The first entry with the id wins, so id 6 gives '|' because the standing bolt comes before the
// flat one in the table. The role test leaves out the tiles, which share id 0; an id of 0
// therefore gives '?'.
char symbolFor(int id) {
    for (const Glyph& g : kGlyphs)
        if (g.id == id &&
            (g.role == GlyphRole::Obstacle || g.role == GlyphRole::Animal || g.role == GlyphRole::Missile))
            return g.symbol;
    return '?';
}
} // namespace maps
