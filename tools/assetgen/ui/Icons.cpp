/*
 * Draws the interface's small icons as cairo vector shapes whose coordinates are fractions of the
 * requested size, mostly of its half, `k` or `r`. Shapes are painted from back to front, so later
 * ones hide the loose ends and seams of earlier ones. The rocket and the wrench move the origin to
 * their centre and rotate, the flag sets a clip, and these three restore the context afterwards.
 * The others work directly in the caller's coordinates and may leave their colour, line width or
 * line caps set on the canvas, so callers should set what they need before drawing on.
 */
#include "ui/Icons.h"

#include "ui/UiPaint.h"

#include <cmath>

namespace ui {

void drawRuby(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    cairo_new_path(cr);
    // Corner points are in units of k around the centre: at s = 36, k is 18 and the left corner
    // lies 17.1 left of cx. The facets below reuse these corners, so moving one here means moving
    // it there.
    polygon(cr, {{-0.95, -0.3}, {-0.5, -0.8}, {0.5, -0.8}, {0.95, -0.3}, {0, 0.9}}, cx, cy, k);
    c.setVerticalGradient(cy - k, Rgba::hex(0xff5a8a), cy + k, Rgba::hex(0xb0003a));
    c.fillAndOutline(kInk, outlineFor(s));
    // facets
    cairo_new_path(cr);
    polygon(cr, {{-0.5, -0.8}, {0.5, -0.8}, {0.3, -0.3}, {-0.3, -0.3}}, cx, cy, k);
    // The facets are translucent, so the body's gradient shows through. The top is lightened most,
    // the middle less, the left one is darkened and the right one keeps the plain body colour,
    // which puts the light on the right.
    cairo_set_source_rgba(cr, 1, 0.85, 0.9, 0.8);
    cairo_fill(cr);
    cairo_new_path(cr);
    polygon(cr, {{-0.3, -0.3}, {0.3, -0.3}, {0, 0.9}}, cx, cy, k);
    cairo_set_source_rgba(cr, 1, 0.6, 0.75, 0.55);
    cairo_fill(cr);
    cairo_new_path(cr);
    polygon(cr, {{-0.95, -0.3}, {-0.3, -0.3}, {0, 0.9}}, cx, cy, k);
    cairo_set_source_rgba(cr, 0.5, 0, 0.15, 0.25);
    cairo_fill(cr);
    cairo_new_path(cr);
    c.circle(cx - k * 0.45, cy - k * 0.52, k * 0.1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

void drawCoin(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double r = s / 2;
    cairo_new_path(cr);
    c.circle(cx, cy, r * 0.96);
    c.setVerticalGradient(cy - r, Rgba::hex(0xffe45c), cy + r, Rgba::hex(0xd98a00));
    c.fillAndOutline(kInk, outlineFor(s));
    cairo_new_path(cr);
    c.circle(cx, cy, r * 0.68);
    c.setColor(Rgba::hex(0xffb700));
    // The inner rim is 4% of the size but at least 1 pixel, so it does not vanish on coins smaller
    // than 25.
    c.fillAndOutline(Rgba::hex(0xb86a00), std::max(1.0, s * 0.04));
    // a star stamped in the middle
    cairo_new_path(cr);
    c.star(cx, cy + r * 0.03, r * 0.48, r * 0.2);
    c.setColor(Rgba::hex(0xfff1a0));
    cairo_fill(cr);
    cairo_new_path(cr);
    c.ellipse(cx - r * 0.3, cy - r * 0.5, r * 0.25, r * 0.12);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

// Takes the same parameters as the other plain icons because the level select passes it as a
// function pointer.
void drawCoinPile(Canvas& c, double cx, double cy, double s) {
    // Each coin is about 0.6 of the size. At s = 40, r is 12: two coins of 24 sit 10.8 to either
    // side and 6 below the centre, so the pile reaches about 22 sideways, slightly more than s /
    // 2.
    const double r = s * 0.3;
    drawCoin(c, cx - r * 0.9, cy + r * 0.5, r * 2);
    drawCoin(c, cx + r * 0.9, cy + r * 0.5, r * 2);
    // The slightly larger middle coin comes last, so it lies in front of the other two.
    drawCoin(c, cx, cy - r * 0.5, r * 2.1);
}

void drawRocket(Canvas& c, double cx, double cy, double s, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // From here the rocket lies along the x axis around the origin: flame tip at -1.02 k, nose at
    // +k. The rotation turns the whole drawing, so no shape below needs to know the angle.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double k = s / 2;
    // flame
    cairo_new_path(cr);
    cairo_move_to(cr, -k * 0.55, -k * 0.18);
    cairo_curve_to(cr, -k * 0.8, -k * 0.2, -k * 1.0, -k * 0.05, -k * 1.02, 0);
    cairo_curve_to(cr, -k * 1.0, k * 0.05, -k * 0.8, k * 0.2, -k * 0.55, k * 0.18);
    cairo_close_path(cr);
    // The flame runs from nearly clear at its tip to solid orange at the nozzle. Its inner end at
    // -0.55 k is tucked under the body, which starts at -0.62 k.
    cairo_pattern_t* p = cairo_pattern_create_linear(-k, 0, -k * 0.5, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.2, 0.2);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.45, 0.05, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // fins
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // `side` mirrors the fin across the axis. Its inner corners, at 0.15 k and 0.12 k, lie
        // within the body's half height of 0.2 k, so the body painted next hides the joint.
        cairo_move_to(cr, -k * 0.2, side * k * 0.15);
        cairo_line_to(cr, -k * 0.62, side * k * 0.48);
        cairo_line_to(cr, -k * 0.62, side * k * 0.12);
        cairo_close_path(cr);
        c.setColor(Rgba::hex(0xe8393a));
        c.fillAndOutline(kInk, outlineFor(s) * 0.8);
    }
    // body
    cairo_new_path(cr);
    cairo_move_to(cr, -k * 0.62, -k * 0.2);
    cairo_line_to(cr, k * 0.45, -k * 0.2);
    cairo_curve_to(cr, k * 0.75, -k * 0.2, k * 0.95, -k * 0.05, k * 1.0, 0);
    cairo_curve_to(cr, k * 0.95, k * 0.05, k * 0.75, k * 0.2, k * 0.45, k * 0.2);
    cairo_line_to(cr, -k * 0.62, k * 0.2);
    cairo_close_path(cr);
    c.setVerticalGradient(-k * 0.2, Rgba::hex(0xffffff), k * 0.2, Rgba::hex(0x9aa6b8));
    c.fillAndOutline(kInk, outlineFor(s) * 0.8);
    // red nose and window
    cairo_new_path(cr);
    cairo_move_to(cr, k * 0.5, -k * 0.2);
    cairo_curve_to(cr, k * 0.78, -k * 0.19, k * 0.95, -k * 0.05, k * 1.0, 0);
    cairo_curve_to(cr, k * 0.95, k * 0.05, k * 0.78, k * 0.19, k * 0.5, k * 0.2);
    // Closing the nose draws a straight edge at 0.5 k, and its outline becomes the seam between
    // red nose and pale body.
    cairo_close_path(cr);
    c.setColor(Rgba::hex(0xe8393a));
    c.fillAndOutline(kInk, outlineFor(s) * 0.8);
    cairo_new_path(cr);
    c.circle(k * 0.15, 0, k * 0.1);
    c.setColor(Rgba::hex(0x5fd0ff));
    c.fillAndOutline(kInk, outlineFor(s) * 0.6);
    // Puts back the caller's transform; without it, anything drawn later would be shifted and
    // turned with the rocket.
    cairo_restore(cr);
}

void drawDashBolt(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    // speed lines behind
    cairo_set_line_width(cr, std::max(1.5, s * 0.07));
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - k * 1.0, cy + i * k * 0.38);
        // The middle line stops 0.35 k left of the centre and the outer two at 0.25 k, so their
        // ends follow the bolt's slant loosely.
        cairo_line_to(cr, cx - k * (0.35 - 0.1 * std::abs(i)), cy + i * k * 0.38);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // The bolt is moved right by 0.15 k and shrunk to 0.95 to leave room for the speed lines. Its
    // right corner then lies at 0.15 + 0.55 * 0.95, about 0.67 k.
    polygon(
        cr,
        {{0.15, -1.0}, {-0.45, 0.12}, {0.0, 0.12}, {-0.2, 1.0}, {0.55, -0.22}, {0.1, -0.22}, {0.45, -1.0}},
        cx + k * 0.15, cy, k * 0.95);
    c.setVerticalGradient(cy - k, Rgba::hex(0xfff26a), cy + k, Rgba::hex(0xff9a00));
    c.fillAndOutline(kInk, outlineFor(s));
}

// Filled and empty stars share the same outer shape and outline width, so one can replace the
// other in place. Only the gradient and the inner star differ: a pale highlight when filled, a
// dark hollow when empty.
void drawStar(Canvas& c, double cx, double cy, double s, bool filled) {
    cairo_t* cr = c.cr();
    const double r = s / 2;
    cairo_new_path(cr);
    c.star(cx, cy + r * 0.06, r, r * 0.5);
    if (filled) {
        c.setVerticalGradient(cy - r, Rgba::hex(0xfff27a), cy + r, Rgba::hex(0xffa300));
        c.fillAndOutline(kInk, outlineFor(s) * 1.1);
        cairo_new_path(cr);
        c.star(cx - r * 0.05, cy - r * 0.02, r * 0.5, r * 0.25);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.55);
        cairo_fill(cr);
    } else {
        c.setVerticalGradient(cy - r, Rgba::hex(0x6b6f86), cy + r, Rgba::hex(0x3b3e52));
        c.fillAndOutline(kInk, outlineFor(s) * 1.1);
        cairo_new_path(cr);
        c.star(cx, cy + r * 0.1, r * 0.62, r * 0.31);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
    }
}

void drawLock(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    // shackle: a thick steel loop above the body
    cairo_new_path(cr);
    cairo_move_to(cr, cx - k * 0.45, cy - k * 0.1);
    cairo_line_to(cr, cx - k * 0.45, cy - k * 0.4);
    // With y pointing down, angles from pi to 2 pi pass over the top, which joins the two legs in
    // an arch.
    cairo_arc(cr, cx, cy - k * 0.4, k * 0.45, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + k * 0.45, cy - k * 0.1);
    c.setColor(kInk);
    cairo_set_line_width(cr, k * 0.3);
    // The loop is stroked twice along one path, first 0.3 k wide in ink, then 0.16 k in steel,
    // which leaves an ink edge of 0.07 k on each side.
    cairo_stroke_preserve(cr);
    c.setVerticalGradient(cy - k, Rgba::hex(0xf0f2f6), cy, Rgba::hex(0x8a92a2));
    cairo_set_line_width(cr, k * 0.16);
    cairo_stroke(cr);
    // The body starts at -0.22 k while the legs run down to -0.1 k, so it covers their open ends
    // and has to come after them.
    glossyBox(c, cx - k * 0.75, cy - k * 0.22, k * 1.5, k * 1.15, k * 0.2, Rgba::hex(0xffb21a),
              outlineFor(s));
    cairo_new_path(cr);
    c.circle(cx, cy + k * 0.22, k * 0.15);
    // The slot joins the circle in one path. It needs no closing line, because cairo_fill closes
    // open subpaths itself.
    cairo_move_to(cr, cx - k * 0.07, cy + k * 0.25);
    cairo_line_to(cr, cx - k * 0.1, cy + k * 0.6);
    cairo_line_to(cr, cx + k * 0.1, cy + k * 0.6);
    cairo_line_to(cr, cx + k * 0.07, cy + k * 0.25);
    c.setColor(kInk);
    cairo_fill(cr);
}

void drawTick(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - k * 0.8, cy);
    cairo_line_to(cr, cx - k * 0.25, cy + k * 0.55);
    cairo_line_to(cr, cx + k * 0.85, cy - k * 0.7);
    // Round caps and joins soften the ends and the corner. They are not reset afterwards and apply
    // to later strokes on this canvas.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.setColor(kInk);
    cairo_set_line_width(cr, k * 0.5);
    // Keeping the path lets the green go over the ink: 0.5 k against 0.3 k leaves a border of 0.1
    // k.
    cairo_stroke_preserve(cr);
    c.setVerticalGradient(cy - k, Rgba::hex(0x9cff6a), cy + k, Rgba::hex(0x2a9a1a));
    cairo_set_line_width(cr, k * 0.3);
    cairo_stroke(cr);
}

