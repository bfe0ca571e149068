// The cars' separate parts: tyres (the hubs) and the spinning rims, the upgrade decorations the
// garage adds level by level, car 3's saw blade and the exhaust puffs (car/carQi).
#include "common/SheetBuilder.h"
#include "run/CarGeometry.h"
#include "run/CarRiders.h"
#include "run/RunPaint.h"

#include <cmath>
#include <string>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::kInk;

namespace {

// Tyre with a grooved tread (static) for hub pictures.
Canvas tyre(double r) {
    // The extra 4 leaves about 2 pixels on each side for the ink outline: radius 14 gives a 32
    // pixel picture, radius 17 gives 38. The picture is square and the tyre sits at its exact
    // centre, so it can be placed by its middle.
    const int size = static_cast<int>(std::ceil(2 * r + 4));
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0;
    c.circle(cx, cx, r);
    fillBallInk(c, Rgba::hex(0x3a3d45), cx, cx, r, 2.2);
    c.setColor(Rgba::hex(0x1d1f24));
    cairo_set_line_width(cr, 1.6);
    // Sixteen short grooves, 22.5 degrees apart, run from r - 3.5 to r - 1. For radius 14 that is
    // 10.5 to 13, so they stay on the tread and clear of the middle, where the rim goes.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + std::cos(a) * (r - 3.5), cx + std::sin(a) * (r - 3.5));
        cairo_line_to(cr, cx + std::cos(a) * (r - 1), cx + std::sin(a) * (r - 1));
        cairo_stroke(cr);
    }
    return c;
}

// The rim that spins on the hub: uneven spokes so the turning shows.
Canvas rim(double r, const Rgba& colour, int spokes) {
    const int size = static_cast<int>(std::ceil(2 * r + 4));
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0;
    c.circle(cx, cx, r);
    fillBallInk(c, colour, cx, cx, r, 1.8);
    for (int i = 0; i < spokes; ++i) {
        const double a = i * 2 * M_PI / spokes;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cx);
        cairo_line_to(cr, cx + std::cos(a) * (r - 1.5), cx + std::sin(a) * (r - 1.5));
        c.setColor(colour.darker(0.45));
        // Five equal spokes would look the same after every 72 degrees. The thicker first spoke
        // and the red dot laid over it break that symmetry.
        cairo_set_line_width(cr, i == 0 ? 3 : 2);
        cairo_stroke(cr);
    }
    // The cap is drawn after the spokes to hide where they meet. The dot comes later still, at
    // 0.55 r, beyond the cap's 0.32 r, so it isn't covered.
    c.circle(cx, cx, r * 0.32);
    fillInk(c, Rgba::hex(0xf5f5f5), 1.4);
    c.circle(cx + r * 0.55, cx, 1.3);
    c.setColor(Rgba::hex(0xe53935));
    cairo_fill(cr);
    return c;
}

