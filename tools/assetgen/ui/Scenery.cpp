/*
 * Paints the pieces of an outdoor backdrop straight onto a Canvas the caller owns: sky with sun
 * and clouds, sea, islands with palms, hills and a sailing boat. Nothing is kept between calls,
 * and each piece covers what is already there, so the order of calls sets the depth; the sky fills
 * the whole canvas and has to come first. The sea and the islands each take a horizon height,
 * which should be the same value for the shores to meet the water. Random details come from a
 * generator started with the caller's seed, so different seeds give different scenes.
 */
#include "ui/Scenery.h"

#include "ui/UiPaint.h"

#include <cmath>
#include <random>

namespace ui {

void drawCloud(Canvas& c, double cx, double cy, double w, double alpha) {
    cairo_t* cr = c.cr();
    const double k = w / 100.0;
    // Centre x, centre y and radius of each puff in hundredths of the cloud's width. Together they
    // reach exactly from -50 to 50 across, so the cloud is w wide, and from -34 to 30 down, which
    // are the ends of the gradient below.
    const double puffs[][3] = {{-30, 6, 20}, {-10, -8, 26}, {16, -4, 22}, {34, 8, 16}, {0, 10, 20}};
    cairo_new_path(cr);
    // All puffs go into one path and are filled once. Filled one by one, a translucent cloud would
    // show denser patches where they overlap.
    for (auto& p : puffs)
        c.circle(cx + p[0] * k, cy + p[1] * k, p[2] * k);
    c.setVerticalGradient(cy - 34 * k, Rgba{1, 1, 1, alpha}, cy + 30 * k, Rgba{0.82, 0.9, 1.0, alpha});
    cairo_fill(cr);
}

void drawSky(Canvas& c, unsigned seed) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.22, 0.55, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.55, 0.82, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.95, 1.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // sun with a soft halo
    const double sx = w * 0.86, sy = h * 0.16;
    // The halo comes before the disc so that the sun's face stays clean. Both are sized from the
    // canvas height.
    rays(c, sx, sy, h * 0.45, 14, Rgba{1, 1, 0.85, 0.25});
    cairo_new_path(cr);
    c.circle(sx, sy, h * 0.085);
    c.setVerticalGradient(sy - h * 0.09, Rgba::hex(0xfffbd0), sy + h * 0.09, Rgba::hex(0xffd23a));
    cairo_fill(cr);
    std::mt19937 rng(seed);
    // Cloud centres may lie anywhere across the width, so some are cut by the edges, but they stay
    // in the band from 5 to 35 percent of the height. The widths of 90 to 170 are pixels and do
    // not grow with the canvas.
    std::uniform_real_distribution<double> ux(0, w), uy(h * 0.05, h * 0.35), us(90, 170);
    // Clouds follow the sun and may drift across it.
    for (int i = 0; i < 6; ++i)
        drawCloud(c, ux(rng), uy(rng), us(rng), 0.92);
}

void drawSea(Canvas& c, double horizonY, unsigned seed) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, horizonY, w, h - horizonY);
    c.setVerticalGradient(horizonY, Rgba::hex(0x3fc6e8), h, Rgba::hex(0x1058a8));
    cairo_fill(cr);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> ux(0, w), uf(0, 1);
    // wave bands, wider toward the viewer
    for (int band = 0; band < 9; ++band) {
        // The gap between bands grows toward the viewer: band 0 lies 8 px below the horizon, band
        // 1 17.2 px and band 8 260.8 px.
        const double y = horizonY + 8 + band * band * 3.2 + band * 6;
        // y only grows with the band number, so once one is below the canvas the rest would be as
        // well.
        if (y > h)
            break;
        const double amp = 1.5 + band * 0.6, len = 30 + band * 12;
        cairo_new_path(cr);
        // Starts one length before the left edge and ends one after the right, so the waves run
        // out of the picture on both sides. Each crest takes up about 0.7 of its step and leaves a
        // gap before the next.
        for (double x = -len; x <= w + len; x += len) {
            // One random draw per crest, so the canvas width decides how many are used and with
            // that also where the glints below end up.
            const double off = uf(rng) * 4;
            cairo_move_to(cr, x + off, y);
            cairo_curve_to(cr, x + len * 0.25, y - amp, x + len * 0.5, y - amp, x + len * 0.7, y);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35 + band * 0.03);
        cairo_set_line_width(cr, 1.2 + band * 0.25);
        cairo_stroke(cr);
    }
    // Small glints scattered between the horizon and the bottom edge.
    for (int i = 0; i < 40; ++i) {
        const double x = ux(rng), y = horizonY + uf(rng) * (h - horizonY);
        cairo_new_path(cr);
        c.star(x, y, 3 + uf(rng) * 3, 1, 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
    }
}

