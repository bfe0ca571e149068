// The three car bodies. The game places hubs, decorations and riders at fixed points of the body
// (CarGeometry.h), so the bodies are drawn around them, in a y-up frame to match those points.
#include "run/CarGeometry.h"
#include "run/CarRiders.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>
#include <string>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::fillShadedInk;
using runpaint::kInk;
using runpaint::shine;

namespace {

// Car 1: a red open roadster; the rider sits behind the body in the cockpit between x 30 and 82.
Canvas carBody1() {
    const CarFrame& f = kCars[0];
    Canvas c(f.width, f.height);
    cairo_t* cr = c.cr();
    yUp(c);
    const Rgba red = Rgba::hex(0xe8372c);
    // Windscreen in front of the driver.
    cairo_new_path(cr);
    cairo_move_to(cr, 84, 40);
    cairo_line_to(cr, 92, 62);
    cairo_line_to(cr, 97, 62);
    cairo_line_to(cr, 96, 40);
    cairo_close_path(cr);
    c.setColor(Rgba::hex(0xbfe9ff, 0.75));
    c.fillAndOutline(kInk, 2);
    // Body shell.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 12);
    cairo_line_to(cr, 4, 44);
    cairo_curve_to(cr, 4, 50, 10, 52, 16, 50);
    cairo_line_to(cr, 28, 44);
    cairo_line_to(cr, 84, 44);
    cairo_curve_to(cr, 100, 44, 118, 38, 130, 32);
    cairo_curve_to(cr, 134, 28, 134, 18, 132, 12);
    cairo_curve_to(cr, 128, 6, 120, 4, 114, 4);
    cairo_line_to(cr, 14, 4);
    cairo_curve_to(cr, 8, 4, 4, 8, 4, 12);
    cairo_close_path(cr);
    fillUpShaded(c, red, 4, 50);
    // Wheel arches.
    for (double x : {f.frontHubX, f.rearHubX}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, f.hubY, f.wheelRadius + 4, 0, M_PI);
        cairo_close_path(cr);
        fillInk(c, Rgba::hex(0x5a1410), 2);
    }
    // Side stripe, door line, headlight, tail light.
    c.roundedRect(10, 24, 110, 5, 2.5);
    c.setColor(Rgba::hex(0xffffff));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 42);
    cairo_line_to(cr, 50, 14);
    c.setColor(kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    c.roundedRect(54, 32, 10, 3, 1.5);
    fillInk(c, Rgba::hex(0xdddddd), 1.2);
    c.ellipse(126, 30, 5, 4);
    fillInk(c, Rgba::hex(0xfff3a0), 1.6);
    c.roundedRect(3, 34, 5, 9, 2);
    fillInk(c, Rgba::hex(0xffb300), 1.4);
    // Steering wheel peeking over the door.
    runpaint::limb(c, 76, 44, 82, 54, 3, Rgba::hex(0x333333), 1.2);
    shine(c, 90, 40, 24, 3, 0.55);
    shine(c, 30, 47, 12, 2, 0.5);
    return c;
}

// Car 2: a sandy beach buggy with a roll cage; the rider sits in front of it.
Canvas carBody2() {
    const CarFrame& f = kCars[1];
    Canvas c(f.width, f.height);
    cairo_t* cr = c.cr();
    yUp(c);
    const Rgba sand = Rgba::hex(0xffb628);
    // Roll cage behind the seat.
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 26);
    cairo_curve_to(cr, 36, 56, 40, 66, 60, 66);
    cairo_line_to(cr, 88, 66);
    cairo_line_to(cr, 96, 30);
    c.setColor(kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    c.setColor(Rgba::hex(0x3fa7d6));
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    // Seat back.
    c.roundedRect(40, 24, 12, 30, 4);
    fillInk(c, Rgba::hex(0x37474f), 2);
    // Chassis tub.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 16);
    cairo_line_to(cr, 8, 34);
    cairo_line_to(cr, 40, 28);
    cairo_line_to(cr, 84, 28);
    cairo_curve_to(cr, 104, 30, 118, 28, 124, 20);
    cairo_curve_to(cr, 126, 12, 122, 6, 114, 6);
    cairo_line_to(cr, 14, 6);
    cairo_curve_to(cr, 8, 6, 6, 10, 6, 16);
    cairo_close_path(cr);
    fillUpShaded(c, sand, 6, 34);
    for (double x : {f.frontHubX, f.rearHubX}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, f.hubY, f.wheelRadius + 5, 0, M_PI);
        cairo_close_path(cr);
        fillInk(c, Rgba::hex(0x7a4a10), 2);
    }
    // Surf board strapped on the back, spare details.
    c.roundedRect(0, 30, 30, 7, 3.5);
    fillInk(c, Rgba::hex(0x4dd0c8), 1.8);
    c.roundedRect(2, 32.5, 26, 2, 1);
    c.setColor(Rgba::hex(0xffffff));
    cairo_fill(cr);
    c.ellipse(120, 22, 4.5, 4);
    fillInk(c, Rgba::hex(0xfff3a0), 1.6);
    c.star(64, 17, 7, 3, 5);
    fillInk(c, Rgba::hex(0xff6b3d), 1.4);
    shine(c, 90, 26, 18, 2.5, 0.55);
    return c;
}

