// The two pickups: the magnet and the rush, each a glossy bubble with its sign.
#include "run/AnimalPaint.h"
#include "run/ObjectArtTable.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>

using animalpaint::save;
using runpaint::fillInk;
using runpaint::kInk;
using runpaint::shine;

namespace {

// A pickup bubble: a glossy sphere in the pickup's colour.
void bubble(Canvas& c, const Rgba& colour, const Rgba& rim) {
    // The radius comes from the width alone, so the canvas must be at least as tall as it is wide;
    // the 2 units taken off leave room for the outline at the edge.
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 2;
    c.circle(cx, cy, r);
    // The small inner circle sits up and to the left of the centre, which puts the white spot
    // there and lets the rim colour gather at the lower right.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.5, colour.r, colour.g, colour.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, rim.r, rim.g, rim.b, 0.95);
    cairo_set_source(c.cr(), p);
    // The context holds its own reference to the source, so dropping ours here does not free the
    // pattern before the fill.
    cairo_pattern_destroy(p);
    c.fillAndOutline(rim.darker(0.3), 2.2);
}

// A horseshoe magnet in a blue bubble.
void magnet(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    bubble(c, Rgba::hex(0x8fd8ff), Rgba::hex(0x2f7de1));
    // Stroking consumes the path, so it is built anew for each of the two strokes. The negative
    // arc from pi to 0 passes through pi/2, which is downward in cairo, giving a U open at the
    // top.
    auto horseshoe = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 9, cy - 9);
        cairo_line_to(cr, cx - 9, cy + 2);
        cairo_arc_negative(cr, cx, cy + 2, 9, M_PI, 0);
        cairo_line_to(cr, cx + 9, cy - 9);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    horseshoe();
    c.setColor(kInk);
    // Ink 12 wide under red 8 wide leaves a 2 unit outline on each side.
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    horseshoe();
    c.setColor(Rgba::hex(0xe53935));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The steel tips end at cy - 9, exactly where the flat-capped legs begin.
    for (double x : {cx - 9, cx + 9}) {
        c.roundedRect(x - 5, cy - 16, 10, 7, 1.5);
        fillInk(c, Rgba::hex(0xe6e9ef), 1.8);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2);
    c.setColor(Rgba::hex(0xffffff));
    for (double dx : {-12.0, 0.0, 12.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + dx * 0.8, cy - 19);
        cairo_line_to(cr, cx + dx, cy - 23);
        cairo_stroke(cr);
    }
    shine(c, cx - 12, cy - 13, 6, 4, 0.9);
}

// A speed pickup: a winged lightning bolt in an orange bubble.
void rush(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    bubble(c, Rgba::hex(0xffa63d), Rgba::hex(0xe0531a));
    // s mirrors one wing to both sides; the bolt comes later and overlaps their inner ends.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * 6, cy - 4);
        cairo_curve_to(cr, cx + s * 16, cy - 14, cx + s * 22, cy - 8, cx + s * 21, cy - 4);
        cairo_curve_to(cr, cx + s * 18, cy, cx + s * 12, cy + 2, cx + s * 6, cy + 2);
        cairo_close_path(cr);
        fillInk(c, Rgba::hex(0xffffff), 1.6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 4, cy - 20);
    cairo_line_to(cr, cx - 9, cy + 2);
    cairo_line_to(cr, cx - 1, cy + 2);
    cairo_line_to(cr, cx - 5, cy + 20);
    cairo_line_to(cr, cx + 10, cy - 4);
    cairo_line_to(cr, cx + 2, cy - 4);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, Rgba::hex(0xffd23f), cy - 20, cy + 20, 2);
    shine(c, cx - 12, cy - 14, 6, 4, 0.8);
}

} // namespace

// Each block gives objectCanvas and save the same path; keep the two in step.
void writePickups(AssetSink& sink) {
    {
        Canvas c = objectCanvas(sink, "map/mag.png");
        magnet(c);
        save(sink, "map/mag.png", c);
    }
    {
        Canvas c = objectCanvas(sink, "map/rush.png");
        rush(c);
        save(sink, "map/rush.png", c);
    }
}
