// The level 2 boss "jijia": a walking mech facing left. Idle "BOSS_1" loops a breathing bob;
// attack "BOSS_2" plays once: it leans back and draws its fists and belly cannon in, then lunges
// and fires (the game launches the shell 0.8 s in, at frame 19 of 24 per second).
// The armature stands at y -24 in the run, so its feet are drawn at y 104 to meet the ground at 80.
#include "run/ArmatureBuilder.h"
#include "run/BossArmatures.h"
#include "run/RunPaint.h"

#include <cmath>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::fillShadedInk;
using runpaint::kInk;

namespace {

const Rgba kSteel = Rgba::hex(0x7f93c0);
const Rgba kDark = Rgba::hex(0x4a5878);
const Rgba kOrange = Rgba::hex(0xff8a1f);

void rivets(Canvas& c, double x0, double y, double x1, int n) {
    for (int i = 0; i < n; ++i) {
        c.circle(x0 + (x1 - x0) * i / std::max(1, n - 1), y, 2);
        c.setColor(kDark.darker(0.3));
        cairo_fill(c.cr());
    }
}

Canvas torso() {
    Canvas c(160, 128);
    cairo_t* cr = c.cr();
    // Armoured chest: wider at the shoulders, a cockpit window facing left.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 124);
    cairo_line_to(cr, 8, 40);
    cairo_curve_to(cr, 8, 16, 20, 6, 40, 6);
    cairo_line_to(cr, 124, 6);
    cairo_curve_to(cr, 144, 6, 154, 18, 154, 40);
    cairo_line_to(cr, 136, 124);
    cairo_close_path(cr);
    fillShadedInk(c, kSteel, 6, 124, 3);
    c.roundedRect(18, 60, 124, 16, 5);
    fillInk(c, kDark, 2.2);
    rivets(c, 26, 68, 134, 8);
    // Cockpit glass.
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 22);
    cairo_line_to(cr, 70, 22);
    cairo_line_to(cr, 64, 52);
    cairo_line_to(cr, 28, 52);
    cairo_close_path(cr);
    c.setVerticalGradient(22, Rgba::hex(0x9ff0ff), 52, Rgba::hex(0x2f7de1));
    c.fillAndOutline(kInk, 2.5);
    runpaint::shine(c, 38, 30, 12, 4, 0.8);
    // Hazard stripes and an exhaust vent on the back.
    cairo_save(cr);
    c.roundedRect(40, 88, 84, 18, 4);
    cairo_clip_preserve(cr);
    c.setColor(Rgba::hex(0xffc61a));
    cairo_fill(cr);
    c.setColor(kInk);
    for (double x = 30; x < 130; x += 16) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 106);
        cairo_line_to(cr, x + 8, 106);
        cairo_line_to(cr, x + 20, 88);
        cairo_line_to(cr, x + 12, 88);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    c.roundedRect(40, 88, 84, 18, 4);
    c.setColor(kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        c.roundedRect(112, 20 + i * 10, 30, 6, 3);
        fillInk(c, kDark, 1.6);
    }
    runpaint::shine(c, 110, 14, 30, 4, 0.45);
    return c;
}

Canvas head() {
    Canvas c(88, 62);
    cairo_t* cr = c.cr();
    // Antenna.
    runpaint::limb(c, 60, 16, 66, 2, 3, kDark, 1.5);
    c.circle(66, 4, 3.5);
    fillInk(c, Rgba::hex(0xff3b3b), 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 40);
    cairo_curve_to(cr, 6, 14, 24, 10, 46, 10);
    cairo_curve_to(cr, 70, 10, 82, 18, 82, 40);
    cairo_line_to(cr, 80, 58);
    cairo_line_to(cr, 10, 58);
    cairo_close_path(cr);
    fillShadedInk(c, kSteel.lighter(0.05), 10, 58, 3);
    // Visor slit facing left, with an angry glow.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 28);
    cairo_line_to(cr, 48, 24);
    cairo_line_to(cr, 48, 38);
    cairo_line_to(cr, 6, 40);
    cairo_close_path(cr);
    fillInk(c, Rgba::hex(0x1b1f2e), 2.2);
    // Jaw grille.
    for (int i = 0; i < 4; ++i) {
        c.roundedRect(14 + i * 9, 46, 5, 10, 2);
        fillInk(c, kDark, 1.2);
    }
    return c;
}

