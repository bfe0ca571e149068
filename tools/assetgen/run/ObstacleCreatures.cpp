// The obstacles with faces: the rolling snowball and the beach creatures (crab, turtle,
// octopus). They face left, towards the coming hero, and look cross so they read as dangers.
#include "run/ObjectArtTable.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <algorithm>
#include <cmath>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::fillShadedInk;
using runpaint::kInk;
using runpaint::shine;

namespace {

// Draws a pair of eyes around the midpoint (x, y); size is the half height of one eye white, and
// everything else scales with it. At size 5.5 the eye centres lie about 6 px to either side of x.
void angryEyes(Canvas& c, double x, double y, double size, bool faceLeft = true) {
    cairo_t* cr = c.cr();
    const double dir = faceLeft ? -1 : 1;
    for (int i = 0; i < 2; ++i) {
        const double ex = x + (i == 0 ? -size * 1.1 : size * 1.1);
        c.ellipse(ex, y, size * 0.85, size);
        fillInk(c, Rgba::hex(0xffffff), 1.4);
        // The pupil shifts 0.3 of size towards the facing side. With its radius of 0.45 it reaches
        // 0.75, still inside the white's half width of 0.85.
        c.circle(ex + dir * size * 0.3, y + size * 0.2, size * 0.45);
        c.setColor(kInk);
        cairo_fill(cr);
        // Slanted brow for a cross look.
        cairo_new_path(cr);
        // The sign flips between the eyes so that both brows start high at the outer end and drop
        // towards the middle. For the left eye the line runs from ex - 0.9 * size to ex + 0.18 *
        // size, falling by half of size.
        const double inner = i == 0 ? size * 0.9 : -size * 0.9;
        cairo_move_to(cr, ex - inner, y - size * 1.25);
        cairo_line_to(cr, ex + inner * 0.2, y - size * 0.75);
        // The floor of 1.6 keeps small brows visible: the turtle's size of 3.2 would give only
        // 1.44.
        cairo_set_line_width(cr, std::max(1.6, size * 0.45));
        cairo_stroke(cr);
    }
}

void drawSnowball(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/snowball.png");
    cairo_t* cr = c.cr();
    // Radius and centre both come from the width, so the ball fills the top w pixels of the canvas
    // whatever its height.
    const double w = c.width(), r = w / 2 - 3;
    const double cx = w / 2, cy = w / 2;
    c.circle(cx, cy, r);
    fillBallInk(c, Rgba::hex(0xe3f1ff), cx, cy, r, 2.5);
    // Lumps and pebbles make the roll visible.
    const double marks[][3] = {{-18, 14, 5}, {16, 18, 4}, {20, -16, 3.5}, {-8, 26, 3}};
    for (const auto& m : marks) {
        // A mark holds an offset from the ball's centre and a half height; the half width is 1.4
        // times that, so the first one is 7 by 5.
        c.ellipse(cx + m[0], cy + m[1], m[2] * 1.4, m[2]);
        c.setColor(Rgba::hex(0xa9c8e6));
        cairo_fill(cr);
    }
    c.circle(cx + 22, cy + 4, 2.6);
    c.setColor(Rgba::hex(0x6b5a4a));
    cairo_fill(cr);
    angryEyes(c, cx - 6, cy - 4, 5.5);
    cairo_new_path(cr);
    // The mouth is centred on cx - 6 like the eyes, which turns the whole face left. Its control
    // points are above its ends, so the corners point down.
    cairo_move_to(cr, cx - 16, cy + 12);
    cairo_curve_to(cr, cx - 10, cy + 7, cx - 2, cy + 7, cx + 4, cy + 12);
    c.setColor(kInk);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    shine(c, cx - 14, cy - 18, 10, 6, 0.8);
    sink.savePng("map/snowball.png", c.surface());
}

void drawCrab(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/crab.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba red = Rgba::hex(0xf0453a);
    // Legs.
    for (int i = 0; i < 3; ++i) {
        const double x = 22 + i * 5;
        // The feet land 12 px outside the hips at x 22, 27 and 32; the next line mirrors the leg
        // through w - x.
        runpaint::limb(c, x, h - 18, x - 12, h - 3, 3.2, red.darker(0.1), 1.5);
        runpaint::limb(c, w - x, h - 18, w - x + 12, h - 3, 3.2, red.darker(0.1), 1.5);
    }
    // Arms and claws raised.
    runpaint::limb(c, 20, 28, 10, 16, 5, red, 1.6);
    runpaint::limb(c, w - 20, 28, w - 10, 16, 5, red, 1.6);
    for (double x : {9.0, w - 9}) {
        // dir points outwards, -1 for the left claw and 1 for the right, so one path with its x
        // offsets multiplied by dir draws both as mirror images.
        const double dir = x < w / 2 ? -1 : 1;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 18);
        cairo_curve_to(cr, x + dir * 10, 14, x + dir * 9, 2, x + dir * 1, 2);
        cairo_line_to(cr, x - dir * 1, 9);
        cairo_line_to(cr, x - dir * 6, 4);
        cairo_curve_to(cr, x - dir * 9, 10, x - dir * 6, 18, x, 18);
        cairo_close_path(cr);
        fillShadedInk(c, red, 2, 18, 2);
    }
    // Shell.
    c.ellipse(w / 2, h - 19, 22, 14);
    fillBallInk(c, red, w / 2, h - 21, 22, 2.5);
    // Eye stalks.
    for (double x : {w / 2 - 7, w / 2 + 7}) {
        // The stalk starts at h - 30, just inside the shell's upper edge, and ends at h - 40 under
        // the eyeball, so neither end shows a gap.
        runpaint::limb(c, x, h - 30, x, h - 40, 2.5, red, 1.4);
        c.circle(x, h - 42, 5);
        fillInk(c, Rgba::hex(0xffffff), 1.6);
        // Both pupils sit 1.5 px left of centre instead of mirroring each other, so the crab looks
        // left.
        c.circle(x - 1.5, h - 41.5, 2.4);
        c.setColor(kInk);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 - 6, h - 15);
    cairo_curve_to(cr, w / 2 - 2, h - 19, w / 2 + 2, h - 19, w / 2 + 6, h - 15);
    c.setColor(kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    shine(c, w / 2 - 8, h - 26, 7, 3.5, 0.6);
    sink.savePng("map/crab.png", c.surface());
}

void drawTurtle(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/turtle.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba skin = Rgba::hex(0x8bd15a);
    // Feet.
    for (double x : {22.0, 58.0}) {
        c.roundedRect(x - 7, h - 14, 15, 12, 5);
        fillInk(c, skin.darker(0.1), 2);
    }
    // Head looking left.
    c.ellipse(14, h - 24, 12, 10);
    fillBallInk(c, skin, 14, h - 24, 12, 2.2);
    angryEyes(c, 12, h - 27, 3.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 4, h - 19);
    cairo_line_to(cr, 12, h - 20);
    c.setColor(kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Spiked shell.
    for (int i = 0; i < 5; ++i) {
        const double x = 30 + i * 10;
        cairo_new_path(cr);
        // The distance from the middle spike sets the height: tips at y 11, 7, 3, 7, 11 and bases
        // at 24, 21, 18, 21, 24. This follows the dome, which is painted afterwards over the
        // bases.
        cairo_move_to(cr, x - 5, 18 + std::abs(i - 2) * 3);
        cairo_line_to(cr, x, 3 + std::abs(i - 2) * 4);
        cairo_line_to(cr, x + 5, 18 + std::abs(i - 2) * 3);
        cairo_close_path(cr);
        fillInk(c, Rgba::hex(0xf3e3b0), 1.6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 22, h - 14);
    cairo_curve_to(cr, 22, 6, w - 6, 6, w - 4, h - 14);
    cairo_close_path(cr);
    fillShadedInk(c, Rgba::hex(0x2e8b57), 10, h - 14, 2.5);
    // The rim covers the dome's flat bottom edge at h - 14 and sticks out 2 px beyond it on both
    // sides.
    c.roundedRect(20, h - 18, w - 22, 6, 3);
    fillInk(c, Rgba::hex(0xe9c46a), 2);
    // Shell plates.
    for (double x : {36.0, 52.0, 68.0}) {
        c.ellipse(x, 30, 6, 6);
        c.setColor(Rgba::hex(0x57b97a));
        c.fillAndOutline(Rgba::hex(0x1d5e38), 1.5);
    }
    shine(c, 40, 20, 10, 4, 0.45);
    sink.savePng("map/turtle.png", c.surface());
}

void drawOctopus(AssetSink& sink) {
    Canvas c = objectCanvas(sink, "map/octopus.png");
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba purple = Rgba::hex(0xa35ad6);
    // Tentacles curling at the ground.
    for (int i = 0; i < 5; ++i) {
        const double x = 12 + i * 12;
        // Even tentacles curl 6 px left and odd ones 6 px right, so neighbouring tips spread or
        // meet in turn.
        const double curl = (i % 2 == 0) ? -6 : 6;
        cairo_new_path(cr);
        // The tentacles start at y 44, above the head's lower edge at y 50 and below, so the head
        // has to be painted after them to hide the open tops.
        cairo_move_to(cr, x - 5, 44);
        cairo_curve_to(cr, x - 6, 62, x + curl - 4, h - 6, x + curl, h - 3);
        cairo_curve_to(cr, x + curl + 6, h - 4, x + curl + 4, h - 10, x + curl, h - 10);
        cairo_curve_to(cr, x + 4, 64, x + 5, 56, x + 6, 44);
        cairo_close_path(cr);
        fillShadedInk(c, purple.darker(0.05), 44, h, 2);
        c.circle(x + 1, 62, 1.6);
        c.setColor(Rgba::hex(0xf3c7ff));
        cairo_fill(cr);
    }
    // Head.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 50);
    cairo_curve_to(cr, 0, 12, 22, 2, w / 2, 2);
    cairo_curve_to(cr, w - 22, 2, w, 12, w - 6, 50);
    cairo_curve_to(cr, w - 20, 56, 20, 56, 6, 50);
    cairo_close_path(cr);
    fillBallInk(c, purple, w / 2, 26, 32, 2.5);
    c.circle(20, 14, 4);
    c.setColor(Rgba::hex(0xd9a6f5));
    cairo_fill(cr);
    c.circle(52, 10, 3);
    // Uses the light purple still set for the first spot.
    cairo_fill(cr);
    angryEyes(c, w / 2 - 3, 30, 6.5);
    c.ellipse(w / 2 - 4, 45, 5, 3.5);
    fillInk(c, Rgba::hex(0x5b2380), 1.6);
    shine(c, 24, 16, 10, 6, 0.5);
    sink.savePng("map/octopus.png", c.surface());
}

} // namespace

// Every creature gets its own canvas, so new ones can be added here in any order.
void writeObstacleCreatures(AssetSink& sink) {
    drawSnowball(sink);
    drawCrab(sink);
    drawTurtle(sink);
    drawOctopus(sink);
}
