/*
 * Paints cartoon animals by stacking simple cairo shapes from back to front, so that later shapes
 * hide the joints of earlier ones. The panda and the cat move the origin to the bottom middle of
 * the canvas and apply `scale`; the body, eye, cheek and mouth helpers then draw in those scaled
 * units. The halo measures the canvas in its own pixels instead, so it belongs before the animal
 * and outside its transform.
 */
#include "run/AnimalPaint.h"

#include "run/RunPaint.h"

#include <algorithm>
#include <cmath>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::kInk;

namespace animalpaint {

void save(AssetSink& sink, const char* name, Canvas& c) {
    sink.savePng(name, c.surface());
}

// The white glint sits up and to the left in both eyes, not mirrored, as if lit from one side. Its
// farthest point is about 0.9 r from the eye's centre, so it stays inside the ink at any size.
void cuteEyes(Canvas& c, double cx, double cy, double gap, double r) {
    cairo_t* cr = c.cr();
    for (double x : {cx - gap, cx + gap}) {
        c.circle(x, cy, r);
        c.setColor(kInk);
        cairo_fill(cr);
        c.circle(x - r * 0.35, cy - r * 0.35, r * 0.4);
        c.setColor(Rgba::hex(0xffffff));
        cairo_fill(cr);
    }
}

void blush(Canvas& c, double cx, double cy, double gap, double r) {
    for (double x : {cx - gap, cx + gap}) {
        c.ellipse(x, cy, r, r * 0.6);
        c.setColor(Rgba::hex(0xff7f8a, 0.6));
        cairo_fill(c.cr());
    }
}

void smile(Canvas& c, double cx, double cy, double size) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - size, cy);
    cairo_curve_to(cr, cx - size * 0.5, cy + size * 0.7, cx - 0.5, cy + size * 0.6, cx, cy);
    cairo_curve_to(cr, cx + 0.5, cy + size * 0.6, cx + size * 0.5, cy + size * 0.7, cx + size, cy);
    c.setColor(kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void halo(Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    runpaint::glow(c, cx, cy, std::min(cx, cy), Rgba::hex(0xffe066, 0.75));
    c.star(cx, cy, std::min(cx, cy) - 1, std::min(cx, cy) * 0.72, 12);
    c.setColor(Rgba::hex(0xffd23f, 0.35));
    cairo_fill(c.cr());
}

// A round-bodied sitting animal; `head` gives the head circle, the body sits under it.
void sittingBody(Canvas& c, double cx, double bodyY, double rx, double ry, const Rgba& fur) {
    c.ellipse(cx, bodyY, rx, ry);
    fillBallInk(c, fur, cx, bodyY, std::max(rx, ry), 2.2);
}

void panda(Canvas& c, double scale, bool big) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    // Translating before scaling keeps the origin on the bottom edge. Parts have negative y: the
    // top of the panda's head at -51 lies 102 pixels up at scale 2, so the canvas has to be taller
    // than that.
    cairo_translate(cr, w / 2, h);
    cairo_scale(cr, scale, scale);
    const Rgba white = Rgba::hex(0xfbfbff), black = Rgba::hex(0x2a2a34);
    // Body, feet, arms.
    sittingBody(c, 0, -14, 17, 13, white);
    for (double x : {-11.0, 11.0}) {
        c.ellipse(x, -5, 7, 5);
        fillInk(c, black, 1.8);
    }
    c.ellipse(-15, -18, 5, 8);
    fillInk(c, black, 1.8);
    if (big) {
        // Holding a bamboo stalk.
        c.roundedRect(12, -44, 6, 38, 2);
        runpaint::fillShadedInk(c, Rgba::hex(0x6cc04a), -44, -6, 1.8);
        c.ellipse(22, -42, 7, 3);
        fillInk(c, Rgba::hex(0x4f9e32), 1.4);
    }
    // The right arm comes after the stalk and covers its middle, so the panda seems to grip it.
    c.ellipse(15, -18, 5, 8);
    fillInk(c, black, 1.8);
    // Head with ears and eye patches.
    for (double x : {-13.0, 13.0}) {
        c.circle(x, -45, 6);
        fillInk(c, black, 1.8);
    }
    c.circle(0, -35, 16);
    fillBallInk(c, white, 0, -35, 16, 2.2);
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        // Moving to the patch first makes it turn about its own centre. The sign s mirrors both
        // offset and angle, so the tops lean outwards, and the inner save and restore keep one
        // patch's turn out of the next.
        cairo_translate(cr, s * 6.5, -35);
        cairo_rotate(cr, s * 0.5);
        c.ellipse(0, 0, 4.5, 6);
        c.setColor(black);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cuteEyes(c, 0, -35.5, 6.2, 2.2);
    c.ellipse(0, -29, 2.6, 1.8);
    c.setColor(black);
    cairo_fill(cr);
    smile(c, 0, -27.5, 3);
    blush(c, 0, -29, 11, 3);
    cairo_restore(cr);
}