namespace {

// Draws a palm with its foot at (x, baseY), leaning right as it rises; the thickness of trunk and
// leaves follows hgt, so it scales as a whole.
void palm(Canvas& c, double x, double baseY, double hgt) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseY);
    cairo_curve_to(cr, x + hgt * 0.05, baseY - hgt * 0.4, x + hgt * 0.2, baseY - hgt * 0.8, x + hgt * 0.25,
                   baseY - hgt);
    c.setColor(Rgba::hex(0x8a5a2b));
    cairo_set_line_width(cr, hgt * 0.08);
    cairo_stroke(cr);
    // The crown has to match the end point of the trunk curve above, or the leaves would come
    // loose from it.
    const double tx = x + hgt * 0.25, ty = baseY - hgt;
    for (int i = 0; i < 6; ++i) {
        // Angles go from 1.05 to 1.95 times pi. With y pointing down these all point upward, so
        // the six leaves fan out from left over the top to right.
        const double a = M_PI * (1.05 + i * 0.18);
        cairo_new_path(cr);
        cairo_move_to(cr, tx, ty);
        // The leaf first rises and then bends down; the 0.12 added at the end puts every tip a
        // little below the crown.
        cairo_curve_to(cr, tx + std::cos(a) * hgt * 0.3, ty + std::sin(a) * hgt * 0.3 - hgt * 0.1,
                       tx + std::cos(a) * hgt * 0.5, ty + std::sin(a) * hgt * 0.2,
                       tx + std::cos(a) * hgt * 0.55, ty + std::sin(a) * hgt * 0.1 + hgt * 0.12);
        c.setColor(Rgba::hex(0x2f9a3a));
        cairo_set_line_width(cr, hgt * 0.09);
        cairo_stroke(cr);
    }
}

} // namespace

void drawIslands(Canvas& c, double horizonY) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    // Centre as a share of the canvas width, then width and height of the curve's control points
    // in pixels. A Bezier curve stays below its control points: with 34 the island rises about 25
    // px above the horizon.
    const double isl[][3] = {{0.12, 150, 34}, {0.62, 110, 24}, {0.93, 170, 40}};
    for (auto& i : isl) {
        const double x = w * i[0];
        cairo_new_path(cr);
        // The shore lies 2 px below the horizon, so an island drawn after the sea overlaps the
        // water and leaves no gap.
        cairo_move_to(cr, x - i[1] / 2, horizonY + 2);
        cairo_curve_to(cr, x - i[1] * 0.3, horizonY - i[2], x + i[1] * 0.3, horizonY - i[2], x + i[1] / 2,
                       horizonY + 2);
        cairo_close_path(cr);
        c.setVerticalGradient(horizonY - i[2], Rgba::hex(0x6fd05a), horizonY, Rgba::hex(0x2f8a3a));
        cairo_fill(cr);
        palm(c, x - i[1] * 0.1, horizonY - i[2] * 0.8, i[2] * 1.6);
    }
}

void drawHills(Canvas& c, double topY, unsigned seed) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> uf(0, 1);
    // From the farthest layer to the nearest, light to dark; each nearer hill covers the foot of
    // the one behind.
    const Rgba shades[] = {Rgba::hex(0x8fe06a), Rgba::hex(0x5cc24a), Rgba::hex(0x3a9a3a)};
    for (int layer = 0; layer < 3; ++layer) {
        // With topY 200 and a height of 480 the layers sit at 200, 278.4 and 356.8.
        const double y = topY + layer * (h - topY) * 0.28;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, y + 20);
        // A random shift of up to about one full wave, so the three crests do not line up.
        const double phase = uf(rng) * 6.28;
        // Two sine waves of different length keep the crest from looking regular; it stays within
        // 28 px of y. The waves get longer in the nearer layers.
        for (double x = 0; x <= w; x += 8)
            cairo_line_to(
                cr, x, y + 18 * std::sin(x / (120 + layer * 40) + phase) + 10 * std::sin(x / 47.0 + phase));
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        c.setVerticalGradient(y - 20, shades[layer].lighter(0.15), h, shades[layer].darker(0.2));
        c.fillAndOutline(shades[layer].darker(0.35), 2);
    }
}