void drawCross(Canvas& c, double cx, double cy, double s, const Rgba& base) {
    cairo_t* cr = c.cr();
    // The arms stop at 0.275 s from the centre, because the thick stroke adds to their reach. At s
    // = 40 that is 11, with strokes of 10.4 and 6.
    const double k = s / 2 * 0.55;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - k, cy - k);
    cairo_line_to(cr, cx + k, cy + k);
    cairo_move_to(cr, cx + k, cy - k);
    cairo_line_to(cr, cx - k, cy + k);
    c.setColor(kInk);
    cairo_set_line_width(cr, s * 0.26);
    // Both arms are one path, so all the ink is down before any colour and no dark edge crosses
    // the middle.
    cairo_stroke_preserve(cr);
    c.setColor(base);
    cairo_set_line_width(cr, s * 0.15);
    cairo_stroke(cr);
}

void drawFlag(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    cairo_new_path(cr);
    c.roundedRect(cx - k * 0.62, cy - k, k * 0.12, k * 2, k * 0.05);
    c.setColor(Rgba::hex(0x8a5a2b));
    c.fillAndOutline(kInk, outlineFor(s) * 0.7);
    // The cloth's box: it starts at the pole's right edge, and its top and bottom are curves that
    // wave around fy and fy + fh.
    const double fx = cx - k * 0.5, fy = cy - k * 0.95, fw = k * 1.3, fh = k * 0.85;
    cairo_new_path(cr);
    cairo_move_to(cr, fx, fy);
    cairo_curve_to(cr, fx + fw * 0.3, fy - fh * 0.15, fx + fw * 0.6, fy + fh * 0.15, fx + fw, fy);
    cairo_line_to(cr, fx + fw, fy + fh);
    cairo_curve_to(cr, fx + fw * 0.6, fy + fh * 1.15, fx + fw * 0.3, fy + fh * 0.85, fx, fy + fh);
    cairo_close_path(cr);
    cairo_save(cr);
    // The clip keeps the squares inside the wavy cloth, and the preserved path is used at once for
    // the white ground.
    cairo_clip_preserve(cr);
    c.setColor(kWhite);
    cairo_fill(cr);
    cairo_new_path(cr);
    const int n = 4;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 3; ++j)
            if ((i + j) % 2 == 0) {
                // Three rows are spread over 1.4 times the cloth's height, starting 0.2 above it,
                // so the squares reach past the waves and the clip trims them. At s = 100, fh is
                // 42.5 and each square is about 19.8 high.
                cairo_rectangle(cr, fx + fw * i / n, fy - fh * 0.2 + fh * 1.4 * j / 3, fw / n, fh * 1.4 / 3);
            }
    c.setColor(kInk);
    cairo_fill(cr);
    cairo_restore(cr);
    // The squares replaced the cloth's path, so it is traced again. Stroking after the restore
    // keeps the outer half of the line, which the clip would have cut away.
    cairo_new_path(cr);
    cairo_move_to(cr, fx, fy);
    cairo_curve_to(cr, fx + fw * 0.3, fy - fh * 0.15, fx + fw * 0.6, fy + fh * 0.15, fx + fw, fy);
    cairo_line_to(cr, fx + fw, fy + fh);
    cairo_curve_to(cr, fx + fw * 0.6, fy + fh * 1.15, fx + fw * 0.3, fy + fh * 0.85, fx, fy + fh);
    cairo_close_path(cr);
    c.setColor(kInk);
    cairo_set_line_width(cr, outlineFor(s) * 0.8);
    cairo_stroke(cr);
}

