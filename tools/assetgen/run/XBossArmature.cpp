// The level 9 boss "x_boss": a yeti facing left. Idle "x_boss1" loops a heavy breathing sway;
// attack "x_boss2" plays once: both fists rise over the head, then slam the ground in front of
// it, where the ice star flies off (the game launches it 0.8 s in, frame 19 at 24 per second, just
// above the front fist). The armature stands at y 45, so its feet are drawn at y 35 (ground 80).
#include "run/ArmatureBuilder.h"
#include "run/BossArmatures.h"
#include "run/RunPaint.h"

#include <cmath>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::fillShadedInk;
using runpaint::kInk;

namespace {

// Front parts shade from kFur at the top to kFurShade at the bottom; back limbs start at kFurShade
// and go darker, which sets the far side apart.
const Rgba kFur = Rgba::hex(0xeaf4ff);
const Rgba kFurShade = Rgba::hex(0xb9cdf0);
const Rgba kFace = Rgba::hex(0x6fa8dc);

// A shaggy outline: a closed path of small bumps around an ellipse.
void shaggyEllipse(Canvas& c, double cx, double cy, double rx, double ry, int tufts) {
    // Each tuft is a curve whose two control points coincide at 1.1 times the radius. The curve
    // does not reach them: with 12 tufts it peaks near 1.07, and a part's canvas has to leave room
    // for that plus the outline.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    for (int i = 0; i < tufts; ++i) {
        const double a0 = i * 2 * M_PI / tufts, a1 = (i + 1) * 2 * M_PI / tufts, am = (a0 + a1) / 2;
        const double x0 = cx + std::cos(a0) * rx, y0 = cy + std::sin(a0) * ry;
        const double x1 = cx + std::cos(a1) * rx, y1 = cy + std::sin(a1) * ry;
        const double xm = cx + std::cos(am) * rx * 1.1, ym = cy + std::sin(am) * ry * 1.1;
        if (i == 0)
            cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, xm, ym, xm, ym, x1, y1);
    }
    cairo_close_path(cr);
}

