/*
 * Wraps one cairo image surface and its drawing context behind shape, colour and text helpers. The
 * path builders add to the context's current path, a colour or gradient call sets the source, and
 * a fill or stroke then consumes the path. All of them share that one context, so a source, font
 * or line width set by one call stays in force for the next. The canvas owns both handles, and
 * moving hands them over.
 */
#include "common/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

Canvas::Canvas(int width, int height)
    : _width(width), _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), _cr(cairo_create(_surface)) {
    // Round joins keep sharp corners, such as star tips and letter outlines, from growing long
    // miter spikes.
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    if (_cr)
        cairo_destroy(_cr);
    if (_surface)
        cairo_surface_destroy(_surface);
}

// The source is left with null handles, which its destructor skips, so each handle is released
// once.
Canvas::Canvas(Canvas&& other) noexcept
    : _width(other._width), _height(other._height), _surface(std::exchange(other._surface, nullptr)),
      _cr(std::exchange(other._cr, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        // Release our own handles before taking over the other canvas's, or they would leak.
        if (_cr)
            cairo_destroy(_cr);
        if (_surface)
            cairo_surface_destroy(_surface);
        _width = other._width;
        _height = other._height;
        _surface = std::exchange(other._surface, nullptr);
        _cr = std::exchange(other._cr, nullptr);
    }
    return *this;
}

void Canvas::roundedRect(double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corners overlap: for a 100 x 40 box, a
    // radius of 30 becomes 20.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(_cr);
}

void Canvas::circle(double cx, double cy, double radius) {
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(_cr);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    cairo_save(_cr);
    cairo_translate(_cr, cx, cy);
    // A unit circle is stretched into the ellipse. The path survives cairo_restore but the scale
    // does not, so a later outline has an even width. Neither radius may be zero, as cairo rejects
    // such a scale and puts the context into an error state.
    cairo_scale(_cr, rx, ry);
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(_cr);
    cairo_restore(_cr);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(_cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Starts straight up, since y points down, and alternates outer and inner corners. With 5
        // points there are 10 corners 36 degrees apart: -90 outer, -54 inner, -18 outer.
        const double a = -M_PI / 2 + i * M_PI / points;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(_cr, x, y);
        else
            cairo_line_to(_cr, x, y);
    }
    cairo_close_path(_cr);
}

void Canvas::setColor(const Rgba& c) {
    cairo_set_source_rgba(_cr, c.r, c.g, c.b, c.a);
}

void Canvas::setVerticalGradient(double y0, const Rgba& top, double y1, const Rgba& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(_cr, p);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(p);
}

void Canvas::fillAndOutline(const Rgba& outline, double lineWidth) {
    // Preserving the path lets the stroke reuse it. The outline goes on last so the fill cannot
    // cover its inner half, and the outline colour remains the current source.
    cairo_fill_preserve(_cr);
    setColor(outline);
    cairo_set_line_width(_cr, lineWidth);
    cairo_stroke(_cr);
}

void Canvas::fillShaded(const Rgba& base, const Rgba& outline, double lineWidth, double y0, double y1) {
    // A component of 0.4 becomes 0.4 + 0.6 * 0.35 = 0.61 at y0 and 0.4 * 0.8 = 0.32 at y1.
    setVerticalGradient(y0, base.lighter(0.35), y1, base.darker(0.2));
    fillAndOutline(outline, lineWidth);
}

static void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void Canvas::text(const std::string& s, double cx, double cy, double size, const Rgba& fill,
                  const Rgba& outline, double outlineWidth, bool bold) {
    selectFont(_cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(_cr, s.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(_cr, &fext);
    // Centres the visible ink, not the advance: with cx 100, width 40 and bearing 2, x is 78 and
    // the ink spans 80 to 120.
    const double x = cx - (ext.width / 2 + ext.x_bearing);
    // Uses the font's height, not the string's, so texts of one size share a baseline whatever
    // their letters.
    const double y = cy + (fext.ascent - fext.descent) / 2;
    cairo_new_path(_cr);
    cairo_move_to(_cr, x, y);
    cairo_text_path(_cr, s.c_str());
    if (outlineWidth > 0) {
        setColor(outline);
        // The fill painted afterwards covers the inner half of the stroke, so doubling the width
        // leaves outlineWidth visible outside the letters.
        cairo_set_line_width(_cr, outlineWidth * 2);
        cairo_stroke_preserve(_cr);
    }
    setColor(fill);
    cairo_fill(_cr);
}

double Canvas::textWidth(const std::string& s, double size, bool bold) const {
    // Measuring selects the font on the shared context, even though the method is const.
    selectFont(_cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(_cr, s.c_str(), &ext);
    return ext.x_advance;
}

double Canvas::fitTextSize(const std::string& s, double maxWidth, double maxSize, bool bold) const {
    // Tries sizes in steps of 1 and gives up at 6 or below, so a very long text can still be wider
    // than maxWidth. If 17 is the first that fits, a maxSize of 20 tries 20, 19, 18, 17.
    double size = maxSize;
    while (size > 6 && textWidth(s, size, bold) > maxWidth)
        size -= 1;
    return size;
}

void Canvas::clear() {
    // The save and restore confine the clear operator to this paint; otherwise later drawing would
    // erase too.
    cairo_save(_cr);
    cairo_set_operator(_cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(_cr);
    cairo_restore(_cr);
}
