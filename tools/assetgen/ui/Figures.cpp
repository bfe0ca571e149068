/*
 * Places heroes and cars in menu pictures from a ground position and a wanted size. Heroes are
 * painted by the run art's own code; the functions here only shift and scale the cairo context
 * around that call and restore it afterwards. Cars are drawn here from paths measured in
 * hundredths of the car's width, with wheels, colour and body chosen by id and damage added on
 * top.
 */
#include "ui/Figures.h"

#include "run/HeroPainter.h"
#include "run/HeroPortrait.h"
#include "run/HeroPoses.h"
#include "ui/UiPaint.h"

#include <cmath>

namespace ui {

// Maps the portrait's foot point, 4 left of its middle and 5 above its bottom edge, onto (cx,
// feetY). The translation is set before the scale, so the foot offset has to be multiplied by s by
// hand. At height 120, s is 0.5 and half the offset is subtracted.
void drawHero(Canvas& c, int id, double cx, double feetY, double height) {
    // The run art's portrait is the one drawing of each hero, so the garage's eye blinks and
    // every menu picture of a hero agree with the run frames.
    constexpr double kPortraitFeetX = kHeroPortraitWidth / 2.0 - 4, kPortraitFeetY = kHeroPortraitHeight - 5;
    constexpr double kPortraitHeroHeight = 240;
    const double s = height / kPortraitHeroHeight;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx - kPortraitFeetX * s, feetY - kPortraitFeetY * s);
    cairo_scale(cr, s, s);
    drawHeroPortrait(c, id);
    cairo_restore(cr);
}

// Needs no foot offset, unlike drawHero, because the painter's origin is already at the feet. At
// height 168 the scale is 2. The frame number goes to the pose lookup unchecked, so callers keep
// it within 1..3.
void drawRunningHero(Canvas& c, int id, int frame, double cx, double feetY, double height) {
    // The run painter draws around the feet in run units, where a hero stands this tall.
    constexpr double kRunHeroHeight = 84;
    const double s = height / kRunHeroHeight;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, feetY);
    cairo_scale(cr, s, s);
    HeroPainter::paint(c, id, heroposes::run(frame));
    cairo_restore(cr);
}