// cx is the middle of the hull and waterY the waterline. Shapes are given in hundredths of w, so
// with w 200 the mast top is 184 px above the water, but the ink outlines keep their width in
// pixels at any size.
void drawBoat(Canvas& c, double cx, double waterY, double w) {
    cairo_t* cr = c.cr();
    const double k = w / 100.0;
    // mast and sails
    cairo_new_path(cr);
    // The mast's foot ends 8 units above the waterline, inside the hull's area, so the hull drawn
    // later hides it.
    c.roundedRect(cx - k * 2, waterY - k * 92, k * 4, k * 84, k * 1.5);
    c.setColor(Rgba::hex(0x8a5a2b));
    c.fillAndOutline(kInk, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + k * 3, waterY - k * 88);
    cairo_curve_to(cr, cx + k * 30, waterY - k * 60, cx + k * 36, waterY - k * 36, cx + k * 34,
                   waterY - k * 18);
    cairo_line_to(cr, cx + k * 3, waterY - k * 18);
    cairo_close_path(cr);
    c.setVerticalGradient(waterY - k * 90, kWhite, waterY - k * 18, Rgba::hex(0xd8e4f0));
    c.fillAndOutline(kInk, 2.5);
    cairo_new_path(cr);
    // The smaller front sail. It starts 3 units left of centre, as the main sail starts 3 units
    // right, which leaves the 4 unit wide mast visible between them.
    cairo_move_to(cr, cx - k * 3, waterY - k * 80);
    cairo_curve_to(cr, cx - k * 22, waterY - k * 56, cx - k * 28, waterY - k * 36, cx - k * 30,
                   waterY - k * 20);
    cairo_line_to(cr, cx - k * 3, waterY - k * 20);
    cairo_close_path(cr);
    c.setVerticalGradient(waterY - k * 80, Rgba::hex(0xff6a4a), waterY - k * 20, Rgba::hex(0xd8302a));
    c.fillAndOutline(kInk, 2.5);
    // flag
    cairo_new_path(cr);
    cairo_move_to(cr, cx + k * 2, waterY - k * 92);
    cairo_line_to(cr, cx + k * 16, waterY - k * 88);
    cairo_line_to(cr, cx + k * 2, waterY - k * 84);
    cairo_close_path(cr);
    c.setColor(kGold);
    c.fillAndOutline(kInk, 2);
    // hull
    cairo_new_path(cr);
    // The hull reaches from 18 units above the waterline to 8 below it and spans the full width w
    // at the top.
    cairo_move_to(cr, cx - k * 50, waterY - k * 18);
    cairo_line_to(cr, cx + k * 50, waterY - k * 18);
    cairo_curve_to(cr, cx + k * 42, waterY + k * 2, cx + k * 30, waterY + k * 8, cx + k * 20, waterY + k * 8);
    cairo_line_to(cr, cx - k * 30, waterY + k * 8);
    cairo_curve_to(cr, cx - k * 40, waterY + k * 6, cx - k * 46, waterY - k * 4, cx - k * 50,
                   waterY - k * 18);
    cairo_close_path(cr);
    c.setVerticalGradient(waterY - k * 18, Rgba::hex(0xc07a3a), waterY + k * 8, Rgba::hex(0x7a4218));
    c.fillAndOutline(kInk, 3);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - k * 46, waterY - k * 14, k * 92, k * 4);
    c.setColor(kWhite);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        c.circle(cx - k * 18 + i * k * 16, waterY - k * 3, k * 3);
        c.setColor(Rgba::hex(0x9fe0ff));
        c.fillAndOutline(kInk, 1.5);
    }
    // foam at the waterline
    cairo_new_path(cr);
    // Six arches of 16 units each run on from one another, from -48 to 48. They come last so that
    // the foam lies over the hull's lower edge.
    cairo_move_to(cr, cx - k * 48, waterY + k * 6);
    for (int i = 0; i < 6; ++i)
        cairo_curve_to(cr, cx - k * (44 - i * 16), waterY + k * 1, cx - k * (38 - i * 16), waterY + k * 1,
                       cx - k * (32 - i * 16), waterY + k * 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, k * 3);
    cairo_stroke(cr);
}

} // namespace ui
