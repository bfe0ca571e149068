// The map's still obstacles: barrel, blocks, crate, chain ball and icicle.
#include "run/ObjectArtTable.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::fillShadedInk;
using runpaint::kInk;
using runpaint::shine;

namespace {

// Works like the other draw functions here: the size comes from the object tables, the parts are
// painted back to front, and the result is saved under the name used for the lookup. Keep both
// names equal, or the file gets another picture's size.
void drawBarrel(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/barrel.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Drum body with bulging sides.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 8);
    // The side starts and ends at x 6 with both control points at x 2, so it bows out to x 3
    // halfway down (6 - 0.75 * 4). The right side mirrors this from w - 6.
    cairo_curve_to(cr, 2, 26, 2, 46, 6, h - 6);
    cairo_curve_to(cr, 18, h - 2, w - 18, h - 2, w - 6, h - 6);
    cairo_curve_to(cr, w - 2, 46, w - 2, 26, w - 6, 8);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.08, 0.06);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.98, 0.35, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.05, 0.05);
    cairo_set_source(cr, p);
    // cairo_set_source took its own reference to the gradient, so dropping ours here leaves it
    // alive for the fill below.
    cairo_pattern_destroy(p);
    c.fillAndOutline(kInk, 2.5);
    // Ribs.
    for (double y : {22.0, 50.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 4, y);
        // The control points lie 4 px below the ends, so each rib sags 3 px in the middle and
        // looks wrapped around a round drum.
        cairo_curve_to(cr, 18, y + 4, w - 18, y + 4, w - 4, y);
        c.setColor(kInk);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // Lid.
    c.ellipse(w / 2, 8, w / 2 - 6, 5);
    // The lid's half width of w / 2 - 6 meets the body's corners at x 6 and w - 6, and its lower
    // half covers the straight edge that closes the body path at y 8.
    fillInk(c, Rgba::hex(0xc62828), 2.2);
    c.ellipse(w / 2 + 8, 7.5, 4, 1.8);
    fillInk(c, Rgba::hex(0x6d1010), 1.2);
    // Warning sign: yellow diamond with a flame.
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 25);
    cairo_line_to(cr, w / 2 + 11, 36);
    cairo_line_to(cr, w / 2, 47);
    cairo_line_to(cr, w / 2 - 11, 36);
    cairo_close_path(cr);
    fillInk(c, Rgba::hex(0xffd23f), 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 29);
    // The flame runs from its tip at y 29 down the right side to y 43, up the left to a notch at y
    // 33 and back to the tip. That leaves 4 px of yellow above and below inside the diamond, which
    // spans y 25 to 47.
    cairo_curve_to(cr, w / 2 + 7, 35, w / 2 + 5, 43, w / 2, 43);
    cairo_curve_to(cr, w / 2 - 5, 43, w / 2 - 6, 36, w / 2 - 1, 33);
    cairo_curve_to(cr, w / 2, 36, w / 2 + 1, 35, w / 2, 29);
    c.setColor(kInk);
    cairo_fill(cr);
    shine(c, 16, 30, 4, 14, 0.35);
    sink.savePng("map/barrel.png", c.surface());
}

// A heavy concrete block with cracks and a hazard stripe.
void drawBlock2(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/block2.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    c.roundedRect(3, 4, w - 6, h - 6, 7);
    // The shading runs from 4 to h - 2, the rectangle's own top and bottom (4 plus its height of h
    // - 6). Change both together.
    fillShadedInk(c, Rgba::hex(0x9aa3b5), 4, h - 2, 2.5);
    // Bevelled top face.
    c.roundedRect(7, 7, w - 14, 12, 4);
    c.setColor(Rgba::hex(0xffffff, 0.35));
    cairo_fill(cr);
    // Hazard band.
    cairo_save(cr);
    c.roundedRect(3, 34, w - 6, 14, 2);
    // The preserving clip keeps the path, so the fill below paints the yellow band with it, while
    // the clip goes on to trim the slanted stripes at the band's edges.
    cairo_clip_preserve(cr);
    c.setColor(Rgba::hex(0xffc61a));
    cairo_fill(cr);
    c.setColor(kInk);
    // Stripes are 7 px wide at a step of 14, so ink and yellow get equal shares. Each leans 10 px
    // to the right on its way up, so the loop starts at -10 to have the first one's top edge begin
    // at x 0.
    for (double x = -10; x < w + 10; x += 14) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 48);
        cairo_line_to(cr, x + 7, 48);
        cairo_line_to(cr, x + 17, 34);
        cairo_line_to(cr, x + 10, 34);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // The clip has to go before the outline is stroked, or the outer half of the 2 px line would
    // be cut away.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 3, 34, w - 6, 14);
    c.setColor(kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Cracks.
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 7);
    cairo_line_to(cr, 20, 16);
    cairo_line_to(cr, 17, 24);
    // This second move_to starts a separate crack in the same path, so one stroke draws both. They
    // use the ink colour still set from the band's outline.
    cairo_move_to(cr, w - 14, h - 3);
    cairo_line_to(cr, w - 19, h - 10);
    cairo_line_to(cr, w - 15, h - 14);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    sink.savePng("map/block2.png", c.surface());
}

