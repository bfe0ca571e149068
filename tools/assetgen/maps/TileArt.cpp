/*
 * Paints the road tile sheet and the coin tile with cairo. The sheet is 6 x 6 tiles, two rows for
 * each theme, and the theme number picks both the rows and the colour set. Each tile is clipped to
 * its own cell and built in layers: body gradient, pattern or surface details, and last the
 * outline. Sides that join a neighbour are drawn beyond the cell, so the clip cuts their outline
 * away and only open sides show one.
 */
#include "maps/TileArt.h"

#include "maps/PieceDesign.h"

#include <cmath>

namespace maps {
namespace {

// The colour sets below are filled in by position, so the order of these fields must match theirs.
struct Look {
    Rgba cap, capEdge, body, bodyDark, detail, plank, ink;
};

// City: a grey kerb over brick-faced concrete; beach: golden sand over damp sand and shells;
// snow: a white snow cap over blue ice.
const Look kLooks[3] = {
    {Rgba::hex(0x9aa3ad), Rgba::hex(0xf2c230), Rgba::hex(0xb5774f), Rgba::hex(0x7d4a33), Rgba::hex(0x5c3524),
     Rgba::hex(0x6b7b8c), Rgba::hex(0x2a2326)},
    {Rgba::hex(0xf7d98b), Rgba::hex(0xfff1c4), Rgba::hex(0xd9a35a), Rgba::hex(0xa8713a), Rgba::hex(0xf4ede0),
     Rgba::hex(0xa8693a), Rgba::hex(0x4a2d17)},
    {Rgba::hex(0xf6fbff), Rgba::hex(0xffffff), Rgba::hex(0x8fc3e6), Rgba::hex(0x4f86b8), Rgba::hex(0xd8f0ff),
     Rgba::hex(0xa8dcf5), Rgba::hex(0x1f3550)},
};

// Scatters two numbers into a value from 0 up to but not including 1. It depends on nothing else,
// so the same tile gets the same grains and cracks in every run; the unsigned overflow is well
// defined.
double hash01(unsigned a, unsigned b) {
    unsigned h = a * 374761393u + b * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xffffff) / double(0x1000000);
}

void setColor(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void gradient(cairo_t* cr, double y0, const Rgba& top, double y1, const Rgba& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so ours can be released before the fill
    // happens.
    cairo_pattern_destroy(p);
}

// A rounded box; sides where the neighbour continues lie outside the tile, so that once the
// drawing is clipped to the tile no outline shows between two tiles that join.
void roundedBox(cairo_t* cr, double x0, double y0, double x1, double y1, bool tl, bool tr, bool bl, bool br) {
    // The path runs clockwise from the top left, with y pointing down. cairo_arc joins itself to
    // the current point with a straight line, which draws the sides. The finished path is left in
    // the context for the caller to clip, fill or copy.
    const double r = 9;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + (tl ? r : 0), y0);
    if (tr)
        cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    else
        cairo_line_to(cr, x1, y0);
    if (br)
        cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    else
        cairo_line_to(cr, x1, y1);
    if (bl)
        cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    else
        cairo_line_to(cr, x0, y1);
    if (tl)
        cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    else
        cairo_line_to(cr, x0, y0);
    cairo_close_path(cr);
}

// Draws over the body fill inside whatever clip the caller has set. The current path must be empty
// on entry, or leftovers would be stroked or filled along with the pattern.
void bodyPattern(cairo_t* cr, int theme, double x, double y, const Look& k, unsigned seed) {
    if (theme == 0) {
        // Bricks, 10 high, offset every other course; joins fall on the tile edges so tiles repeat.
        setColor(cr, k.detail);
        cairo_set_line_width(cr, 1.5);
        for (int row = 0; row < 4; ++row) {
            const double yy = y + row * 10;
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x + kTile, yy);
            const double off = row % 2 ? 10 : 30;
            cairo_move_to(cr, x + off, yy);
            cairo_line_to(cr, x + off, yy + 10);
            if (row % 2) {
                cairo_move_to(cr, x + off + 20, yy);
                cairo_line_to(cr, x + off + 20, yy + 10);
            }
        }
        cairo_stroke(cr);
    } else if (theme == 1) {
        // Sand grains and a shell now and then.
        for (int i = 0; i < 9; ++i) {
            setColor(cr, i % 3 ? k.bodyDark : k.detail);
            // Centres fall between 3 and 37 from the tile's corner, so even the larger grains stay
            // whole within it. Grains 0, 3 and 6 are the larger, light ones.
            cairo_arc(cr, x + 3 + 34 * hash01(seed, i), y + 3 + 34 * hash01(seed + 7, i), i % 3 ? 1.3 : 1.8,
                      0, 2 * M_PI);
            cairo_fill(cr);
        }
        // The caller's seed is 3x + 7y + theme, so x never changes the remainder and the row
        // decides: the upper beach row at y 80 gives 561 + 3x and gets a shell, the lower one at y
        // 120 gives 841 + 3x and gets none.
        if (seed % 3 == 0) {
            setColor(cr, Rgba::hex(0xf6c6b8));
            cairo_arc(cr, x + 26, y + 26, 4.5, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            cairo_fill_preserve(cr);
            setColor(cr, k.ink);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    } else {
        // Cracks and glints in the ice.
        setColor(cr, k.detail);
        cairo_set_line_width(cr, 1.4);
        // a stays below 30 and b below 28, so both cracks end less than 36 from the left edge and
        // never have to meet one in the next tile.
        const double a = 6 + 24 * hash01(seed, 1), b = 8 + 20 * hash01(seed, 2);
        cairo_move_to(cr, x + a, y + 8);
        cairo_line_to(cr, x + a + 6, y + 18);
        cairo_line_to(cr, x + a + 2, y + 28);
        cairo_move_to(cr, x + b, y + 30);
        cairo_line_to(cr, x + b + 8, y + 36);
        cairo_stroke(cr);
        cairo_arc(cr, x + 30, y + 12, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The flags name the open sides. There is none for the bottom: the shape always runs past it, so
// ground tiles show no lower outline.
void drawGroundTile(cairo_t* cr, int theme, double x, double y, bool top, bool left, bool right) {
    const Look& k = kLooks[theme];
    // The inset is half the outline's width of 3, which keeps the whole line inside the tile on
    // open sides; the overhang is wide enough to push it fully outside on joined ones.
    const double in = 1.5, out = 6;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, kTile, kTile);
    cairo_clip(cr);
    roundedBox(cr, left ? x + in : x - out, top ? y + in : y - out, right ? x + kTile - in : x + kTile + out,
               y + kTile + out, top && left, top && right, false, false);
    // The fill below uses up the path, so a copy is kept for the outline.
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    gradient(cr, y, k.body, y + kTile, k.bodyDark);
    cairo_fill(cr);
    // Seeding by position gives each tile of the sheet its own pattern.
    bodyPattern(cr, theme, x, y, k, unsigned(x * 3 + y * 7 + theme));
    if (top) {
        // The running surface: a thick cap with a light lip and a dark line under it.
        const double capH = theme == 2 ? 15 : 13;
        cairo_new_path(cr);
        cairo_move_to(cr, x - out, y);
        cairo_line_to(cr, x + kTile + out, y);
        if (theme == 2) {
            // Zigzag lower edge from right to left, alternating between 12 and 17 below the tile's
            // top. It runs to i = -1 to pass the left edge; -1 % 2 is -1, not 0, so that point is
            // a low one too.
            for (int i = 5; i >= -1; --i)
                cairo_line_to(cr, x + i * 8, y + capH - 3 + (i % 2 ? 5 : 0));
        } else {
            cairo_line_to(cr, x + kTile + out, y + capH);
            cairo_line_to(cr, x - out, y + capH);
        }
        cairo_close_path(cr);
        gradient(cr, y, k.capEdge, y + capH, k.cap);
        cairo_fill(cr);
        setColor(cr, k.ink.lighter(0.15));
        cairo_set_line_width(cr, 2);
        if (theme == 2) {
            cairo_move_to(cr, x + 48, y + capH + 2);
            for (int i = 5; i >= -1; --i)
                cairo_line_to(cr, x + i * 8, y + capH - 3 + (i % 2 ? 5 : 0));
        } else {
            cairo_move_to(cr, x - out, y + capH);
            cairo_line_to(cr, x + kTile + out, y + capH);
        }
        cairo_stroke(cr);
        if (theme == 0) {
            setColor(cr, k.capEdge);
            cairo_rectangle(cr, x + 4, y + 5, 14, 3);
            cairo_rectangle(cr, x + 24, y + 5, 12, 3);
            cairo_fill(cr);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_rectangle(cr, x, y + 3, kTile, 2);
        cairo_fill(cr);
    }
    // Drops the clip to the rounded shape but keeps the one to the tile. With the inner clip still
    // set, the outer half of the outline would be cut off.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    setColor(cr, k.ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Works in the same order as drawGroundTile, but top and bottom are both open, so each platform
// tile has an upper and a lower outline and an open end is rounded at both corners.
void drawPlatformTile(cairo_t* cr, int theme, double x, double y, bool left, bool right) {
    const Look& k = kLooks[theme];
    const double in = 1.5, out = 6;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, kTile, kTile);
    cairo_clip(cr);
    roundedBox(cr, left ? x + in : x - out, y + in, right ? x + kTile - in : x + kTile + out, y + kTile - in,
               left, right, left, right);
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    gradient(cr, y, k.plank.lighter(0.3), y + kTile, k.plank.darker(0.25));
    cairo_fill(cr);
    if (theme == 0) {
        // A steel girder: flanges and rivets.
        setColor(cr, k.plank.darker(0.4));
        // The strips start and end outside the tile so that they run on without a break into the
        // next platform tile.
        cairo_rectangle(cr, x - out, y + 9, kTile + 2 * out, 3);
        cairo_rectangle(cr, x - out, y + 28, kTile + 2 * out, 3);
        cairo_fill(cr);
        setColor(cr, k.plank.lighter(0.6));
        for (double rx : {10.0, 30.0}) {
            cairo_arc(cr, x + rx, y + 20, 2.5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else if (theme == 1) {
        // Planks with wood grain.
        setColor(cr, k.plank.darker(0.45));
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, x - out, y + 20);
        cairo_line_to(cr, x + kTile + out, y + 20);
        cairo_move_to(cr, x + 6, y + 11);
        cairo_curve_to(cr, x + 14, y + 8, x + 22, y + 14, x + 32, y + 11);
        cairo_move_to(cr, x + 4, y + 30);
        cairo_curve_to(cr, x + 12, y + 27, x + 24, y + 33, x + 36, y + 29);
        cairo_stroke(cr);
    } else {
        // A block of clear ice with a snow lip.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_move_to(cr, x + 8, y + 30);
        cairo_line_to(cr, x + 16, y + 14);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        setColor(cr, k.cap);
        cairo_rectangle(cr, x - out, y, kTile + 2 * out, 9);
        cairo_fill(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_rectangle(cr, x, y + 4, kTile, 2.5);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    setColor(cr, k.ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

Canvas drawRoadTiles() {
    Canvas c(6 * kTile, 6 * kTile);
    cairo_t* cr = c.cr();
    for (int theme = 0; theme < 3; ++theme) {
        // Each theme takes 80 units of height: city starts at y 0, beach at 80, snow at 160. The
        // cell positions are the sheet's layout, so moving a call changes which picture a cell
        // holds.
        const double y0 = theme * 2 * kTile, y1 = y0 + kTile;
        // Top row: top-left, top, top-right, platform left, platform, platform right.
        drawGroundTile(cr, theme, 0, y0, true, true, false);
        drawGroundTile(cr, theme, kTile, y0, true, false, false);
        drawGroundTile(cr, theme, 2 * kTile, y0, true, false, true);
        drawPlatformTile(cr, theme, 3 * kTile, y0, true, false);
        drawPlatformTile(cr, theme, 4 * kTile, y0, false, false);
        drawPlatformTile(cr, theme, 5 * kTile, y0, false, true);
        // Bottom row: body left, body, body right, lone top, lone body, lone platform.
        drawGroundTile(cr, theme, 0, y1, false, true, false);
        drawGroundTile(cr, theme, kTile, y1, false, false, false);
        drawGroundTile(cr, theme, 2 * kTile, y1, false, false, true);
        drawGroundTile(cr, theme, 3 * kTile, y1, true, true, true);
        drawGroundTile(cr, theme, 4 * kTile, y1, false, true, true);
        drawPlatformTile(cr, theme, 5 * kTile, y1, true, true);
    }
    return c;
}

Canvas drawCoinTile() {
    Canvas c(kTile, kTile);
    const double cx = kTile / 2.0, cy = kTile / 2.0, r = 15;
    // Painted from back to front: disc, inner ring, star, then a half-clear glint at the upper
    // left. The disc spans 5 to 35 in a tile of 40, which leaves room for its outline.
    c.circle(cx, cy, r);
    c.fillShaded(Rgba::hex(0xffc21a), Rgba::hex(0x7a4a00), 2.5, cy - r, cy + r);
    c.circle(cx, cy, r - 4.5);
    cairo_set_source_rgba(c.cr(), 0.85, 0.55, 0.0, 0.9);
    cairo_set_line_width(c.cr(), 1.8);
    cairo_stroke(c.cr());
    c.star(cx, cy + 0.5, 7.5, 3.4);
    c.fillShaded(Rgba::hex(0xfff0a0), Rgba::hex(0xb57400), 1.2, cy - 8, cy + 8);
    cairo_set_source_rgba(c.cr(), 1, 1, 1, 0.75);
    c.ellipse(cx - 6, cy - 8, 4.5, 2.5);
    cairo_fill(c.cr());
    return c;
}

} // namespace maps
