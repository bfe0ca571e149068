/*
 * Draws rows of map pieces, scaled down, on one canvas with a title and row labels.
 * drawContactSheet places the cells and parses each TMX text; drawPiece then paints one parsed map
 * in the map's own units: sky, tiles, road outlines, and obstacles and animals on top. Tiles are
 * laid from the top down, while objects count y upwards from the bottom, so objects are flipped
 * with h - y. A text that cannot be parsed leaves a message in its cell and the rest goes on.
 */
#include "maps/ContactSheet.h"

#include "maps/MapGlyphs.h"
#include "maps/PieceDesign.h"
#include "maps/TmxReadBack.h"
#include "maps/TmxWriter.h"

#include <cstdlib>

namespace maps {
namespace {

constexpr double kScale = 0.3;
constexpr int kLabelWidth = 110;
constexpr int kRowGap = 18;
constexpr int kTitleHeight = 40;

Rgba kindColour(int id, bool animal) {
    if (animal)
        return id == 23 ? Rgba::hex(0xd23c3c) : id == 24 ? Rgba::hex(0x2fb4ff) : Rgba::hex(0x3cc25a);
    return id == 6 ? Rgba::hex(0xffe14a) : Rgba::hex(0xe0503a);
}

// A missing property reads as 0, and so does text that is not a number, so an object without AN is
// drawn unturned.
double prop(const TmxObject& o, const char* name) {
    const auto it = o.properties.find(name);
    return it == o.properties.end() ? 0 : std::strtod(it->second.c_str(), nullptr);
}

void drawPiece(cairo_t* cr, const TmxMap& m, double x0, double y0, const Canvas& tiles, const Canvas& coin) {
    const double w = m.width * m.tileWidth, h = m.height * m.tileHeight;
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_scale(cr, kScale, kScale);
    // The clip keeps objects that reach past the piece's edge out of the neighbouring cells.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.78, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.88, 0.95, 1.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    for (const auto& [name, gids] : m.layers) {
        for (int row = 0; row < m.height; ++row)
            for (int col = 0; col < m.width; ++col) {
                const int gid = gids[row * m.width + col];
                if (gid <= 0)
                    continue;
                const double tx = col * m.tileWidth, ty = row * m.tileHeight;
                cairo_save(cr);
                cairo_rectangle(cr, tx, ty, m.tileWidth, m.tileHeight);
                cairo_clip(cr);
                if (gid >= kCoinGid) {
                    cairo_set_source_surface(cr, coin.surface(), tx, ty);
                } else {
                    // The whole tileset is shifted so that the wanted tile lands on this cell, and
                    // the clip hides the others. Gid 1 is local tile 0 and needs no shift.
                    const int local = gid - 1;
                    const double sx = (local % kRoadTileColumns) * m.tileWidth,
                                 sy = (local / kRoadTileColumns) * m.tileHeight;
                    cairo_set_source_surface(cr, tiles.surface(), tx - sx, ty - sy);
                }
                cairo_paint(cr);
                cairo_restore(cr);
            }
    }
    // Road boxes as the game tests them.
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.9, 0.8);
    cairo_set_line_width(cr, 3);
    for (const TmxObject& r : m.groups.count("road") ? m.groups.at("road") : std::vector<TmxObject>{}) {
        // The box's y is its bottom, so its upper edge on the sheet is h - y - height: a road 80
        // high at y 0 in a 480-unit map starts at 400. The 1.5 inset keeps the 3-wide outline
        // inside the box.
        cairo_rectangle(cr, r.x + 1.5, h - r.y - r.height + 1.5, r.width - 3, r.height - 3);
        cairo_stroke(cr);
    }
    for (const char* group : {"roadblock", "animal"}) {
        if (!m.groups.count(group))
            continue;
        const bool animal = std::string(group) == "animal";
        for (const TmxObject& o : m.groups.at(group)) {
            const int id = int(prop(o, "ID"));
            const double ho = prop(o, "HO"), ve = prop(o, "VE"), an = prop(o, "AN");
            const std::string letter(1, symbolFor(id));
            if (id == 19) {
                // A missile mark: the flight line 30 above it and a warning sign.
                const double ly = h - (o.y + 30);
                cairo_new_path(cr);
                cairo_set_source_rgba(cr, 1, 0.45, 0, 0.9);
                cairo_set_line_width(cr, 4);
                cairo_move_to(cr, o.x - 60, ly);
                cairo_line_to(cr, o.x + 60, ly);
                cairo_stroke(cr);
                cairo_move_to(cr, o.x - 60, ly);
                cairo_line_to(cr, o.x - 30, ly - 14);
                cairo_line_to(cr, o.x - 30, ly + 14);
                cairo_close_path(cr);
                cairo_fill(cr);
                continue;
            }
            int pw = 0, ph = 0;
            pictureSize(id, pw, ph);
            const Rgba c = kindColour(id, animal);
            cairo_save(cr);
            // cairo_save does not cover the path, and the last letter shown left a current point
            // behind; without clearing it, the circle would be joined to that point by a line.
            cairo_new_path(cr);
            cairo_translate(cr, o.x, h - o.y);
            // With y pointing down, cairo turns positive angles clockwise, the same sense
            // hazardFor uses.
            cairo_rotate(cr, an * 3.14159265358979 / 180.0);
            // ho and ve give the anchor's place in the picture as fractions from the left and the
            // bottom. With ho 0.5 and ve 0 the rectangle runs from -pw/2 to pw/2 and from -ph to
            // 0, so it stands on the anchor.
            if (animal)
                cairo_arc(cr, (0.5 - ho) * pw, -(0.5 - ve) * ph, pw * 0.5, 0, 2 * 3.14159265358979);
            else
                cairo_rectangle(cr, -ho * pw, -(1 - ve) * ph, pw, ph);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.85);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.1, 0.05, 0.05, 1);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 34);
            cairo_text_extents_t e;
            cairo_text_extents(cr, letter.c_str(), &e);
            const double cx = (0.5 - ho) * pw, cy = -(0.5 - ve) * ph;
            // Taking off the bearings centres the visible ink of the letter, not its text origin.
            cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_show_text(cr, letter.c_str());
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
    // The piece's clip and scale end with the restore, so this frame is one sheet unit wide
    // whatever kScale is.
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, w * kScale - 1, h * kScale - 1);
    cairo_stroke(cr);
}

} // namespace