// Car 3: a green armoured car with an open fighting cab; the rider stands in the cab behind the
// hull, which is cut low there (the rider picture sits 13 units lower than in car 1).
Canvas carBody3() {
    const CarFrame& f = kCars[2];
    Canvas c(f.width, f.height);
    cairo_t* cr = c.cr();
    yUp(c);
    const Rgba olive = Rgba::hex(0x5f8f3a);
    // Armoured windscreen in front of the cab.
    cairo_new_path(cr);
    cairo_move_to(cr, 84, 40);
    cairo_line_to(cr, 92, 72);
    cairo_line_to(cr, 100, 72);
    cairo_line_to(cr, 100, 40);
    cairo_close_path(cr);
    c.setColor(Rgba::hex(0xbfe9ff, 0.7));
    c.fillAndOutline(kInk, 2);
    runpaint::limb(c, 92, 72, 100, 72, 3, olive.darker(0.2), 1.4);
    // Hull: high rear deck, low cab, long sloped hood.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 10);
    cairo_line_to(cr, 6, 58);
    cairo_line_to(cr, 24, 60);
    cairo_line_to(cr, 28, 36);
    cairo_line_to(cr, 84, 36);
    cairo_line_to(cr, 100, 46);
    cairo_line_to(cr, 140, 42);
    cairo_line_to(cr, 148, 28);
    cairo_line_to(cr, 144, 8);
    cairo_line_to(cr, 12, 4);
    cairo_close_path(cr);
    fillUpShaded(c, olive, 4, 60);
    // Side skirt over the wheels.
    c.roundedRect(8, 6, 136, 12, 5);
    fillUpShaded(c, olive.darker(0.25), 6, 18, 2.2);
    // Armour plates and rivets.
    for (double x : {32.0, 60.0, 104.0}) {
        c.roundedRect(x, 20, 24, 13, 3);
        c.setColor(olive.lighter(0.12));
        c.fillAndOutline(olive.darker(0.45), 1.5);
        for (double rx : {x + 4, x + 20}) {
            c.circle(rx, 29, 1.5);
            c.setColor(Rgba::hex(0x2b3a1c));
            cairo_fill(cr);
        }
    }
    // Rear armour box with a spare jerry can.
    c.roundedRect(8, 24, 16, 28, 3);
    c.setColor(olive.lighter(0.12));
    c.fillAndOutline(olive.darker(0.45), 1.5);
    // Headlight and star.
    c.ellipse(142, 30, 4.5, 4);
    fillInk(c, Rgba::hex(0xfff3a0), 1.6);
    c.star(124, 30, 7, 3, 5);
    fillInk(c, Rgba::hex(0xffd23f), 1.4);
    shine(c, 118, 42, 18, 2.5, 0.5);
    shine(c, 56, 34, 24, 2, 0.4);
    return c;
}

void savePic(AssetSink& sink, const std::string& name, Canvas&& c) {
    sink.savePng(name, c.surface());
}

} // namespace

void writeCars(AssetSink& sink) {
    savePic(sink, "car/car_1.png", carBody1());
    savePic(sink, "car/car_2.png", carBody2());
    savePic(sink, "car/car_3.png", carBody3());
    writeCarRiders(sink);

    writeCarParts(sink);
}