void drawCrate(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/crate.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    c.roundedRect(3, 3, w - 6, h - 6, 4);
    fillShadedInk(c, Rgba::hex(0xd99a4e), 3, h - 3, 2.5);
    // Planks.
    c.setColor(Rgba::hex(0x8a5522));
    cairo_set_line_width(cr, 1.4);
    // Plank lines fall at y 18, 31, 44 and so on, stopping short of h - 6. One that lands below h
    // - 12 is covered by the bottom rail, which is painted later.
    for (double y = 18; y < h - 6; y += 13) {
        cairo_new_path(cr);
        cairo_move_to(cr, 9, y);
        cairo_line_to(cr, w - 9, y);
        cairo_stroke(cr);
    }
    // Frame and diagonal brace.
    const Rgba frame = Rgba::hex(0xb06a2c);
    c.roundedRect(3, 3, w - 6, 9, 3);
    fillInk(c, frame, 2);
    c.roundedRect(3, h - 12, w - 6, 9, 3);
    fillInk(c, frame, 2);
    cairo_new_path(cr);
    // The brace rises from bottom left to top right and ends at y h - 12 and y 12, exactly the
    // inner edges of the two rails.
    cairo_move_to(cr, 8, h - 12);
    cairo_line_to(cr, 16, h - 12);
    cairo_line_to(cr, w - 8, 12);
    cairo_line_to(cr, w - 16, 12);
    cairo_close_path(cr);
    fillInk(c, frame, 2);
    for (double x : {8.0, w - 8}) {
        // The nails sit at mid-height of the rails: 3 + 9 / 2 = 7.5 from the top, and the same
        // from the bottom.
        for (double y : {7.5, h - 7.5}) {
            c.circle(x, y, 1.8);
            c.setColor(kInk);
            cairo_fill(cr);
        }
    }
    sink.savePng("map/crate.png", c.surface());
}

// A low striped road barrier on two feet.
void drawBlock1(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/block1.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The posts are 6 px wide, so left edges at 10 and w - 16 leave 10 px free on both sides.
    // Their tops at y 14 vanish behind the board, which is painted afterwards down to y 20.
    for (double x : {10.0, w - 16}) {
        c.roundedRect(x, 14, 6, h - 16, 2);
        fillInk(c, Rgba::hex(0x6b7280), 1.8);
        c.roundedRect(x - 5, h - 6, 16, 5, 2);
        fillInk(c, Rgba::hex(0x3f4450), 1.8);
    }
    cairo_save(cr);
    c.roundedRect(2, 4, w - 4, 16, 4);
    cairo_clip_preserve(cr);
    c.setColor(Rgba::hex(0xffffff));
    cairo_fill(cr);
    c.setColor(Rgba::hex(0xe53935));
    // Red stripes 8 px wide at a step of 16 leave equal white gaps. They lean 12 px, hence the
    // start at -12 and the run past the right edge; the clip trims the surplus.
    for (double x = -12; x < w + 12; x += 16) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x + 8, 20);
        cairo_line_to(cr, x + 20, 4);
        cairo_line_to(cr, x + 12, 4);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Filling the stripes used up the path, so the board's shape is built again for an outline
    // stroked outside the clip.
    c.roundedRect(2, 4, w - 4, 16, 4);
    c.setColor(kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Warning lamp.
    c.circle(w / 2, 3.5, 3.2);
    fillInk(c, Rgba::hex(0xffb300), 1.4);
    sink.savePng("map/block1.png", c.surface());
}