// Front bull bar for car 1 (level 2) and the spiked ram that replaces it at level 4.
Canvas bullBar(bool spiked) {
    Canvas c(34, 34);
    cairo_t* cr = c.cr();
    yUp(c);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 4);
    cairo_curve_to(cr, 22, 4, 28, 10, 28, 17);
    cairo_curve_to(cr, 28, 24, 22, 30, 6, 30);
    c.setColor(kInk);
    cairo_set_line_width(cr, 7);
    // The path is kept so the same curve can be stroked twice: 7 wide in ink, then 4 wide in
    // metal, which leaves a 1.5 ink edge on both sides.
    cairo_stroke_preserve(cr);
    c.setColor(spiked ? Rgba::hex(0x8d96a8) : Rgba::hex(0xc9ced8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    runpaint::limb(c, 10, 4, 10, 30, 3, Rgba::hex(0xc9ced8), 1.4);
    if (spiked) {
        // The spikes go on last so that their bases overlap the bar. Their tips at x 34 touch the
        // picture's right edge, so longer ones would need a wider canvas.
        for (double y : {8.0, 17.0, 26.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, 26, y - 3.5);
            cairo_line_to(cr, 34, y);
            cairo_line_to(cr, 26, y + 3.5);
            cairo_close_path(cr);
            fillInk(c, Rgba::hex(0xeef1f5), 1.3);
        }
    }
    return c;
}

// Rear spoiler for car 1 (level 3).
Canvas spoiler() {
    Canvas c(34, 28);
    cairo_t* cr = c.cr();
    yUp(c);
    // The posts come first and end at y 18, where the wing starts, so the wing's outline covers
    // their tops.
    runpaint::limb(c, 14, 2, 14, 18, 3.5, Rgba::hex(0x333842), 1.5);
    runpaint::limb(c, 22, 2, 22, 18, 3.5, Rgba::hex(0x333842), 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 18);
    cairo_line_to(cr, 32, 20);
    cairo_line_to(cr, 30, 26);
    cairo_line_to(cr, 4, 25);
    cairo_close_path(cr);
    fillUpShaded(c, Rgba::hex(0x2f7de1), 18, 26, 2);
    return c;
}

// Decorations of cars 2 and 3 cover the whole body and are laid over it at its centre.
Canvas overlay(int kind, int level) {
    // kind is the car number counted from 1 and isn't checked, so it must be 1 to 3. In the
    // branches below, a kind other than 2 is drawn as car 3, and a level other than 2 or 3 gets
    // the level 4 picture. The canvas has the body's size and frame, so coordinates here match
    // those in carBody2 and carBody3; moving a body's outline means moving its overlays too.
    const CarFrame& f = kCars[kind - 1];
    Canvas c(f.width, f.height);
    cairo_t* cr = c.cr();
    yUp(c);
    if (kind == 2) {
        if (level == 2) {
            // Flame decals along the tub.
            cairo_new_path(cr);
            cairo_move_to(cr, 76, 12);
            for (int i = 0; i < 4; ++i) {
                // The tongues start at x 76, 87, 98 and 109. Each ends where the next begins, at y
                // 14 or 16 by turns, so the upper edge is one unbroken line.
                const double x = 76 + i * 11;
                cairo_curve_to(cr, x + 4, 24, x + 8, 22, x + 11, 14 + (i % 2) * 2);
            }
            cairo_line_to(cr, 118, 12);
            cairo_close_path(cr);
            c.setVerticalGradient(c.height() - 26, Rgba::hex(0xffe066), c.height() - 10, Rgba::hex(0xff4d1a));
            c.fillAndOutline(kInk, 1.5);
        } else if (level == 3) {
            // Roof lamps on the cage and twin exhausts.
            for (double x : {66.0, 78.0}) {
                // The lamps stand on the cage's top bar, which carBody2 strokes along y 66 from x
                // 60 to 88.
                c.roundedRect(x - 4, 66, 8, 5, 2);
                fillInk(c, Rgba::hex(0xfff3a0), 1.4);
            }
            for (double y : {10.0, 16.0}) {
                // The pipes start at x 0 because the cars face right, so the left edge is the
                // rear.
                c.roundedRect(0, y, 14, 4, 2);
                fillInk(c, Rgba::hex(0xb0b6c2), 1.4);
            }
        } else {
            // Armour plates on the flanks.
            cairo_new_path(cr);
            cairo_move_to(cr, 14, 10);
            cairo_line_to(cr, 96, 10);
            cairo_line_to(cr, 104, 22);
            cairo_line_to(cr, 18, 24);
            cairo_close_path(cr);
            c.setColor(Rgba::hex(0x9aa3b5, 0.95));
            c.fillAndOutline(kInk, 2);
            // This places six rivets, at x 22, 36, 50, 64, 78 and 92. The next would be 106, past
            // the plate's right edge.
            for (double x = 22; x < 100; x += 14) {
                c.circle(x, 17, 1.6);
                c.setColor(kInk);
                cairo_fill(cr);
            }
        }
    } else {
        if (level == 2) {
            // Camouflage patches.
            const double spots[][3] = {{14, 44, 5}, {48, 26, 5}, {92, 30, 6}, {130, 36, 5}, {76, 14, 4}};
            // Each entry is a centre x, a centre y and a half height; the half width is 1.5 times
            // that, so the first patch measures 7.5 by 5. Nothing clips the patches to the hull,
            // so new ones must be chosen to lie inside its outline.
            for (const auto& s : spots) {
                c.ellipse(s[0], s[1], s[2] * 1.5, s[2]);
                c.setColor(Rgba::hex(0x3b5a22, 0.85));
                cairo_fill(cr);
            }
        } else if (level == 3) {
            // A gun on the hood pointing forward.
            c.roundedRect(118, 49, 28, 5, 2);
            fillInk(c, Rgba::hex(0x3a3d45), 1.6);
            // The mount is drawn after the barrel and hides its rear end, where the two overlap
            // from x 118 to 124.
            c.roundedRect(104, 43, 20, 11, 4);
            fillInk(c, Rgba::hex(0x4a6b2c), 1.8);
        } else {
            // Heavy front plow and roof spikes.
            cairo_new_path(cr);
            cairo_move_to(cr, 134, 42);
            cairo_line_to(cr, 150, 30);
            cairo_line_to(cr, 150, 12);
            cairo_line_to(cr, 138, 12);
            cairo_close_path(cr);
            c.setColor(Rgba::hex(0x9aa3b5));
            c.fillAndOutline(kInk, 2);
            for (double x : {110.0, 122.0}) {
                cairo_new_path(cr);
                // The feet at y 44 and 43 follow the hood, which carBody3 slopes from y 46 at x
                // 100 down to y 42 at x 140.
                cairo_move_to(cr, x - 4, 44);
                cairo_line_to(cr, x, 54);
                cairo_line_to(cr, x + 4, 43);
                cairo_close_path(cr);
                fillInk(c, Rgba::hex(0xe6e9ef), 1.4);
            }
        }
    }
    return c;
}

// The saw blade that turns at the front of car 3 from level 4.
Canvas sawBlade() {
    Canvas c(40, 40);
    cairo_t* cr = c.cr();
    const double cx = 20;
    runpaint::burst(c, cx, cx, 19, 13, 12, 5);
    c.setColor(Rgba::hex(0xdfe4ec));
    c.fillAndOutline(kInk, 2);
    c.circle(cx, cx, 8);
    fillBallInk(c, Rgba::hex(0xe53935), cx, cx, 8, 1.8);
    // The bolts sit 4 units from the centre, well inside the red hub's radius of 8, and must be
    // drawn after it.
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * M_PI / 3;
        c.circle(cx + std::cos(a) * 4, cx + std::sin(a) * 4, 1.3);
        c.setColor(kInk);
        cairo_fill(cr);
    }
    return c;
}

