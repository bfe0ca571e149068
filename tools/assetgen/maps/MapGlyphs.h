#pragma once
// The level designer's alphabet: what each character of a design row places, and how an object
// sits in its cell. Kept as one table so the legend in the data folder and the code agree.
#include <optional>
#include <string_view>

namespace maps {

enum class GlyphRole { Empty, Ground, Platform, Coin, Obstacle, Missile, Animal };

struct Glyph {
    char symbol;
    GlyphRole role;
    int id;            // object "ID" (0 for tiles)
    double ho, ve, an; // anchor and rotation written to the object
    double lift;       // the anchor's height above the cell's bottom edge
    std::string_view what;
};

// The glyph for a design character, or nothing for an unknown one.
std::optional<Glyph> glyphFor(char symbol);
// Picture size of an object kind (from the fixed art table); 40 x 40 for a missile mark.
void pictureSize(int id, int& width, int& height);
// Short English name of an object kind, for the tables.
std::string_view kindName(int id);
// Obstacle kinds that fit a theme ("city", "beach", "snow"); missile marks fit every theme.
bool obstacleFitsTheme(int id, std::string_view theme);

} // namespace maps

namespace maps {
// The design character that places an object kind (the standing bolt for lightning).
char symbolFor(int id);
} // namespace maps
