/*
 * Collects pictures or parts of sprite sheets and lays them out as one labelled PNG for looking
 * over. add() only records what to show; the drawing happens in write(), which works out the size
 * of the sheet, walks the cells row by row and has drawCell paint each one. The source surfaces
 * therefore have to stay alive until write() has returned.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kCell = 180; // picture area, square
constexpr int kLabel = 30; // two lines of small text under it
constexpr int kGap = 8;
constexpr int kTitle = 40;
// Small art is shown up to twice its size so details can be judged; big art shrinks to fit.
constexpr double kMaxZoom = 2.0;

// Shows through where a picture is transparent. `size` should be a multiple of the square, as 180
// is of 10, or the last squares stick out of the cell.
void checkerboard(cairo_t* cr, double x, double y, double size) {
    constexpr int kSquare = 10;
    for (int j = 0; j < size / kSquare; ++j)
        for (int i = 0; i < size / kSquare; ++i) {
            const double shade = (i + j) % 2 ? 0.55 : 0.68;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + i * kSquare, y + j * kSquare, kSquare, kSquare);
            cairo_fill(cr);
        }
}
} // namespace

// columns must be at least 1, because write() divides by it.
ContactSheet::ContactSheet(std::string title, int columns) : _title(std::move(title)), _columns(columns) {}

void ContactSheet::add(const std::string& label, cairo_surface_t* surface, int x, int y, int w, int h,
                       bool rotated) {
    // A width of 0 stands for the whole surface, and h is replaced along with it. A null surface
    // is recorded all the same and shows up as a red cell, so a failed load stays visible.
    if (surface && w == 0) {
        w = cairo_image_surface_get_width(surface);
        h = cairo_image_surface_get_height(surface);
    }
    _cells.push_back({label, surface, x, y, w, h, rotated});
}

void ContactSheet::drawCell(cairo_t* cr, const Cell& c, double left, double top) const {
    checkerboard(cr, left, top, kCell);
    char size[64];
    if (c.source && c.w > 0 && c.h > 0) {
        // A rotated frame is shown as stored (a quarter turn off): it covers h x w in the sheet.
        const int w = c.rotated ? c.h : c.w;
        const int h = c.rotated ? c.w : c.h;
        // The tightest limit wins: a 50 x 30 picture is doubled to 100 x 60, while a 600 x 300 one
        // shrinks by 0.3 to 180 x 90.
        const double scale = std::min({kMaxZoom, double(kCell) / w, double(kCell) / h});
        cairo_save(cr);
        cairo_translate(cr, left + (kCell - w * scale) / 2, top + (kCell - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        // The whole sheet is painted below, shifted so that the frame starts at the origin;
        // without this clip its neighbours would show around it.
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, c.source, -c.x, -c.y);
        // The filter belongs to the current source pattern, so it has to be set after the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        std::snprintf(size, sizeof size, "%d x %d%s", c.w, c.h, c.rotated ? " (rotated)" : "");
    } else {
        cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
        cairo_rectangle(cr, left, top, kCell, kCell);
        cairo_fill(cr);
        std::snprintf(size, sizeof size, "UNREADABLE");
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_select_font_face(cr, CONTACT_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    std::string label = c.label;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, label.c_str(), &ext);
    // Long names keep their end, which is the part that tells frames apart.
    while (ext.x_advance > kCell && label.size() > 4) {
        // Each pass replaces four characters with three dots, so the name gets one shorter:
        // "abcdefgh" becomes "...efgh", then "...fgh". The loop ends at four characters at the
        // latest.
        label = "..." + label.substr(4);
        cairo_text_extents(cr, label.c_str(), &ext);
    }
    cairo_move_to(cr, left, top + kCell + 12);
    cairo_show_text(cr, label.c_str());
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.45);
    cairo_move_to(cr, left, top + kCell + 25);
    cairo_show_text(cr, size);
}

bool ContactSheet::write(const std::string& path) const {
    // Rounds up so that a partly filled last row counts: 10 cells in 4 columns give (10 + 3) / 4 =
    // 3 rows. That sheet is 760 x 702 px. With no cells, only the title strip is left.
    const int rows = (static_cast<int>(_cells.size()) + _columns - 1) / _columns;
    const int width = kGap + _columns * (kCell + kGap);
    const int height = kTitle + rows * (kCell + kLabel + kGap) + kGap;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, CONTACT_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, kGap, 28);
    cairo_show_text(cr, _title.c_str());
    for (size_t i = 0; i < _cells.size(); ++i) {
        const int col = static_cast<int>(i) % _columns;
        const int row = static_cast<int>(i) / _columns;
        drawCell(cr, _cells[i], kGap + col * (kCell + kGap), kTitle + row * (kCell + kLabel + kGap));
    }
    cairo_destroy(cr);
    // Cairo reports failure through the surface's status, so a surface that could not be created
    // also ends here as false. It is released in either case.
    const bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    return ok;
}