void cat(Canvas& c, double scale, const Rgba& fur, const Rgba& stripe, bool sitting) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h);
    cairo_scale(cr, scale, scale);
    if (sitting) {
        // Tail curling up on the side.
        cairo_new_path(cr);
        cairo_move_to(cr, 12, -6);
        cairo_curve_to(cr, 26, -6, 26, -24, 20, -30);
        c.setColor(kInk);
        cairo_set_line_width(cr, 7.5);
        // The path is kept and stroked again in fur, 4.5 over 7.5, which leaves an ink rim of 1.5
        // on both sides.
        cairo_stroke_preserve(cr);
        c.setColor(fur);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        sittingBody(c, 0, -12, 14, 11, fur);
        for (double x : {-7.0, 7.0}) {
            c.ellipse(x, -3, 5, 3.5);
            fillInk(c, fur.lighter(0.3), 1.6);
        }
    }
    // Head with pointed ears.
    const double hy = sitting ? -31 : -18;
    // The whole face is placed relative to hy, so without a body the same head sits 13 units
    // lower. Ears go first because the head then covers their bases.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 5, hy - 12);
        cairo_line_to(cr, s * 13, hy - 22);
        cairo_line_to(cr, s * 15, hy - 5);
        cairo_close_path(cr);
        fillInk(c, fur, 1.8);
        cairo_new_path(cr);
        cairo_move_to(cr, s * 8, hy - 12);
        cairo_line_to(cr, s * 12.5, hy - 18);
        cairo_line_to(cr, s * 13, hy - 9);
        cairo_close_path(cr);
        c.setColor(Rgba::hex(0xffa8b8));
        cairo_fill(cr);
    }
    c.ellipse(0, hy, 16, 14);
    fillBallInk(c, fur, 0, hy, 16, 2.2);
    // Stripes.
    c.setColor(stripe);
    cairo_set_line_width(cr, 2.2);
    for (double x : {-4.0, 0.0, 4.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, hy - 13);
        cairo_line_to(cr, x * 0.7, hy - 8);
        cairo_stroke(cr);
    }
    cuteEyes(c, 0, hy - 1, 6, 2.4);
    c.ellipse(0, hy + 4, 2, 1.4);
    c.setColor(Rgba::hex(0xff6f8a));
    cairo_fill(cr);
    smile(c, 0, hy + 5.5, 3);
    // Whiskers.
    c.setColor(kInk);
    cairo_set_line_width(cr, 1);
    for (double s : {-1.0, 1.0}) {
        for (double dy : {-1.0, 2.0}) {
            cairo_new_path(cr);
            // The upper whisker rises from hy + 3.5 to hy + 0.5, while the lower one stays level
            // at hy + 5.
            cairo_move_to(cr, s * 9, hy + 4 + dy * 0.5);
            cairo_line_to(cr, s * 19, hy + 2 + dy * 1.5);
            cairo_stroke(cr);
        }
    }
    blush(c, 0, hy + 4, 10, 2.6);
    cairo_restore(cr);
}

} // namespace animalpaint