// The visor's eyes, a separate part so they can glow and flare.
Canvas eyes() {
    Canvas c(48, 22);
    runpaint::glowEllipse(c, 24, 11, 24, 11, Rgba::hex(0xff5040, 0.8));
    for (double x : {10.0, 30.0}) {
        c.ellipse(x, 11, 7, 4);
        c.setColor(Rgba::hex(0xfff0a0));
        cairo_fill(c.cr());
    }
    return c;
}

Canvas limbPart(int w, int h, const Rgba& colour, bool joint) {
    Canvas c(w, h);
    c.roundedRect(4, 4, w - 8, h - 8, (w - 8) / 2.5);
    fillShadedInk(c, colour, 4, h - 4, 2.6);
    if (joint) {
        c.circle(w / 2.0, 10, (w - 8) / 2.6);
        fillBallInk(c, kDark, w / 2.0, 10, (w - 8) / 2.6, 2);
    }
    c.roundedRect(8, h / 2.0, w - 16, 5, 2);
    c.setColor(kOrange);
    cairo_fill(c.cr());
    return c;
}

// A heavy fist with knuckles facing left.
Canvas fist(const Rgba& colour) {
    Canvas c(54, 60);
    cairo_t* cr = c.cr();
    c.roundedRect(12, 4, 30, 30, 10);
    fillShadedInk(c, colour, 4, 34, 2.5);
    c.roundedRect(4, 26, 46, 30, 10);
    fillShadedInk(c, colour.lighter(0.05), 26, 56, 2.8);
    for (int i = 0; i < 3; ++i) {
        c.roundedRect(2, 30 + i * 8, 12, 7, 3);
        fillInk(c, kDark, 1.6);
    }
    (void)cr;
    return c;
}

Canvas foot(const Rgba& colour) {
    Canvas c(74, 26);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 22);
    cairo_line_to(cr, 10, 6);
    cairo_line_to(cr, 56, 4);
    cairo_line_to(cr, 70, 22);
    cairo_close_path(cr);
    fillShadedInk(c, colour, 4, 22, 2.6);
    c.roundedRect(2, 18, 70, 6, 2);
    fillInk(c, kDark, 2);
    return c;
}

// The belly cannon pointing left; its muzzle is the picture's left end.
Canvas cannon() {
    Canvas c(92, 42);
    cairo_t* cr = c.cr();
    c.roundedRect(52, 4, 36, 34, 9);
    fillShadedInk(c, kDark, 4, 38, 2.6);
    c.circle(70, 21, 7);
    fillInk(c, kOrange, 2);
    c.roundedRect(8, 11, 50, 20, 5);
    fillShadedInk(c, kSteel.darker(0.1), 11, 31, 2.4);
    for (double x : {22.0, 36.0}) {
        c.roundedRect(x, 9, 5, 24, 2);
        fillInk(c, kDark, 1.4);
    }
    c.roundedRect(2, 7, 14, 28, 3);
    fillInk(c, kOrange, 2.2);
    c.ellipse(5, 21, 3, 8);
    c.setColor(Rgba::hex(0x1b1f2e));
    cairo_fill(cr);
    runpaint::shine(c, 30, 15, 16, 2.5, 0.6);
    return c;
}

