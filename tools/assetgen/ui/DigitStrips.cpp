// Glyph strips for the engine's fixed-width digit labels: every glyph sits in a cell of exactly
// the width and height the game gives the label, so the strip's size is cells x glyph width.
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <algorithm>
#include <string>

namespace ui {

namespace {

struct DigitStrip {
    const char* path;
    int glyphW;
    int glyphH;
    // The characters drawn, in label order starting at '0'. '%' stands in the cell that the
    // label selects with ';' (the mission progress prints "%d;").
    const char* glyphs;
    Rgba top;
    Rgba bottom;
    double outline;
};

const DigitStrip kStrips[] = {
    {"all/lab_gold.png", 16, 22, "0123456789", Rgba::hex(0xffffff), Rgba::hex(0xffe07a), 1.6},
    {"all/lab_1.png", 16, 22, "0123456789:", Rgba::hex(0xffffff), Rgba::hex(0xbfe8ff), 1.6},
    {"lev/labNum.png", 28, 38, "0123456789", Rgba::hex(0xffffff), Rgba::hex(0xfff0a0), 2.6},
    {"renwu/rwNumLab.png", 10, 12, "0123456789:%", Rgba::hex(0xffffff), Rgba::hex(0xffffff), 1.1},
    {"jiesuan/labFenSma.png", 12, 16, "0123456789", Rgba::hex(0xffffff), Rgba::hex(0xffe07a), 1.3},
    {"jiesuan/labFenBig.png", 34, 50, "0123456789", Rgba::hex(0xfff7b0), Rgba::hex(0xffa81a), 3.2},
};

void selectBold(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

bool isDigit(char g) {
    return g >= '0' && g <= '9';
}

// The largest font size whose digits, outline included, fit one cell. Wider signs are squeezed
// into their cell on their own, so they do not make every digit small.
double glyphSize(cairo_t* cr, const DigitStrip& s) {
    double size = s.glyphH * 1.2;
    for (; size > 4; size -= 0.25) {
        selectBold(cr, size);
        bool fits = true;
        for (const char* g = s.glyphs; *g && fits; ++g) {
            if (!isDigit(*g))
                continue;
            const char str[2] = {*g, 0};
            cairo_text_extents_t e;
            cairo_text_extents(cr, str, &e);
            fits = e.width + 2 * s.outline <= s.glyphW && e.height + 2 * s.outline <= s.glyphH;
        }
        if (fits)
            break;
    }
    return size;
}

void drawStrip(AssetSink& sink, const DigitStrip& s) {
    const int count = static_cast<int>(std::char_traits<char>::length(s.glyphs));
    Canvas c(s.glyphW * count, s.glyphH);
    cairo_t* cr = c.cr();
    const double size = glyphSize(cr, s);
    selectBold(cr, size);
    // Digits share one baseline so a number reads level; the baseline centres the digit height.
    cairo_text_extents_t zero;
    cairo_text_extents(cr, "0", &zero);
    const double baseline = s.glyphH / 2.0 - (zero.y_bearing + zero.height / 2);
    for (int i = 0; i < count; ++i) {
        const char str[2] = {s.glyphs[i], 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, str, &e);
        // The colon and the percent sign are centred on their own ink, not on the digits'.
        const bool digit = isDigit(s.glyphs[i]);
        const double room = s.glyphW - 2 * s.outline;
        const double squeeze = e.width > room ? room / e.width : 1.0;
        const double cx = i * s.glyphW + s.glyphW / 2.0;
        const double y = digit ? baseline : s.glyphH / 2.0 - (e.y_bearing + e.height / 2);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, 0);
        cairo_scale(cr, squeeze, 1);
        cairo_move_to(cr, -(e.x_bearing + e.width / 2), y);
        cairo_text_path(cr, str);
        cairo_restore(cr);
        c.setColor(kInk);
        cairo_set_line_width(cr, s.outline * 2);
        cairo_stroke_preserve(cr);
        c.setVerticalGradient(y + zero.y_bearing, s.top, y, s.bottom);
        cairo_fill(cr);
    }
    sink.savePng(s.path, c.surface());
}

} // namespace

void drawDigitStrips(AssetSink& sink) {
    for (const DigitStrip& s : kStrips)
        drawStrip(sink, s);
}

} // namespace ui