// Short fur strokes scattered over a part, so the white body reads as shaggy fur.
void furStrokes(Canvas& c, double x0, double y0, double x1, double y1, int count, unsigned seed) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    c.setColor(kFurShade.darker(0.12));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < count; ++i) {
        // The two seeds in a row, seed for x and seed + 1 for y, keep the strokes from lining up
        // on a diagonal.
        const double x = x0 + (x1 - x0) * runpaint::hash01(seed, static_cast<unsigned>(i));
        const double y = y0 + (y1 - y0) * runpaint::hash01(seed + 1, static_cast<unsigned>(i));
        cairo_new_path(cr);
        cairo_move_to(cr, x - 5, y - 3);
        cairo_curve_to(cr, x - 2, y + 2, x + 2, y + 2, x + 5, y - 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Needs a current path; y0 and y1 are in the part's own canvas, where y grows downward.
void furFill(Canvas& c, double y0, double y1, double lw = 3) {
    c.setVerticalGradient(y0, kFur, y1, kFurShade);
    c.fillAndOutline(Rgba::hex(0x2b3f73), lw);
}

Canvas torso() {
    Canvas c(156, 168);
    shaggyEllipse(c, 78, 86, 70, 78, 22);
    furFill(c, 8, 164);
    // Belly patch.
    c.ellipse(70, 104, 40, 48);
    c.setColor(Rgba::hex(0xcfe0fa));
    cairo_fill(c.cr());
    furStrokes(c, 30, 30, 130, 150, 16, 3);
    runpaint::shine(c, 50, 40, 26, 14, 0.5);
    return c;
}

Canvas head() {
    Canvas c(120, 108);
    cairo_t* cr = c.cr();
    // Horns.
    for (int s : {-1, 1}) {
        // The horns go first so that the head's fur hides their roots.
        cairo_new_path(cr);
        cairo_move_to(cr, 60 + s * 26, 30);
        cairo_curve_to(cr, 60 + s * 44, 22, 60 + s * 52, 8, 60 + s * 46, 2);
        cairo_curve_to(cr, 60 + s * 42, 14, 60 + s * 34, 20, 60 + s * 20, 22);
        cairo_close_path(cr);
        fillShadedInk(c, Rgba::hex(0xe8d6a8), 2, 30, 2.4);
    }
    shaggyEllipse(c, 62, 60, 52, 44, 16);
    furFill(c, 16, 104);
    furStrokes(c, 70, 26, 104, 90, 6, 5);
    // Face looking left.
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 56);
    cairo_curve_to(cr, 14, 30, 70, 30, 76, 56);
    cairo_curve_to(cr, 78, 84, 60, 96, 42, 96);
    cairo_curve_to(cr, 22, 96, 12, 80, 14, 56);
    cairo_close_path(cr);
    fillShadedInk(c, kFace, 30, 96, 2.6);
    for (double x : {30.0, 56.0}) {
        c.ellipse(x, 56, 8, 9);
        fillInk(c, Rgba::hex(0xfffbe8), 2);
        // The pupils sit 3 units left of the eye centres, so the gaze goes where the boss is
        // heading.
        c.circle(x - 3, 58, 4);
        c.setColor(Rgba::hex(0x14213d));
        cairo_fill(cr);
    }
    // Angry brow.
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 42);
    // The brow dips to its lowest point between the eyes and cuts across their tops, which gives
    // the scowl.
    cairo_line_to(cr, 42, 50);
    cairo_line_to(cr, 68, 42);
    c.setColor(kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Roaring mouth with fangs.
    c.ellipse(38, 80, 15, 9);
    fillInk(c, Rgba::hex(0x7a1f3a), 2.2);
    for (double x : {28.0, 46.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 3, 72);
        cairo_line_to(cr, x + 3, 72);
        cairo_line_to(cr, x, 80);
        cairo_close_path(cr);
        fillInk(c, Rgba::hex(0xffffff), 1.2);
    }
    return c;
}

// One routine makes all four arm pieces: hand adds the paw and three claws at the lower end, back
// picks the darker colours.
Canvas armPart(int w, int h, bool hand, bool back) {
    Canvas c(w, h);
    shaggyEllipse(c, w / 2.0, h / 2.0, w / 2.0 - 4, h / 2.0 - 4, 12);
    if (back) {
        c.setVerticalGradient(0, kFurShade, h, kFurShade.darker(0.2));
        c.fillAndOutline(Rgba::hex(0x2b3f73), 2.6);
    } else {
        furFill(c, 0, h, 2.6);
    }
    // Strokes stop 30 above the bottom on a hand to stay clear of most of the paw. The seed comes
    // from the size, so the front and back versions of a piece have the same fur.
    furStrokes(c, 12, 14, w - 12, h - (hand ? 30 : 12), 4, static_cast<unsigned>(w + h));
    if (hand) {
        c.ellipse(w / 2.0, h - 16, w / 2.0 - 6, 13);
        fillBallInk(c, back ? kFace.darker(0.25) : kFace, w / 2.0, h - 16, w / 2.0 - 6, 2.4);
        for (int i = 0; i < 3; ++i) {
            c.circle(w / 2.0 - 10 + i * 10, h - 5, 4);
            fillInk(c, Rgba::hex(0xe8d6a8), 1.4);
        }
    }
    return c;
}

Canvas leg(bool back) {
    Canvas c(62, 76);
    shaggyEllipse(c, 31, 32, 26, 30, 12);
    if (back) {
        c.setVerticalGradient(0, kFurShade, 76, kFurShade.darker(0.2));
        c.fillAndOutline(Rgba::hex(0x2b3f73), 2.6);
    } else {
        furFill(c, 0, 76, 2.6);
    }
    // The foot is centred 5 units left of the fur, so it points forward.
    c.ellipse(26, 64, 26, 10);
    fillBallInk(c, back ? kFace.darker(0.25) : kFace, 26, 64, 26, 2.4);
    return c;
}

Canvas iceBall() {
    Canvas c(46, 46);
    runpaint::glow(c, 23, 23, 23, Rgba::hex(0xbff0ff, 0.8));
    c.star(23, 23, 19, 7, 6);
    c.setVerticalGradient(4, Rgba::hex(0xffffff), 42, Rgba::hex(0x7cc8ff));
    c.fillAndOutline(Rgba::hex(0x1f4f8a), 2);
    return c;
}

Canvas impact() {
    Canvas c(110, 60);
    cairo_t* cr = c.cr();
    runpaint::glowEllipse(c, 55, 40, 55, 20, Rgba::hex(0xdff6ff, 0.9));
    for (int i = 0; i < 7; ++i) {
        const double x = 10 + i * 15;
        // The remainder gives an uneven but fixed row of spikes: 16, 28, 40, 22, 34, 16 and 28
        // high. The tallest ends at y 16, inside the canvas.
        const double hgt = 16 + ((i * 7) % 5) * 6;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 6, 56);
        cairo_line_to(cr, x, 56 - hgt);
        cairo_line_to(cr, x + 6, 56);
        cairo_close_path(cr);
        c.setVerticalGradient(56 - hgt, Rgba::hex(0xffffff), 56, Rgba::hex(0x7cc8ff));
        c.fillAndOutline(Rgba::hex(0x1f4f8a), 1.6);
    }
    return c;
}