Canvas muzzleFlash() {
    Canvas c(64, 52);
    runpaint::glow(c, 40, 26, 26, Rgba::hex(0xffb31f, 0.9));
    runpaint::burst(c, 38, 26, 24, 11, 8, 4);
    c.setColor(Rgba::hex(0xfff3a0));
    c.fillAndOutline(Rgba::hex(0xff6a00), 2);
    c.circle(40, 26, 8);
    c.setColor(Rgba::hex(0xffffff));
    cairo_fill(c.cr());
    return c;
}

ArmatureBuilder::Key at(int frame) {
    ArmatureBuilder::Key k;
    k.frame = frame;
    return k;
}

} // namespace

void writeJijiaArmature(AssetSink& sink) {
    ArmatureBuilder a("jijia");
    a.addPart("torso", torso());
    a.addPart("head", head());
    a.addPart("eyes", eyes());
    a.addPart("thigh", limbPart(46, 56, kSteel.darker(0.05), true));
    a.addPart("shin", limbPart(42, 48, kSteel, false));
    a.addPart("foot", foot(kSteel));
    a.addPart("upperArm", limbPart(40, 62, kSteel, true));
    a.addPart("fist", fist(kSteel));
    a.addPart("thighBack", limbPart(46, 56, kSteel.darker(0.3), true));
    a.addPart("shinBack", limbPart(42, 48, kSteel.darker(0.28), false));
    a.addPart("footBack", foot(kSteel.darker(0.3)));
    a.addPart("upperArmBack", limbPart(40, 62, kSteel.darker(0.3), true));
    a.addPart("fistBack", fist(kSteel.darker(0.3)));
    a.addPart("cannon", cannon());
    a.addPart("flash", muzzleFlash());

    // Skeleton: bare joints carry the hierarchy; each picture hangs on its joint by its pivot.
    a.joint("root", "", 0, 0);
    // Shifted left so the whole mech stays on screen when it stops at x 750.
    a.joint("hips", "root", -25, 190);
    for (const char* side : {"Back", "Front"}) {
        const bool back = side[0] == 'B';
        const std::string leg = std::string("leg") + side, knee = std::string("knee") + side,
                          ankle = std::string("ankle") + side;
        a.joint(leg, "hips", back ? 26 : -24, -6, back ? -2 : 2);
        a.picture(leg + "Pic", leg, back ? "thighBack" : "thigh", 0.5, 0.82);
        a.joint(knee, leg, 0, -40, 1);
        a.picture(knee + "Pic", knee, back ? "shinBack" : "shin", 0.5, 0.85);
        a.joint(ankle, knee, 0, -32, 2);
        a.picture(ankle + "Pic", ankle, back ? "footBack" : "foot", 0.45, 0.32);
    }
    a.joint("torso", "hips", 0, 0, 0);
    a.joint("armBack", "torso", 50, 96, -1);
    a.picture("armBackPic", "armBack", "upperArmBack", 0.5, 0.85);
    a.joint("elbowBack", "armBack", 0, -46, 1);
    a.picture("elbowBackPic", "elbowBack", "fistBack", 0.55, 0.88);
    a.picture("torsoPic", "torso", "torso", 0.5, 0.06, 0);
    a.joint("head", "torso", -14, 116, 1);
    a.picture("headPic", "head", "head", 0.55, 0.08);
    a.joint("eyes", "head", -18, 23, 1);
    a.picture("eyesPic", "eyes", "eyes", 0.5, 0.5);
    a.joint("armFront", "torso", -52, 96, 3);
    a.picture("armFrontPic", "armFront", "upperArm", 0.5, 0.85);
    a.joint("elbowFront", "armFront", 0, -46, 1);
    a.picture("elbowFrontPic", "elbowFront", "fist", 0.55, 0.88);
    a.joint("cannon", "hips", 30, -30, 3);
    a.picture("cannonPic", "cannon", "cannon", 0.8, 0.5);
    a.joint("muzzle", "cannon", -72, 0, 1);
    a.picture("flashPic", "muzzle", "flash", 0.75, 0.5, 0, 0);

    // Idle: a slow breathing bob, the head looking about, arms swaying, the eyes pulsing.
    a.animation("BOSS_1", 48, 24, true);
    for (int f : {0, 24, 48}) {
        auto k = at(f);
        k.y = f == 24 ? -4 : 0;
        a.key("torso", k);
    }
    a.turn("head", 0, 0);
    a.turn("head", 16, 4);
    a.turn("head", 36, -3);
    a.turn("head", 48, 0);
    a.turn("armFront", 0, 0);
    a.turn("armFront", 24, -7);
    a.turn("armFront", 48, 0);
    a.turn("elbowFront", 0, 10);
    a.turn("elbowFront", 24, 18);
    a.turn("elbowFront", 48, 10);
    a.turn("armBack", 0, 0);
    a.turn("armBack", 24, 6);
    a.turn("armBack", 48, 0);
    for (int f : {0, 12, 24, 36, 48}) {
        auto k = at(f);
        k.opacity = (f % 24 == 0) ? 255 : 140;
        a.key("eyesPic", k);
    }

    // Attack: wind-up (frames 0-14: lean back, fists and cannon drawn in), strike at 19 (lunge,
    // punch, cannon thrust with a flash), recoil and settle back to the rest pose by frame 40.
    a.animation("BOSS_2", 40, 24, false);
    a.turn("torso", 0, 0);
    a.turn("torso", 12, 9);
    a.turn("torso", 16, 9);
    a.turn("torso", 20, -8);
    a.turn("torso", 28, -3);
    a.turn("torso", 40, 0);
    a.turn("head", 0, 0);
    a.turn("head", 12, 6);
    a.turn("head", 20, -8);
    a.turn("head", 40, 0);
    a.turn("armFront", 0, 0);
    a.turn("armFront", 12, -35);
    a.turn("armFront", 16, -40);
    a.turn("armFront", 20, 75);
    a.turn("armFront", 28, 40);
    a.turn("armFront", 40, 0);
    a.turn("elbowFront", 0, 10);
    a.turn("elbowFront", 12, -40);
    a.turn("elbowFront", 20, 15);
    a.turn("elbowFront", 40, 10);
    a.turn("armBack", 0, 0);
    a.turn("armBack", 12, -35);
    a.turn("armBack", 20, 45);
    a.turn("armBack", 40, 0);
    {
        const int frames[] = {0, 12, 16, 19, 23, 40};
        const double xs[] = {30, 42, 42, 18, 32, 30};
        for (int i = 0; i < 6; ++i) {
            auto k = at(frames[i]);
            k.x = xs[i];
            a.key("cannon", k);
        }
    }
    {
        const int frames[] = {0, 18, 19, 22, 25, 40};
        const double op[] = {0, 0, 255, 255, 0, 0};
        const double sc[] = {0.8, 0.8, 1.2, 1.9, 1.3, 0.8};
        for (int i = 0; i < 6; ++i) {
            auto k = at(frames[i]);
            k.opacity = op[i];
            k.scaleX = sc[i];
            k.scaleY = sc[i];
            a.key("flashPic", k);
        }
    }
    for (int f : {0, 12, 16, 19, 40}) {
        auto k = at(f);
        k.scaleX = k.scaleY = (f == 16 || f == 19) ? 1.5 : 1.0;
        k.opacity = 255;
        a.key("eyesPic", k);
    }
    // The front knee bends into the lunge so the mech visibly pushes off.
    a.turn("legFront", 0, 0);
    a.turn("legFront", 12, 8);
    a.turn("legFront", 20, -12);
    a.turn("legFront", 40, 0);
    a.turn("kneeFront", 0, 0);
    a.turn("kneeFront", 12, -10);
    a.turn("kneeFront", 20, 16);
    a.turn("kneeFront", 40, 0);
    a.write(sink);
}
