// The boss fight's sheets: the three bosses' bullets (boss/bossBulF), the mech's rage ball
// (boss/boss1_zm) and the boss's final burst (boss/bossBoomF, shown 7 times enlarged).
#include "common/SheetBuilder.h"
#include "run/ExplosionPainter.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>
#include <string>

using runpaint::fillInk;
using runpaint::kInk;

namespace {

// The mech's shell: a glowing slug flying left.
Canvas mechShell() {
    // The glow's radii of 22 and 12 around (22, 13) span x 0 to 44 and y 1 to 25, so it fits
    // inside the 48 by 26 picture.
    Canvas c(48, 26);
    cairo_t* cr = c.cr();
    runpaint::glowEllipse(c, 22, 13, 22, 12, Rgba::hex(0xff7a1f, 0.7));
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 6);
    cairo_line_to(cr, 16, 6);
    cairo_curve_to(cr, 8, 6, 4, 10, 4, 13);
    cairo_curve_to(cr, 4, 16, 8, 20, 16, 20);
    cairo_line_to(cr, 40, 20);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, Rgba::hex(0xffb31f), 6, 20, 2);
    c.roundedRect(34, 6, 8, 14, 2);
    fillInk(c, Rgba::hex(0x9aa3b5), 1.6);
    runpaint::shine(c, 16, 10, 9, 2, 0.85);
    return c;
}

// The octopus's ink blob, wobbling over three frames.
Canvas inkBlob(int frame) {
    Canvas c(44, 36);
    cairo_t* cr = c.cr();
    // For frames 1 to 3 this gives -2.5, 0 and 2.5, so frame 2 is the neutral shape. It bends the
    // control points and moves the bottom anchor (y 33.5, 31, 28.5). The left, top and right
    // anchors stay fixed, so the blob wobbles in place and its path still closes.
    const double wob = (frame - 2) * 2.5;
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 18);
    cairo_curve_to(cr, 6 - wob * 0.3, 6, 22, 2 + wob, 30, 6);
    cairo_curve_to(cr, 38, 8, 42, 14 - wob, 38, 18);
    cairo_curve_to(cr, 42, 24 + wob, 34, 32, 24, 31 - wob);
    cairo_curve_to(cr, 12, 34, 6 + wob * 0.3, 28, 6, 18);
    cairo_close_path(cr);
    runpaint::fillBallInk(c, Rgba::hex(0x6a2bb0), 20, 16, 18, 2.2);
    // Trailing drops.
    c.circle(39 + frame, 8 + frame * 2, 3);
    runpaint::fillInk(c, Rgba::hex(0x6a2bb0), 1.4);
    c.circle(40 - frame, 27 - frame, 2.2);
    runpaint::fillInk(c, Rgba::hex(0x6a2bb0), 1.2);
    runpaint::shine(c, 15, 11, 6, 3.5, 0.8);
    return c;
}

// The yeti's ice star, turning an eighth of a turn per frame.
Canvas iceStar(int frame) {
    Canvas c(42, 42);
    cairo_t* cr = c.cr();
    runpaint::glow(c, 21, 21, 20, Rgba::hex(0xbff0ff, 0.7));
    cairo_save(cr);
    cairo_translate(cr, 21, 21);
    // One frame turns the star by 22.5 degrees: frames 1 to 4 stand at 22.5, 45, 67.5 and 90.
    cairo_rotate(cr, frame * M_PI / 8);
    c.star(0, 0, 17, 6, 6);
    // The origin is now the star's centre, so the gradient runs from -17 to 17, the star's outer
    // radius.
    c.setVerticalGradient(-17, Rgba::hex(0xffffff), 17, Rgba::hex(0x7cc8ff));
    c.fillAndOutline(Rgba::hex(0x1f4f8a), 2);
    c.circle(0, 0, 5);
    c.setColor(Rgba::hex(0xffffff));
    cairo_fill(cr);
    cairo_restore(cr);
    return c;
}