// Exhaust puffs grow and thin out.
Canvas puff(int frame) {
    // Frames 1 to 3 are 28, 36 and 44 pixels wide with an alpha of 0.80, 0.65 and 0.50. Everything
    // below scales with size, so the puff keeps its proportions as it grows.
    const int size = 20 + frame * 8;
    Canvas c(size, size);
    const double cx = size / 2.0;
    const double alpha = 0.95 - frame * 0.15;
    for (int i = 0; i < 4; ++i) {
        // The frame number is added in radians, about 57 degrees each, so the lobes sit
        // differently in each frame. They reach 0.15 + 0.22 = 0.37 of the size from the centre,
        // which leaves a margin inside the picture.
        const double a = i * M_PI / 2 + frame;
        const double r = size * 0.22;
        c.circle(cx + std::cos(a) * size * 0.15, cx + std::sin(a) * size * 0.15, r);
    }
    c.setColor(Rgba::hex(0xf2f2f2, alpha));
    // The outline takes the same alpha as the fill, so both fade together.
    runpaint::fillOverOutline(c, Rgba::hex(0x8a8f99, alpha), 1.5);
    runpaint::shine(c, cx - size * 0.12, cx - size * 0.12, size * 0.15, size * 0.1, 0.8);
    return c;
}

// The rvalue parameter lets callers hand over a freshly painted canvas directly; it lives until
// the call returns, which covers the save.
void savePic(AssetSink& sink, const std::string& name, Canvas&& c) {
    sink.savePng(name, c.surface());
}

} // namespace

// Car 1's decorations are small separate parts, while cars 2 and 3 get one full-body overlay for
// each level from 2 to 4. The file names are built from the car and level numbers, so changing a
// loop's range changes which files exist.
void writeCarParts(AssetSink& sink) {
    const Rgba rimColours[3] = {Rgba::hex(0xd6dbe4), Rgba::hex(0xff8a1f), Rgba::hex(0x9fb37a)};
    for (int k = 1; k <= 3; ++k) {
        const CarFrame& f = kCars[k - 1];
        savePic(sink, "car/car_" + std::to_string(k) + "_lun_1.png", tyre(f.wheelRadius));
        savePic(sink, "car/car_" + std::to_string(k) + "_lun_2.png",
                rim(f.wheelRadius * 0.62, rimColours[k - 1], 5));
    }
    savePic(sink, "car/car_1_lev_2.png", bullBar(false));
    savePic(sink, "car/car_1_lev_3.png", spoiler());
    savePic(sink, "car/car_1_lev_4.png", bullBar(true));
    for (int k = 2; k <= 3; ++k)
        for (int lev = 2; lev <= 4; ++lev)
            savePic(sink, "car/car_" + std::to_string(k) + "_lev_" + std::to_string(lev) + ".png",
                    overlay(k, lev));
    // Car 3 has two pictures at level 4: the overlay from the loop above and this blade, kept
    // apart so that it can turn on its own.
    savePic(sink, "car/car_3_lev_4_2.png", sawBlade());

    SheetBuilder qi;
    for (int f = 1; f <= 3; ++f)
        qi.add("carQi_" + std::to_string(f) + ".png", puff(f));
    qi.write(sink, "car/carQi.plist", "car/carQi.png");
}