void drawTrophy(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    cairo_set_line_width(cr, k * 0.14);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The handles are whole rings; the cup painted afterwards hides their inner parts.
        cairo_arc(cr, cx + side * k * 0.55, cy - k * 0.4, k * 0.28, 0, 2 * M_PI);
        c.setColor(kInk);
        cairo_set_line_width(cr, k * 0.2);
        cairo_stroke_preserve(cr);
        c.setColor(Rgba::hex(0xffc21a));
        cairo_set_line_width(cr, k * 0.09);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // The outline runs clockwise from the rim's left end, down the right side to the foot, then
    // back up the left with the same numbers mirrored. A change on one side needs its twin on the
    // other.
    cairo_move_to(cr, cx - k * 0.6, cy - k * 0.85);
    cairo_line_to(cr, cx + k * 0.6, cy - k * 0.85);
    cairo_curve_to(cr, cx + k * 0.6, cy - k * 0.05, cx + k * 0.2, cy + k * 0.15, cx + k * 0.1, cy + k * 0.3);
    cairo_line_to(cr, cx + k * 0.1, cy + k * 0.55);
    cairo_line_to(cr, cx + k * 0.45, cy + k * 0.6);
    cairo_line_to(cr, cx + k * 0.45, cy + k * 0.9);
    cairo_line_to(cr, cx - k * 0.45, cy + k * 0.9);
    cairo_line_to(cr, cx - k * 0.45, cy + k * 0.6);
    cairo_line_to(cr, cx - k * 0.1, cy + k * 0.55);
    cairo_line_to(cr, cx - k * 0.1, cy + k * 0.3);
    cairo_curve_to(cr, cx - k * 0.2, cy + k * 0.15, cx - k * 0.6, cy - k * 0.05, cx - k * 0.6, cy - k * 0.85);
    cairo_close_path(cr);
    c.setVerticalGradient(cy - k, Rgba::hex(0xfff07a), cy + k, Rgba::hex(0xe08a00));
    c.fillAndOutline(kInk, outlineFor(s));
    cairo_new_path(cr);
    c.star(cx, cy - k * 0.4, k * 0.25, k * 0.11);
    c.setColor(kWhite);
    cairo_fill(cr);
}

