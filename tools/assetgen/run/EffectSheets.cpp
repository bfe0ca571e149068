// The run's explosion sheets: obstacle bursts (effect/boomF: boom_1_* small, boom_2_* big) and the
// rocket volley (effect/huojianF: the falling rocket and its burst).
#include "common/SheetBuilder.h"
#include "run/ExplosionPainter.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>
#include <string>

using runpaint::fillInk;
using runpaint::kInk;

namespace {

// The values are core, flame and smoke colours, then the spike count and the seed. The seeds
// differ so that the three explosions do not share the same puffs and spikes.
const ExplosionStyle kFire{Rgba::hex(0xfff3a0), Rgba::hex(0xff8a1f), Rgba::hex(0x9a9aa6), 12, 3};
const ExplosionStyle kBigFire{Rgba::hex(0xffffc0), Rgba::hex(0xff5a1f), Rgba::hex(0x7f7f8c), 14, 9};
const ExplosionStyle kRocketFire{Rgba::hex(0xfffbe0), Rgba::hex(0xffb31f), Rgba::hex(0xb0b0bc), 10, 5};

// Frames count from 1. With six frames progress runs 0.1, 0.28, 0.46, 0.64, 0.82, 1.0; starting at
// 0 would give a frame without a fireball. A single-frame run takes 0.1 and avoids dividing by
// zero.
Canvas explosionFrame(int size, int frame, int frames, const ExplosionStyle& style) {
    Canvas c(size, size);
    // The first frame already shows the flash: progress runs from 0.1 to 1.
    paintExplosion(c, 0.1 + 0.9 * (frames > 1 ? static_cast<double>(frame - 1) / (frames - 1) : 0.0), style);
    return c;
}

// The rocket of the volley, nose pointing along its flight down and to the right.
Canvas fallingRocket() {
    Canvas c(72, 72);
    cairo_t* cr = c.cr();
    // With the origin at the centre, the rocket reaches 35 back and 32 forward. Both stay inside
    // the half size of 36, so it fits at any angle.
    cairo_translate(cr, 36, 36);
    // The flight's points count y upwards while cairo counts it downwards, so a positive angle of
    // about 50 degrees turns the nose down to the right.
    cairo_rotate(cr, std::atan2(480.0, 400.0)); // the flight from (150, 480) to (550, 0)
    // Flame trailing behind.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -5);
    cairo_curve_to(cr, -24, -7, -32, -3, -35, 0);
    cairo_curve_to(cr, -32, 3, -24, 7, -14, 5);
    cairo_close_path(cr);
    c.setVerticalGradient(-7, Rgba::hex(0xffe066), 7, Rgba::hex(0xff5a00));
    cairo_fill(cr);
    // The fins are mirrored through s and drawn before the body, which covers their roots.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, -6, s * 5);
        cairo_line_to(cr, -16, s * 13);
        cairo_line_to(cr, -18, s * 4);
        cairo_close_path(cr);
        fillInk(c, Rgba::hex(0x2f7de1), 1.8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -16, -6);
    cairo_line_to(cr, 14, -6);
    cairo_curve_to(cr, 24, -6, 30, -2, 32, 0);
    cairo_curve_to(cr, 30, 2, 24, 6, 14, 6);
    cairo_line_to(cr, -16, 6);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, Rgba::hex(0xf2f4f8), -6, 6, 2);
    // The nose cone repeats the body's front curve exactly, so the red lies on the body without a
    // white rim.
    cairo_new_path(cr);
    cairo_move_to(cr, 14, -6);
    cairo_curve_to(cr, 24, -6, 30, -2, 32, 0);
    cairo_curve_to(cr, 30, 2, 24, 6, 14, 6);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, Rgba::hex(0xe53935), -6, 6, 2);
    c.roundedRect(0, -6, 4, 12, 1);
    fillInk(c, Rgba::hex(0xffc61a), 1.2);
    runpaint::shine(c, 4, -3, 12, 1.5, 0.8);
    return c;
}

} // namespace

// Fills and writes one sheet after the other. The last argument but one of explosionFrame has to
// match its loop's upper bound, or the burst would not end at progress 1.
void writeEffectSheets(AssetSink& sink) {
    SheetBuilder boom;
    for (int f = 1; f <= 6; ++f)
        boom.add("boom_1_" + std::to_string(f) + ".png", explosionFrame(96, f, 6, kFire));
    for (int f = 1; f <= 9; ++f)
        boom.add("boom_2_" + std::to_string(f) + ".png", explosionFrame(140, f, 9, kBigFire));
    boom.write(sink, "effect/boomF.plist", "effect/boomF.png");

    SheetBuilder rocket;
    // Frame 0 is the flying rocket, and frames 1 to 6 are its burst.
    rocket.add("huojian_0.png", fallingRocket());
    for (int f = 1; f <= 6; ++f)
        rocket.add("huojian_" + std::to_string(f) + ".png", explosionFrame(112, f, 6, kRocketFire));
    rocket.write(sink, "effect/huojianF.plist", "effect/huojianF.png");
}
