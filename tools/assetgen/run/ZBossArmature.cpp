// The level 5 boss "z_boss": a giant pirate octopus facing left. Idle "z_boss1" loops a swaying
// float with waving tentacles; attack "z_boss2" plays once: the front tentacle coils back, then
// lashes forward and flings ink (the game launches the blob 0.4 s in, frame 10 at 24 per second,
// from the lashing tentacle's tip). The armature stands at y 0, so the tentacles rest on y 80.
#include "run/ArmatureBuilder.h"
#include "run/BossArmatures.h"
#include "run/RunPaint.h"

#include <cmath>
#include <string>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::fillShadedInk;
using runpaint::kInk;

namespace {

const Rgba kSkin = Rgba::hex(0xe8553a);
const Rgba kSucker = Rgba::hex(0xffc9a8);

// The head is drawn on a 200-unit grid and shrunk to 170 so the whole boss, hat included, stays
// about 280 units tall.
constexpr double kHeadScale = 0.85;

Canvas mantle() {
    Canvas c(170, 170);
    cairo_t* cr = c.cr();
    cairo_scale(cr, kHeadScale, kHeadScale);
    // Dome narrowing into a skirt at the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 192);
    cairo_curve_to(cr, 4, 150, 0, 60, 40, 26);
    cairo_curve_to(cr, 70, 2, 130, 2, 160, 26);
    cairo_curve_to(cr, 200, 60, 196, 150, 170, 192);
    cairo_curve_to(cr, 130, 200, 70, 200, 30, 192);
    cairo_close_path(cr);
    fillBallInk(c, kSkin, 100, 100, 100, 3);
    // Spots.
    const double spots[][3] = {{150, 60, 10}, {168, 104, 7}, {60, 40, 8}, {130, 30, 6}};
    for (const auto& s : spots) {
        c.circle(s[0], s[1], s[2]);
        c.setColor(kSkin.lighter(0.3));
        cairo_fill(cr);
    }
    // Eyes looking left: one big angry eye and an eyepatch.
    c.ellipse(58, 110, 22, 26);
    fillInk(c, Rgba::hex(0xfffbe8), 2.6);
    c.ellipse(48, 116, 11, 13);
    c.setColor(Rgba::hex(0x1b1b24));
    cairo_fill(cr);
    c.circle(44, 111, 4);
    c.setColor(Rgba::hex(0xffffff));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 80);
    cairo_line_to(cr, 86, 94);
    c.setColor(kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    c.ellipse(118, 108, 20, 22);
    fillInk(c, Rgba::hex(0x1b1b24), 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 60);
    cairo_curve_to(cr, 90, 84, 150, 90, 196, 80);
    c.setColor(kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Grumpy mouth.
    cairo_new_path(cr);
    cairo_move_to(cr, 58, 160);
    cairo_curve_to(cr, 72, 148, 96, 148, 110, 162);
    c.setColor(kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    runpaint::shine(c, 70, 36, 30, 14, 0.5);
    return c;
}

Canvas hat() {
    Canvas c(145, 68);
    cairo_t* cr = c.cr();
    cairo_scale(cr, kHeadScale, kHeadScale);
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 60);
    cairo_curve_to(cr, 30, 40, 50, 2, 85, 4);
    cairo_curve_to(cr, 120, 2, 140, 40, 166, 60);
    cairo_curve_to(cr, 120, 76, 50, 76, 4, 60);
    cairo_close_path(cr);
    fillShadedInk(c, Rgba::hex(0x2d2a3a), 4, 76, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 60);
    cairo_curve_to(cr, 50, 70, 120, 70, 158, 60);
    c.setColor(Rgba::hex(0xffc61a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Skull and bones.
    for (int s : {-1, 1}) {
        runpaint::limb(c, 85 - 18 * s, 26, 85 + 18 * s, 50, 4, Rgba::hex(0xffffff), 1.2);
    }
    c.circle(85, 32, 11);
    fillInk(c, Rgba::hex(0xffffff), 1.6);
    for (double x : {80.5, 89.5}) {
        c.circle(x, 31, 3);
        c.setColor(kInk);
        cairo_fill(cr);
    }
    return c;
}

// One tentacle segment hanging from its joint at the top, suckers on its front (left) side.
Canvas segment(double topWidth, double bottomWidth, double length, const Rgba& skin, bool tip) {
    const int w = static_cast<int>(topWidth + 8), h = static_cast<int>(length + 10);
    // The segment's joint sits 10% below the picture's top edge (pivot 0.9).
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double cx = w / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - topWidth / 2, 4);
    cairo_line_to(cr, cx + topWidth / 2, 4);
    if (tip) {
        cairo_curve_to(cr, cx + topWidth / 2, length * 0.6, cx + 2, length + 2, cx - 4, length + 4);
        cairo_curve_to(cr, cx - 10, length + 2, cx - 6, length - 8, cx - 2, length - 6);
        cairo_curve_to(cr, cx - topWidth / 2, length * 0.6, cx - topWidth / 2, length * 0.3,
                       cx - topWidth / 2, 4);
    } else {
        cairo_line_to(cr, cx + bottomWidth / 2, length + 4);
        cairo_line_to(cr, cx - bottomWidth / 2, length + 4);
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, skin.lighter(0.2).r, skin.lighter(0.2).g, skin.lighter(0.2).b);
    cairo_pattern_add_color_stop_rgb(p, 1, skin.darker(0.25).r, skin.darker(0.25).g, skin.darker(0.25).b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    c.fillAndOutline(kInk, 2.4);
    // A rounded top overlaps the segment above, so the joint reads as one bending tentacle.
    c.ellipse(cx, 8, topWidth / 2, 6);
    cairo_pattern_t* q = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(q, 0, skin.lighter(0.2).r, skin.lighter(0.2).g, skin.lighter(0.2).b);
    cairo_pattern_add_color_stop_rgb(q, 1, skin.darker(0.25).r, skin.darker(0.25).g, skin.darker(0.25).b);
    cairo_set_source(cr, q);
    cairo_pattern_destroy(q);
    cairo_fill(cr);
    for (double y = 12; y < length - 4; y += 11) {
        const double t = y / length;
        const double x = cx - (topWidth + (bottomWidth - topWidth) * t) / 2 + 5;
        c.circle(x, y, 3.2 - 1.2 * t);
        c.setColor(kSucker);
        c.fillAndOutline(skin.darker(0.4), 1.2);
    }
    return c;
}

Canvas inkSplash() {
    Canvas c(50, 44);
    runpaint::burst(c, 25, 22, 20, 10, 9, 8);
    c.setColor(Rgba::hex(0x6a2bb0));
    c.fillAndOutline(kInk, 2);
    c.circle(22, 19, 5);
    c.setColor(Rgba::hex(0xb98aff));
    cairo_fill(c.cr());
    return c;
}

Canvas lid() {
    Canvas c(41, 48);
    cairo_scale(c.cr(), kHeadScale, kHeadScale);
    c.ellipse(24, 28, 23, 27);
    c.setColor(kSkin.darker(0.05));
    c.fillAndOutline(kInk, 2.6);
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), 4, 30);
    cairo_curve_to(c.cr(), 16, 40, 32, 40, 44, 30);
    c.setColor(kInk);
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    return c;
}

ArmatureBuilder::Key at(int frame) {
    ArmatureBuilder::Key k;
    k.frame = frame;
    return k;
}

struct Tentacle {
    const char* name;
    double x, y;
    int z;
    bool back;
    double restAngle; // first segment's lean, positive towards the hero
};

// Tentacle bases along the skirt; the first front one is the one that attacks.
constexpr Tentacle kTentacles[] = {
    {"tentFront", -50, -4, 3, false, 28},
    {"tentMid", 8, -8, 2, false, -8},
    {"tentBackA", -22, 0, -2, true, 16},
    {"tentBackB", 44, 0, -2, true, -30},
};

} // namespace

void writeZBossArmature(AssetSink& sink) {
    ArmatureBuilder a("z_boss");
    a.addPart("mantle", mantle());
    a.addPart("hat", hat());
    a.addPart("lid", lid());
    a.addPart("ink", inkSplash());
    for (bool back : {false, true}) {
        const Rgba skin = back ? kSkin.darker(0.3) : kSkin;
        const std::string suffix = back ? "Back" : "";
        a.addPart("seg1" + suffix, segment(44, 34, 42, skin, false));
        a.addPart("seg2" + suffix, segment(36, 24, 40, skin, false));
        a.addPart("seg3" + suffix, segment(26, 10, 38, skin, true));
    }

    a.joint("root", "", 0, 0);
    a.joint("body", "root", -30, 160);
    for (const Tentacle& t : kTentacles) {
        const std::string n = t.name, suffix = t.back ? "Back" : "";
        a.joint(n + "1", "body", t.x, t.y, t.z);
        a.picture(n + "1Pic", n + "1", "seg1" + suffix, 0.5, 0.9);
        a.joint(n + "2", n + "1", 0, -32, 1);
        a.picture(n + "2Pic", n + "2", "seg2" + suffix, 0.5, 0.9);
        a.joint(n + "3", n + "2", 0, -30, 1);
        a.picture(n + "3Pic", n + "3", "seg3" + suffix, 0.5, 0.9);
    }
    a.joint("tip", "tentFront3", 0, -32, 2);
    a.picture("inkPic", "tip", "ink", 0.5, 0.5, 0, 0);
    a.joint("mantle", "body", 0, 0, 0);
    a.picture("mantlePic", "mantle", "mantle", 0.5, 0.04);
    a.joint("lid", "mantle", -42 * kHeadScale, 92 * kHeadScale, 1);
    a.picture("lidPic", "lid", "lid", 0.5, 0.5, 0, 0);
    a.joint("hat", "mantle", 8 * kHeadScale, 170 * kHeadScale, 2);
    a.picture("hatPic", "hat", "hat", 0.5, 0.25);
    // The tentacles' curl onto the ground comes from the animations' keys; both animations key
    // every tentacle joint from their first frame.

    // Idle: the body floats up and down and breathes; tentacles wave one after another; a blink.
    a.animation("z_boss1", 48, 24, true);
    for (int f : {0, 24, 48}) {
        auto k = at(f);
        k.y = f == 24 ? 166 : 160;
        a.key("body", k);
        auto m = at(f);
        m.scaleY = f == 24 ? 1.04 : 1.0;
        m.scaleX = f == 24 ? 0.98 : 1.0;
        a.key("mantle", m);
    }
    for (size_t i = 0; i < std::size(kTentacles); ++i) {
        const Tentacle& t = kTentacles[i];
        const std::string n = t.name;
        for (int f = 0; f <= 48; f += 12) {
            const double phase = std::sin((f / 48.0 + i * 0.27) * 2 * M_PI);
            a.turn(n + "1", f, t.restAngle + 8 * phase);
            a.turn(n + "2", f, -(t.restAngle * 0.9) - 12 * phase);
            a.turn(n + "3", f, -(t.restAngle * 0.9) - 18 * phase - (t.restAngle >= 0 ? 20 : -20));
        }
    }
    for (int f : {0, 38, 40, 42, 48}) {
        auto k = at(f);
        k.opacity = (f == 40) ? 255 : 0;
        a.key("lidPic", k);
    }
    a.turn("hat", 0, 0);
    a.turn("hat", 24, -4);
    a.turn("hat", 48, 0);

    // Attack: coil back (0-7), lash forward (8-11) with an ink splash at the tip, settle (12-30).
    a.animation("z_boss2", 30, 24, false);
    const Tentacle& f = kTentacles[0];
    const int frames[] = {0, 7, 10, 14, 30};
    const double seg1[] = {f.restAngle, -35, 78, 70, f.restAngle};
    const double seg2[] = {-f.restAngle * 0.9, -40, 14, 6, -f.restAngle * 0.9};
    const double seg3[] = {-f.restAngle * 0.9 - 20, -50, -4, -10, -f.restAngle * 0.9 - 20};
    for (int i = 0; i < 5; ++i) {
        a.turn("tentFront1", frames[i], seg1[i]);
        a.turn("tentFront2", frames[i], seg2[i]);
        a.turn("tentFront3", frames[i], seg3[i]);
    }
    // The other tentacles hold the idle loop's first pose, so switching between the two
    // animations at the loop's start does not jerk them.
    for (size_t i = 1; i < std::size(kTentacles); ++i) {
        const Tentacle& t = kTentacles[i];
        const std::string n = t.name;
        const double phase = std::sin(i * 0.27 * 2 * M_PI);
        a.turn(n + "1", 0, t.restAngle + 8 * phase);
        a.turn(n + "2", 0, -(t.restAngle * 0.9) - 12 * phase);
        a.turn(n + "3", 0, -(t.restAngle * 0.9) - 18 * phase - (t.restAngle >= 0 ? 20 : -20));
    }
    a.turn("body", 0, 0);
    a.turn("body", 7, 8);
    a.turn("body", 11, -7);
    a.turn("body", 30, 0);
    {
        const int mf[] = {0, 7, 11, 16, 30};
        const double sy[] = {1.0, 0.9, 1.08, 0.98, 1.0};
        const double sx[] = {1.0, 1.06, 0.95, 1.0, 1.0};
        for (int i = 0; i < 5; ++i) {
            auto k = at(mf[i]);
            k.scaleX = sx[i];
            k.scaleY = sy[i];
            a.key("mantle", k);
        }
    }
    {
        const int kf[] = {0, 9, 10, 13, 16, 30};
        const double op[] = {0, 0, 255, 255, 0, 0};
        const double sc[] = {0.5, 0.5, 0.9, 1.5, 1.2, 0.5};
        for (int i = 0; i < 6; ++i) {
            auto k = at(kf[i]);
            k.opacity = op[i];
            k.scaleX = k.scaleY = sc[i];
            a.key("inkPic", k);
        }
    }
    a.turn("hat", 0, 0);
    a.turn("hat", 7, 8);
    a.turn("hat", 11, -10);
    a.turn("hat", 30, 0);
    a.write(sink);
}