// One u is a hundredth of the width and x0 is the car's left end, so x0 + u * 98 is near the front
// bumper. Most outlines are fixed pixel widths and look heavier on a small car: at width 36, a 3
// pixel line covers more than 8 u. Any id other than 1 or 2 gets the armoured body, but only 3
// gets its colour and wheel size.
void drawCar(Canvas& c, int id, double cx, double groundY, double width, bool broken) {
    cairo_t* cr = c.cr();
    const double u = width / 100.0;
    const double x0 = cx - u * 50;
    cairo_new_path(cr);
    // The shadow reaches 3 u below groundY, so the canvas needs that much room under the wheels.
    c.ellipse(cx, groundY - u, u * 48, u * 4);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    double wheelR = u * 11, rearX = x0 + u * 22, frontX = x0 + u * 80;
    Rgba body = Rgba::hex(0xe8393a);
    if (id == 2) {
        body = Rgba::hex(0xffc21a);
        wheelR = u * 15;
        rearX = x0 + u * 20;
        frontX = x0 + u * 82;
    } else if (id == 3) {
        body = Rgba::hex(0x5f7a3a);
        wheelR = u * 12.5;
    }
    // Must come before the bodies are painted, since their gradients derive from this colour.
    // Tyres and windows use their own colours and stay bright on a broken car.
    if (broken)
        body = body.darker(0.35);
    // Body heights are measured from the axle, so a larger wheel lifts the whole car and not just
    // the tyre. At width 100 the axle is 11 above the ground for car 1 and 15 for car 2.
    const double axleY = groundY - wheelR;
    auto wheel = [&](double wx) {
        cairo_new_path(cr);
        c.circle(wx, axleY, wheelR);
        c.setColor(Rgba::hex(0x2a2a33));
        c.fillAndOutline(kInk, 3);
        cairo_new_path(cr);
        c.circle(wx, axleY, wheelR * 0.5);
        // The gradient spans the whole tyre while the rim has half its radius, so the rim shows
        // only the middle half of the colour range.
        c.setVerticalGradient(axleY - wheelR, Rgba::hex(0xf0f2f6), axleY + wheelR, Rgba::hex(0x8a92a2));
        c.fillAndOutline(kInk, 2);
        cairo_new_path(cr);
        c.circle(wx, axleY, wheelR * 0.15);
        c.setColor(kInk);
        cairo_fill(cr);
    };
    if (id == 1) {
        // compact car: rounded body with a cabin
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + u * 4, axleY + u * 2);
        cairo_line_to(cr, x0 + u * 2, axleY - u * 14);
        cairo_curve_to(cr, x0 + u * 4, axleY - u * 22, x0 + u * 20, axleY - u * 22, x0 + u * 26,
                       axleY - u * 22);
        // The control points are at 42 u, but the roof curve peaks near 37 u, level with the
        // window tops. Raising the windows alone would push them through the roof.
        cairo_curve_to(cr, x0 + u * 34, axleY - u * 42, x0 + u * 62, axleY - u * 42, x0 + u * 70,
                       axleY - u * 23);
        cairo_curve_to(cr, x0 + u * 88, axleY - u * 22, x0 + u * 98, axleY - u * 18, x0 + u * 98,
                       axleY - u * 6);
        cairo_line_to(cr, x0 + u * 97, axleY + u * 2);
        cairo_close_path(cr);
        c.setVerticalGradient(axleY - u * 42, body.lighter(0.35), axleY, body.darker(0.25));
        c.fillAndOutline(kInk, 3);
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + u * 32, axleY - u * 23);
        cairo_curve_to(cr, x0 + u * 36, axleY - u * 37, x0 + u * 46, axleY - u * 37, x0 + u * 47,
                       axleY - u * 37);
        cairo_line_to(cr, x0 + u * 47, axleY - u * 23);
        cairo_close_path(cr);
        // A second subpath in the same path: both panes share one gradient and one outline, and
        // the 4 u between them stays body coloured as the pillar.
        cairo_move_to(cr, x0 + u * 51, axleY - u * 37);
        cairo_curve_to(cr, x0 + u * 58, axleY - u * 37, x0 + u * 63, axleY - u * 32, x0 + u * 66,
                       axleY - u * 23);
        cairo_line_to(cr, x0 + u * 51, axleY - u * 23);
        cairo_close_path(cr);
        c.setVerticalGradient(axleY - u * 37, Rgba::hex(0xcdf2ff), axleY - u * 23, Rgba::hex(0x5fb0e0));
        c.fillAndOutline(kInk, 2);
        cairo_new_path(cr);
        c.ellipse(x0 + u * 94, axleY - u * 12, u * 3, u * 3.5);
        c.setColor(Rgba::hex(0xfff2a0));
        c.fillAndOutline(kInk, 1.5);
        gloss(c, x0 + u * 6, axleY - u * 24, u * 88, u * 20, u * 8, 0.35);
    } else if (id == 2) {
        // beach buggy: open tub, roll bar, big soft tyres
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + u * 30, axleY - u * 14);
        cairo_line_to(cr, x0 + u * 36, axleY - u * 44);
        cairo_line_to(cr, x0 + u * 54, axleY - u * 44);
        cairo_line_to(cr, x0 + u * 58, axleY - u * 14);
        // An outlined tube made of two strokes along one path: ink first, 3 pixels wider, then
        // grey, which leaves 1.5 pixels of ink on each side. The preserve call keeps the path for
        // the second stroke. The open lower ends are hidden by the tub painted next.
        c.setColor(kInk);
        cairo_set_line_width(cr, u * 4 + 3);
        cairo_stroke_preserve(cr);
        c.setColor(Rgba::hex(0xd8dce6));
        cairo_set_line_width(cr, u * 4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + u * 2, axleY - u * 6);
        cairo_curve_to(cr, x0 + u * 2, axleY - u * 18, x0 + u * 10, axleY - u * 20, x0 + u * 30,
                       axleY - u * 18);
        cairo_line_to(cr, x0 + u * 64, axleY - u * 18);
        cairo_curve_to(cr, x0 + u * 80, axleY - u * 26, x0 + u * 96, axleY - u * 20, x0 + u * 98,
                       axleY - u * 8);
        cairo_curve_to(cr, x0 + u * 96, axleY + u * 2, x0 + u * 60, axleY + u * 4, x0 + u * 40,
                       axleY + u * 2);
        cairo_curve_to(cr, x0 + u * 20, axleY + u * 2, x0 + u * 2, axleY + u * 2, x0 + u * 2, axleY - u * 6);
        cairo_close_path(cr);
        c.setVerticalGradient(axleY - u * 26, body.lighter(0.35), axleY, body.darker(0.25));
        c.fillAndOutline(kInk, 3);
        // flower decal
        cairo_new_path(cr);
        c.star(x0 + u * 48, axleY - u * 8, u * 6, u * 3.5, 6);
        c.setColor(Rgba::hex(0xff5fa8));
        c.fillAndOutline(kInk, 1.5);
        cairo_new_path(cr);
        c.circle(x0 + u * 48, axleY - u * 8, u * 2);
        c.setColor(kWhite);
        cairo_fill(cr);
        gloss(c, x0 + u * 6, axleY - u * 22, u * 88, u * 14, u * 6, 0.35);
    } else {
        // armoured car: boxy plated hull with a small turret
        cairo_new_path(cr);
        // The turret's bottom is 2 u below the hull's roof line, so the hull painted later closes
        // the joint. The gun barrel likewise overlaps the turret by 2 u.
        c.roundedRect(x0 + u * 40, axleY - u * 48, u * 26, u * 14, u * 4);
        c.setVerticalGradient(axleY - u * 48, body.lighter(0.3), axleY - u * 34, body.darker(0.2));
        c.fillAndOutline(kInk, 3);
        cairo_new_path(cr);
        c.roundedRect(x0 + u * 64, axleY - u * 44, u * 24, u * 5, u * 2);
        c.setColor(Rgba::hex(0x3a3f48));
        c.fillAndOutline(kInk, 2);
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + u * 2, axleY + u * 3);
        cairo_line_to(cr, x0 + u * 2, axleY - u * 22);
        cairo_line_to(cr, x0 + u * 14, axleY - u * 36);
        cairo_line_to(cr, x0 + u * 76, axleY - u * 36);
        cairo_line_to(cr, x0 + u * 98, axleY - u * 16);
        cairo_line_to(cr, x0 + u * 98, axleY + u * 3);
        cairo_close_path(cr);
        c.setVerticalGradient(axleY - u * 36, body.lighter(0.3), axleY, body.darker(0.3));
        c.fillAndOutline(kInk, 3);
        // rivets and a window slit
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(cr);
            // Rivets run from 10 u to 87 u in steps of 11. The wheels painted later overlap those
            // near the axles; the ones at 43, 54 and 65 u stay clear.
            c.circle(x0 + u * (10 + i * 11), axleY - u * 3, u * 1.4);
            c.setColor(body.lighter(0.5));
            c.fillAndOutline(kInk, 1);
        }
        cairo_new_path(cr);
        c.roundedRect(x0 + u * 58, axleY - u * 31, u * 20, u * 6, u * 2);
        c.setColor(Rgba::hex(0x9fe0ff));
        c.fillAndOutline(kInk, 2);
        cairo_new_path(cr);
        c.star(x0 + u * 32, axleY - u * 18, u * 7, u * 3.2);
        c.setColor(kWhite);
        c.fillAndOutline(kInk, 1.5);
        gloss(c, x0 + u * 4, axleY - u * 36, u * 92, u * 18, u * 4, 0.3);
    }
    // Wheels follow the body for every car, so they cover its lower edge and no gloss falls on the
    // tyres.
    wheel(rearX);
    wheel(frontX);
    if (broken) {
        // smoke puffs and a crack tell that the car needs a repair
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            // Each puff is further forward, higher, larger and fainter than the last. The top one
            // ends 76 u above the axle, so a broken car needs a canvas nearly as tall as the car
            // is long.
            c.circle(cx + u * (10 + i * 8), axleY - u * (46 + i * 10), u * (6 + i * 2));
            cairo_set_source_rgba(cr, 0.35, 0.35, 0.4, 0.75 - i * 0.15);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        // The crack has the same position on every body, so on the buggy it runs across the flower
        // decal and must be drawn after it.
        cairo_move_to(cr, x0 + u * 40, axleY - u * 20);
        cairo_line_to(cr, x0 + u * 46, axleY - u * 12);
        cairo_line_to(cr, x0 + u * 42, axleY - u * 8);
        cairo_line_to(cr, x0 + u * 50, axleY - u * 2);
        c.setColor(kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

} // namespace ui