// A chain hanging from the top edge with a spiked iron ball at the bottom.
void drawChainBall(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/chainball.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double ballR = 19, ballY = h - ballR - 4;
    // Links are 13 px tall at a step of 10, so neighbours overlap by 3 px. The last one starts no
    // higher than ballY - 25 and so ends at least 5 px inside the ball, which is painted over it.
    for (double y = 2; y < ballY - ballR + 4; y += 10) {
        // y runs 2, 12, 22, so y / 10 cuts down to 0, 1, 2 and the links alternate between a wide
        // front view and a narrow edge view.
        const bool side = static_cast<int>(y / 10) % 2 == 0;
        if (side)
            c.ellipse(w / 2, y + 5, 3.2, 6.5);
        else
            c.ellipse(w / 2, y + 5, 1.6, 6.5);
        cairo_set_source_rgb(cr, 0.6, 0.62, 0.68);
        c.fillAndOutline(kInk, 1.8);
    }
    // Spikes.
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5 + 0.3;
        // The spike's base lies 17 px from the centre and its tip 24 px. With base corners 4 px to
        // either side they are about 17.5 px out, so the ball of radius 19 hides them.
        const double x0 = w / 2 + std::cos(a) * (ballR - 2), y0 = ballY + std::sin(a) * (ballR - 2);
        const double x1 = w / 2 + std::cos(a) * (ballR + 5), y1 = ballY + std::sin(a) * (ballR + 5);
        const double px = -std::sin(a) * 4, py = std::cos(a) * 4;
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + px, y0 + py);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x0 - px, y0 - py);
        cairo_close_path(cr);
        fillInk(c, Rgba::hex(0xc9ced8), 1.5);
    }
    c.circle(w / 2, ballY, ballR);
    fillBallInk(c, Rgba::hex(0x4a5060), w / 2, ballY, ballR, 2.5);
    shine(c, w / 2 - 7, ballY - 7, 6, 4, 0.6);
    sink.savePng("map/chainball.png", c.surface());
}

// Icicles hanging from a snow ledge: the danger is the long point at the bottom.
void drawIcicle(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/icicle.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    struct Spike {
        // x is the spike's centre line and half its half width at the root. length is the y of the
        // tip, not a distance from the root: the roots are at y 10, so a value of 40 gives a 30 px
        // spike.
        double x, half, length;
    };
    // Later entries paint over earlier ones, so the long middle spike comes last to stand in front
    // of its neighbours.
    const Spike spikes[] = {{9, 6, 40}, {35, 6, 52}, {22, 10, h - 6}};
    for (const Spike& s : spikes) {
        cairo_new_path(cr);
        cairo_move_to(cr, s.x - s.half, 10);
        cairo_curve_to(cr, s.x - s.half * 0.6, s.length * 0.6, s.x - 1, s.length - 6, s.x, s.length);
        cairo_curve_to(cr, s.x + 1, s.length - 6, s.x + s.half * 0.6, s.length * 0.6, s.x + s.half, 10);
        cairo_close_path(cr);
        // The gradient spans this spike's own width, so it must be made anew for each one.
        cairo_pattern_t* p = cairo_pattern_create_linear(s.x - s.half, 0, s.x + s.half, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.62, 0.86, 1.0, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.4, 0.93, 0.99, 1.0, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.45, 0.72, 0.95, 1);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        c.fillAndOutline(Rgba::hex(0x1f4f8a), 2);
        cairo_new_path(cr);
        cairo_move_to(cr, s.x - s.half * 0.35, 14);
        cairo_line_to(cr, s.x - 0.6, s.length * 0.7);
        c.setColor(Rgba::hex(0xffffff, 0.85));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // Snow ledge on top.
    cairo_new_path(cr);
    cairo_move_to(cr, 1, 2);
    cairo_line_to(cr, w - 1, 2);
    cairo_line_to(cr, w - 1, 10);
    // Walks right to left in 7 px scallops, each beginning where the previous one ended. They dip
    // below y 11 and cover the flat spike roots at y 10, so the ledge has to be drawn after the
    // spikes.
    for (double x = w - 1; x > 1; x -= 7)
        cairo_curve_to(cr, x - 2, 16, x - 5, 16, x - 7, 11);
    cairo_close_path(cr);
    fillShadedInk(c, Rgba::hex(0xf4fbff), 2, 16, 2);
    sink.savePng("map/icicle.png", c.surface());
}

} // namespace

// Each call draws on a canvas of its own, so no colour, clip or path carries over and the order
// does not affect the pictures.
void writeObstacles(AssetSink& sink) {
    drawBarrel(sink);
    drawBlock2(sink);
    drawCrate(sink);
    drawBlock1(sink);
    drawChainBall(sink);
    drawIcicle(sink);
}
