/*
 * Fills, outlines and lights shapes on a Canvas through cairo. The fill helpers work on the path
 * the caller has left current, while the highlights, glows and limbs start a path of their own and
 * so discard it. The burst outline is merely added to the path, for the caller to paint
 * afterwards. The additive darkening works on finished pixels, so it belongs after the drawing.
 * Nothing is kept between calls except the cairo state inside the canvas.
 */
#include "run/RunPaint.h"

#include <cmath>
#include <cstdint>

namespace runpaint {

void fillInk(Canvas& c, const Rgba& fill, double lineWidth) {
    c.setColor(fill);
    c.fillAndOutline(kInk, lineWidth);
}

void fillOverOutline(Canvas& c, const Rgba& outline, double lineWidth) {
    cairo_t* cr = c.cr();
    // The extra reference keeps the caller's source alive while the outline colour takes its
    // place.
    cairo_pattern_t* source = cairo_pattern_reference(cairo_get_source(cr));
    c.setColor(outline);
    // The fill covers the inner half of the stroke, so the width is doubled: 2.5 asks for a stroke
    // of 5 and leaves 2.5 showing outside.
    cairo_set_line_width(cr, lineWidth * 2);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, source);
    cairo_fill(cr);
    cairo_pattern_destroy(source);
}

void fillShadedInk(Canvas& c, const Rgba& base, double y0, double y1, double lineWidth) {
    c.fillShaded(base, kInk, lineWidth, y0, y1);
}

// The circle given here places the light and draws nothing; the caller must already have set the
// matching path.
void fillBallInk(Canvas& c, const Rgba& base, double cx, double cy, double r, double lineWidth) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
    const Rgba hi = base.lighter(0.45);
    const Rgba lo = base.darker(0.25);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, hi.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, lo.a);
    cairo_set_source(c.cr(), p);
    cairo_pattern_destroy(p);
    c.fillAndOutline(kInk, lineWidth);
}

// A unit circle is scaled into the ellipse, gradient included. Both radii must be nonzero, since
// cairo_scale with 0 puts the context into an error state.
void shine(Canvas& c, double cx, double cy, double rx, double ry, double alpha) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void glowEllipse(Canvas& c, double cx, double cy, double rx, double ry, const Rgba& colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, colour.a);
    // The middle stop makes the glow drop quickly and then trail off: an alpha of 0.8 is down to
    // 0.44 at 45% of the radius.
    cairo_pattern_add_color_stop_rgba(p, 0.45, colour.r, colour.g, colour.b, colour.a * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void glow(Canvas& c, double cx, double cy, double r, const Rgba& colour) {
    glowEllipse(c, cx, cy, r, r, colour);
}

void limb(Canvas& c, double x0, double y0, double x1, double y1, double width, const Rgba& colour,
          double outline) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    c.setColor(kInk);
    // The outline counts on both sides: width 10 with outline 2.2 gives an ink stroke of 14.4.
    cairo_set_line_width(cr, width + 2 * outline);
    cairo_stroke_preserve(cr);
    c.setColor(colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

double hash01(unsigned seed, unsigned index) {
    std::uint32_t h = seed * 0x9E3779B1u ^ (index + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits are divided by 2^24, so the largest result is 16777215/16777216, just under
    // 1.
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

void burst(Canvas& c, double cx, double cy, double outer, double inner, int points, unsigned seed) {
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, each scaled by 0.8 to 1.2, so a spike can reach 1.2
        // times outer; leave that much room.
        const double jitter = 0.8 + 0.4 * hash01(seed, static_cast<unsigned>(i));
        const double r = (i % 2 == 0 ? outer : inner) * jitter;
        const double a =
            -M_PI / 2 + i * M_PI / points + 0.15 * (hash01(seed + 7, static_cast<unsigned>(i)) - 0.5);
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void darkenForAdditive(Canvas& c) {
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < c.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < c.width(); ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Cairo's colours are already multiplied by alpha, so this multiplies a second time:
            // 128 at alpha 128 becomes 64, while opaque pixels stay as they are. Alpha itself is
            // kept.
            auto scale = [a](std::uint32_t v) { return (v * a + 127) / 255; };
            row[x] =
                (a << 24) | (scale((p >> 16) & 0xff) << 16) | (scale((p >> 8) & 0xff) << 8) | scale(p & 0xff);
        }
    }
    // Cairo must be told of pixels written directly, just as the flush above must come before
    // reading them.
    cairo_surface_mark_dirty(s);
}

} // namespace runpaint