void drawWrench(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The wrench is drawn upright with its head at the top; this leans the head to the upper left.
    cairo_rotate(cr, -M_PI / 4);
    cairo_new_path(cr);
    c.roundedRect(-k * 0.14, -k * 0.45, k * 0.28, k * 1.35, k * 0.12);
    c.setVerticalGradient(-k, Rgba::hex(0xe8ecf2), k, Rgba::hex(0x8892a4));
    c.fillAndOutline(kInk, outlineFor(s));
    cairo_new_path(cr);
    cairo_arc(cr, 0, -k * 0.55, k * 0.36, 0, 2 * M_PI);
    c.setVerticalGradient(-k, Rgba::hex(0xe8ecf2), k * 0.2, Rgba::hex(0x8892a4));
    c.fillAndOutline(kInk, outlineFor(s));
    cairo_new_path(cr);
    cairo_rectangle(cr, -k * 0.12, -k * 1.0, k * 0.24, k * 0.45);
    // CLEAR erases to full transparency, which cuts the jaw from the open top down to the head's
    // centre at -0.55 k. It also removes whatever the canvas already held under the notch.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    // Restores the drawing operator as well as the transform; otherwise later drawing would go on
    // erasing.
    cairo_restore(cr);
}

// The arrow only points up; for another direction the caller rotates the context, as the duck pad
// does.
void drawUpArrow(Canvas& c, double cx, double cy, double s, const Rgba& base) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    cairo_new_path(cr);
    polygon(
        cr,
        {{0, -1}, {0.85, -0.05}, {0.35, -0.05}, {0.35, 0.95}, {-0.35, 0.95}, {-0.35, -0.05}, {-0.85, -0.05}},
        cx, cy, k);
    c.setVerticalGradient(cy - k, base.lighter(0.4), cy + k, base.darker(0.2));
    c.fillAndOutline(kInk, outlineFor(s));
}

} // namespace ui