Canvas drawContactSheet(const std::string& title, const std::vector<SheetRow>& rows, const Canvas& tiles,
                        const Canvas& coin) {
    const double pieceW = kPieceWidth * kScale, pieceH = kPieceHeight * kScale;
    // There is room for four pieces in a row; a fifth would run past the right edge.
    const int width = kLabelWidth + int(4 * pieceW) + 10;
    const int height = kTitleHeight + int(rows.size()) * int(pieceH + kRowGap) + 10;
    Canvas sheet(width, height);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
    cairo_paint(cr);
    sheet.text(title, width / 2.0, kTitleHeight / 2.0, 22, Rgba::hex(0xffffff));
    for (size_t r = 0; r < rows.size(); ++r) {
        const double y0 = kTitleHeight + double(r) * (pieceH + kRowGap);
        sheet.text(rows[r].label, kLabelWidth / 2.0, y0 + pieceH / 2, 16, Rgba::hex(0xffe27a));
        for (size_t k = 0; k < rows[r].tmxTexts.size(); ++k) {
            TmxMap m;
            std::string error;
            const double x0 = kLabelWidth + double(k) * pieceW;
            if (!readTmx(rows[r].tmxTexts[k], m, error)) {
                sheet.text("unreadable: " + error, x0 + pieceW / 2, y0 + pieceH / 2, 12, Rgba::hex(0xff4040));
                continue;
            }
            drawPiece(cr, m, x0, y0, tiles, coin);
        }
    }
    return sheet;
}

} // namespace maps