// Sets just the frame; callers fill in the fields they animate and leave the rest at the Key's
// defaults.
ArmatureBuilder::Key at(int frame) {
    ArmatureBuilder::Key k;
    k.frame = frame;
    return k;
}

} // namespace

// Registers the parts, hangs joints and pictures on them by name, adds the two animations and
// writes the result last. Names must match across these calls. Keys and turns name no animation,
// so they have to follow the animation call they belong to.
void writeXBossArmature(AssetSink& sink) {
    ArmatureBuilder a("x_boss");
    a.addPart("torso", torso());
    a.addPart("head", head());
    a.addPart("upperArm", armPart(50, 84, false, false));
    a.addPart("hand", armPart(56, 90, true, false));
    a.addPart("upperArmBack", armPart(50, 84, false, true));
    a.addPart("handBack", armPart(56, 90, true, true));
    a.addPart("leg", leg(false));
    a.addPart("legBack", leg(true));
    a.addPart("ice", iceBall());
    a.addPart("impact", impact());

    a.joint("root", "", 0, 0);
    // Joint offsets grow upward, unlike the part canvases. A leg 76 high hung at 0.95 of its
    // height from hips at 108 ends at 108 - 72.2 = 35.8, about the ground line of 35.
    a.joint("hips", "root", 15, 108);
    a.joint("legBack", "hips", 30, 0, -2);
    a.picture("legBackPic", "legBack", "legBack", 0.5, 0.95);
    a.joint("legFront", "hips", -28, 0, 2);
    a.picture("legFrontPic", "legFront", "leg", 0.5, 0.95);
    a.joint("torso", "hips", 0, 0, 0);
    a.joint("armBack", "torso", 52, 122, -1);
    a.picture("armBackPic", "armBack", "upperArmBack", 0.5, 0.88);
    a.joint("handBack", "armBack", 0, -64, 1);
    a.picture("handBackPic", "handBack", "handBack", 0.5, 0.88);
    a.picture("torsoPic", "torso", "torso", 0.5, 0.04, 0);
    a.joint("head", "torso", -22, 142, 1);
    a.picture("headPic", "head", "head", 0.55, 0.12);
    a.joint("armFront", "torso", -60, 120, 3);
    a.picture("armFrontPic", "armFront", "upperArm", 0.5, 0.88);
    a.joint("handFront", "armFront", 0, -68, 1);
    a.picture("handFrontPic", "handFront", "hand", 0.5, 0.88);
    // Hanging from the front fist, the star follows the arm's swing, so the attack has to key just
    // its opacity and size.
    a.joint("ice", "handFront", 0, -70, 2);
    a.picture("icePic", "ice", "ice", 0.5, 0.5, 0, 0);
    // The impact hangs from the root at foot level, so the lunge of the torso does not drag it
    // along.
    a.joint("impact", "root", -56, 35, 4);
    a.picture("impactPic", "impact", "impact", 0.5, 0.05, 0, 0);

    // Idle: heavy breathing, arms swinging a little, the head looking about.
    a.animation("x_boss1", 48, 24, true);
    // Frames 0 and 48 hold the same pose, here and in the turns below, so the two second loop
    // closes without a jump. The middle key stretches the chest 3.5% upward and narrows it by 1%.
    for (int f : {0, 24, 48}) {
        auto k = at(f);
        const bool in = f == 24;
        k.scaleY = in ? 1.035 : 1.0;
        k.scaleX = in ? 0.99 : 1.0;
        a.key("torso", k);
    }
    a.turn("armFront", 0, 6);
    a.turn("armFront", 24, -4);
    a.turn("armFront", 48, 6);
    a.turn("handFront", 0, 12);
    a.turn("handFront", 24, 20);
    a.turn("handFront", 48, 12);
    a.turn("armBack", 0, -4);
    a.turn("armBack", 24, 6);
    a.turn("armBack", 48, -4);
    a.turn("handBack", 0, 10);
    a.turn("handBack", 48, 10);
    a.turn("head", 0, 0);
    // The head turns at 12 and 30, off the breathing beat at 24, so the two movements do not peak
    // together.
    a.turn("head", 12, -5);
    a.turn("head", 30, 4);
    a.turn("head", 48, 0);

    // Attack: fists up with an ice star forming in the front fist (0-14), slam at 19 with a burst
    // of ice at the fist, recover by 36.
    a.animation("x_boss2", 36, 24, false);
    // Every turn starts and ends at the idle's first pose, so switching between the two animations
    // does not snap a limb. Keep these end keys equal to the idle's when changing either.
    a.turn("armFront", 0, 6);
    a.turn("armFront", 10, -165);
    // The arm creeps 7 more degrees from frame 10 to 15 as a wind-up, then swings 176 degrees in
    // the four frames to 19, which is what gives the slam its weight.
    a.turn("armFront", 15, -172);
    a.turn("armFront", 19, 4);
    a.turn("armFront", 24, 10);
    a.turn("armFront", 36, 6);
    a.turn("handFront", 0, 12);
    a.turn("handFront", 10, -20);
    a.turn("handFront", 19, 0);
    a.turn("handFront", 36, 12);
    a.turn("armBack", 0, -4);
    a.turn("armBack", 10, -150);
    a.turn("armBack", 15, -158);
    a.turn("armBack", 19, 10);
    a.turn("armBack", 36, -4);
    a.turn("handBack", 0, 10);
    a.turn("handBack", 10, -20);
    a.turn("handBack", 19, 5);
    a.turn("handBack", 36, 10);
    a.turn("torso", 0, 0);
    // The torso leans back first, then throws itself the other way to -24 on the slam frame and
    // eases off slowly.
    a.turn("torso", 12, 9);
    a.turn("torso", 19, -24);
    a.turn("torso", 24, -18);
    a.turn("torso", 36, 0);
    a.turn("head", 0, 0);
    a.turn("head", 12, 10);
    a.turn("head", 19, -10);
    a.turn("head", 36, 0);
    {
        // The three arrays share one index, so they must stay the same length. The star fades in
        // while growing from frame 4 to 9, swells to 1.2 by 18 and vanishes within one frame at
        // 19, when the game's own star takes over. The last key resets the size unseen.
        const int f[] = {0, 4, 9, 18, 19, 36};
        const double op[] = {0, 0, 255, 255, 0, 0};
        const double sc[] = {0.3, 0.3, 1.0, 1.2, 1.2, 0.3};
        for (int i = 0; i < 6; ++i) {
            auto k = at(f[i]);
            k.opacity = op[i];
            k.scaleX = k.scaleY = sc[i];
            a.key("icePic", k);
        }
    }
    {
        // The burst appears between 18 and 19 as the fist lands, shoots up to 1.3 at 23 and is
        // gone by 28. Its pivot lies near the bottom edge, so stretching y makes the spikes grow
        // out of the ground.
        const int f[] = {0, 18, 19, 23, 28, 36};
        const double op[] = {0, 0, 255, 255, 0, 0};
        const double sy[] = {0.3, 0.3, 0.8, 1.3, 1.0, 0.3};
        for (int i = 0; i < 6; ++i) {
            auto k = at(f[i]);
            k.opacity = op[i];
            k.scaleY = sy[i];
            a.key("impactPic", k);
        }
    }
    a.write(sink);
}