// The rage ball: a crackling red-violet sphere.
Canvas rageBall() {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    runpaint::glow(c, 64, 64, 64, Rgba::hex(0xff3d7f, 0.8));
    c.circle(64, 64, 46);
    // The inner circle sits up and left of the ball's centre, which puts the bright spot there.
    // The outer radius of 48 is a little more than the ball's 46, so the last colour stop falls
    // just past the edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(52, 50, 6, 64, 64, 48);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.95, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.3, 0.5, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.45, 0.05, 0.4, 0.95);
    cairo_set_source(cr, p);
    // The context holds its own reference after cairo_set_source, so this gives up only the local
    // one and the fill below still has its pattern.
    cairo_pattern_destroy(p);
    c.fillAndOutline(Rgba::hex(0x3a0630), 3);
    // Lightning cracks on the surface.
    cairo_set_line_width(cr, 2.5);
    c.setColor(Rgba::hex(0xfff3a0, 0.9));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 + 0.3;
        cairo_new_path(cr);
        // Each crack zigzags outwards through radii 14, 28 and 42, swinging 0.3 radians one way
        // and then 0.1 the other. Ending at 42 keeps it inside the ball's radius of 46.
        cairo_move_to(cr, 64 + std::cos(a) * 14, 64 + std::sin(a) * 14);
        cairo_line_to(cr, 64 + std::cos(a + 0.3) * 28, 64 + std::sin(a + 0.3) * 28);
        cairo_line_to(cr, 64 + std::cos(a - 0.1) * 42, 64 + std::sin(a - 0.1) * 42);
        cairo_stroke(cr);
    }
    runpaint::shine(c, 48, 44, 14, 9, 0.7);
    return c;
}

// The swirl that turns inside the rage ball.
Canvas rageCore(int frame) {
    Canvas c(72, 72);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 36, 36);
    // This is 67.5 degrees a frame. The three arms repeat every 120 degrees, so frames 1 to 4 look
    // like turns of 67.5, 15, 82.5 and 30, and no two are alike.
    cairo_rotate(cr, frame * M_PI / 2 / 4 * 3);
    for (int arm = 0; arm < 3; ++arm) {
        cairo_save(cr);
        // The save and restore make each arm turn from the frame's own angle. Without them the
        // turns would add up, and the third arm (120 + 240 = 360) would land on the first.
        cairo_rotate(cr, arm * 2 * M_PI / 3);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 10, -4, 22, 2, 26, 14);
        cairo_curve_to(cr, 18, 6, 10, 6, 0, 6);
        cairo_close_path(cr);
        c.setColor(Rgba::hex(0xffffff, 0.9));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    c.circle(0, 0, 8);
    c.setColor(Rgba::hex(0xfff3a0));
    cairo_fill(cr);
    return c;
}

// All eight burst frames share this style, so they differ only in the progress value passed to
// paintExplosion.
const ExplosionStyle kBossBurst{Rgba::hex(0xffffd0), Rgba::hex(0xff6a1f), Rgba::hex(0x8a8a96), 12, 21};

} // namespace

void writeBossSheets(AssetSink& sink) {
    SheetBuilder bullets;
    bullets.add("boss_1_bul_1.png", mechShell());
    for (int f = 1; f <= 3; ++f)
        bullets.add("boss_2_bul_" + std::to_string(f) + ".png", inkBlob(f));
    for (int f = 1; f <= 4; ++f)
        bullets.add("boss_3_bul_" + std::to_string(f) + ".png", iceStar(f));
    bullets.write(sink, "boss/bossBulF.plist", "boss/bossBulF.png");

    SheetBuilder rage;
    rage.add("boss1_zm_boll.png", rageBall());
    for (int f = 1; f <= 4; ++f)
        rage.add("boss1_zm_" + std::to_string(f) + ".png", rageCore(f));
    rage.write(sink, "boss/boss1_zm.plist", "boss/boss1_zm.png");

    SheetBuilder burst;
    for (int f = 1; f <= 8; ++f) {
        Canvas c(64, 64);
        // Progress runs evenly from 0.08 at f = 1 to 1.0 at f = 8, about 0.13 a step. Starting
        // above zero means the first frame is already under way.
        paintExplosion(c, 0.08 + 0.92 * (f - 1) / 7.0, kBossBurst);
        burst.add("bossBoom_" + std::to_string(f) + ".png", std::move(c));
    }
    burst.write(sink, "boss/bossBoomF.plist", "boss/bossBoomF.png");
}
