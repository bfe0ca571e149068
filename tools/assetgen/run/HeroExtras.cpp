// Pictures that go with the hero: the wingman planes and their shots (hero/liaojiF), the dash glow
// and streaks (hero/ccGF, drawn for additive blending), the ammunition crates (hero/bulMakeF), the
// shot's hit sparks (hero/heroBulDieF), the bullet seed and the life bar.
#include "common/SheetBuilder.h"
#include "run/HeroLook.h"
#include "run/HeroPainter.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>
#include <string>

using runpaint::fillInk;
using runpaint::kInk;

namespace {

// A little propeller plane in the hero's colours, flying right, with the hero's head in the cockpit.
Canvas wingman(int heroId) {
    const HeroLook look = heroLook(heroId);
    Canvas c(76, 50);
    cairo_t* cr = c.cr();
    // Tail fin and rear wing.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 26);
    cairo_line_to(cr, 4, 8);
    cairo_line_to(cr, 14, 10);
    cairo_line_to(cr, 22, 24);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, look.top.darker(0.1), 8, 26, 2);
    // Pilot's head in the open cockpit.
    cairo_save(cr);
    cairo_translate(cr, 38, 13);
    cairo_scale(cr, 0.6, 0.6);
    HeroPainter::paint(c, heroId, HeroPose{}, HeroPainter::Parts::HeadOnly);
    cairo_restore(cr);
    // Fuselage.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 26);
    cairo_curve_to(cr, 20, 20, 50, 20, 62, 24);
    cairo_curve_to(cr, 68, 27, 68, 35, 62, 38);
    cairo_curve_to(cr, 48, 42, 20, 38, 6, 30);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, look.top, 20, 42, 2.2);
    c.roundedRect(20, 29, 30, 4, 2);
    c.setColor(look.topTrim);
    cairo_fill(cr);
    // Wing.
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 33);
    cairo_line_to(cr, 54, 33);
    cairo_curve_to(cr, 54, 40, 48, 42, 40, 42);
    cairo_line_to(cr, 26, 40);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, look.accent, 33, 42, 2);
    // Nose and propeller blur.
    c.circle(66, 31, 4.5);
    fillInk(c, Rgba::hex(0xffd23f), 1.6);
    c.ellipse(71, 31, 3, 15);
    c.setColor(Rgba::hex(0xffffff, 0.55));
    c.fillAndOutline(Rgba::hex(0x555555, 0.6), 1);
    runpaint::shine(c, 40, 25, 12, 2, 0.7);
    return c;
}

// The wingman's shot: a glowing bolt pointing right (the game anchors it near its tail).
Canvas wingmanShot(int heroId) {
    const HeroLook look = heroLook(heroId);
    Canvas c(44, 16);
    cairo_t* cr = c.cr();
    runpaint::glowEllipse(c, 24, 8, 20, 8, Rgba{look.top.r, look.top.g, look.top.b, 0.7});
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 8);
    cairo_curve_to(cr, 14, 3, 30, 3, 40, 8);
    cairo_curve_to(cr, 30, 13, 14, 13, 4, 8);
    cairo_close_path(cr);
    c.setColor(look.top.lighter(0.5));
    c.fillAndOutline(look.top.darker(0.3), 1.5);
    c.ellipse(30, 8, 7, 2.2);
    c.setColor(Rgba::hex(0xffffff));
    cairo_fill(cr);
    return c;
}

// The dash aura around the hero: an egg of light pointing forward (ccGuang_2) with a brighter
// core cone (ccGuang_1); drawn to be added onto the scene.
Canvas aura(int w, int h, const Rgba& colour, double strength) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, w * 0.55, h / 2.0);
    cairo_scale(cr, w * 0.45, h / 2.0 - 1);
    cairo_pattern_t* p = cairo_pattern_create_radial(0.35, 0, 0.05, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.45, colour.r, colour.g, colour.b, strength * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
    cairo_move_to(cr, 1, 0);
    cairo_curve_to(cr, 1, -0.7, 0, -1, -0.6, -0.8);
    cairo_curve_to(cr, -1.2, -0.5, -1.2, 0.5, -0.6, 0.8);
    cairo_curve_to(cr, 0, 1, 1, 0.7, 1, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    runpaint::darkenForAdditive(c);
    return c;
}

// The bright bow wave at the front of the aura: a crescent bulging forward (right).
Canvas bowWave(int w, int h, const Rgba& colour) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.ellipse(w * 0.5, h / 2.0, w * 0.48, h / 2.0 - 2);
    c.ellipse(w * 0.2, h / 2.0, w * 0.42, h / 2.0 - 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.3, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.85, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0.6);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
    runpaint::darkenForAdditive(c);
    return c;
}

// A thin streak fading towards its tail on the left.
Canvas streak(int w, int h, const Rgba& colour) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.8, colour.r, colour.g, colour.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h / 2.0);
    cairo_curve_to(cr, w * 0.5, h * 0.15, w * 0.9, 0.5, w - 1, h / 2.0);
    cairo_curve_to(cr, w * 0.9, h - 0.5, w * 0.5, h * 0.85, 0, h / 2.0);
    cairo_close_path(cr);
    cairo_fill(cr);
    runpaint::darkenForAdditive(c);
    return c;
}

// The ammunition crate that slides in with the ground, and the bullet badge on it.
Canvas ammoCrate() {
    Canvas c(52, 48);
    cairo_t* cr = c.cr();
    c.roundedRect(3, 6, 46, 39, 5);
    runpaint::fillShadedInk(c, Rgba::hex(0x5c8a3a), 6, 45, 2.5);
    c.roundedRect(3, 6, 46, 9, 4);
    fillInk(c, Rgba::hex(0x3f6a26), 2);
    for (double x : {8.0, 44.0}) {
        c.roundedRect(x - 3, 14, 6, 31, 2);
        fillInk(c, Rgba::hex(0x3f6a26), 1.6);
    }
    c.roundedRect(20, 2, 12, 6, 2);
    fillInk(c, Rgba::hex(0x8d96a8), 1.6);
    (void)cr;
    return c;
}

Canvas ammoBadge() {
    Canvas c(28, 28);
    cairo_t* cr = c.cr();
    c.circle(14, 14, 12);
    runpaint::fillBallInk(c, Rgba::hex(0xffd23f), 14, 14, 12, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 20);
    cairo_line_to(cr, 10, 11);
    cairo_curve_to(cr, 10, 7, 14, 5, 14, 5);
    cairo_curve_to(cr, 14, 5, 18, 7, 18, 11);
    cairo_line_to(cr, 18, 20);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, Rgba::hex(0xe53935), 5, 20, 1.6);
    return c;
}

// The seed a crate releases: a glowing golden bullet the hero touches to arm the wingman.
void writeSeed(AssetSink& sink) {
    Canvas c(34, 34);
    cairo_t* cr = c.cr();
    runpaint::glow(c, 17, 17, 17, Rgba::hex(0xffe066, 0.85));
    cairo_save(cr);
    cairo_translate(cr, 17, 17);
    cairo_rotate(cr, -M_PI / 4);
    cairo_new_path(cr);
    cairo_move_to(cr, -5, 10);
    cairo_line_to(cr, -5, -3);
    cairo_curve_to(cr, -5, -9, 0, -12, 0, -12);
    cairo_curve_to(cr, 0, -12, 5, -9, 5, -3);
    cairo_line_to(cr, 5, 10);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, Rgba::hex(0xffb31f), -12, 10, 2);
    c.roundedRect(-6, 6, 12, 5, 1.5);
    fillInk(c, Rgba::hex(0xc9782a), 1.6);
    cairo_restore(cr);
    runpaint::shine(c, 13, 12, 3, 5, 0.9);
    sink.savePng("hero/heroBul.png", c.surface());
}

// Hit sparks where a shot reaches the boss: a star that bursts and fades.
Canvas hitSpark(int frame) {
    Canvas c(48, 48);
    const double t = frame / 3.0;
    runpaint::glow(c, 24, 24, 12 + 10 * t, Rgba::hex(0xfff3a0, 1.0 - t * 0.6));
    c.star(24, 24, 10 + 12 * t, 4 + 3 * t, 8);
    c.setColor(Rgba::hex(0xffffff, 1.0 - t * 0.5));
    c.fillAndOutline(Rgba::hex(0xff8a1f, 1.0 - t * 0.5), 1.6);
    return c;
}

void writeLifeBar(AssetSink& sink) {
    Canvas bg(64, 14);
    bg.roundedRect(1.5, 1.5, 61, 11, 5);
    bg.setColor(Rgba::hex(0x3a2a2a, 0.85));
    bg.fillAndOutline(Rgba::hex(0xffffff), 1.6);
    sink.savePng("hero/lifeBg.png", bg.surface());
    Canvas bar(58, 8);
    bar.roundedRect(0, 0, 58, 8, 3.5);
    bar.setVerticalGradient(0, Rgba::hex(0x9dff6a), 8, Rgba::hex(0x2fae3a));
    cairo_fill(bar.cr());
    runpaint::shine(bar, 29, 2.2, 26, 1.6, 0.7);
    sink.savePng("hero/life.png", bar.surface());
}

} // namespace

void writeHeroExtras(AssetSink& sink) {
    SheetBuilder planes;
    for (int h = 1; h <= 3; ++h) {
        planes.add("liaoji_" + std::to_string(h) + ".png", wingman(h));
        planes.add("liaoji_bul_" + std::to_string(h) + ".png", wingmanShot(h));
    }
    planes.write(sink, "hero/liaojiF.plist", "hero/liaojiF.png");

    SheetBuilder glow;
    glow.add("ccGuang_1.png", bowWave(44, 96, Rgba::hex(0xfff3a0)));
    glow.add("ccGuang_2.png", aura(130, 110, Rgba::hex(0x3f9fff), 0.7));
    glow.add("ccGuang_3.png", streak(120, 8, Rgba::hex(0xbfe9ff)));
    glow.add("ccGuang_4.png", streak(96, 12, Rgba::hex(0x8fd8ff)));
    glow.write(sink, "hero/ccGF.plist", "hero/ccGF.png");

    SheetBuilder crates;
    crates.add("bulMakeBg.png", ammoCrate());
    crates.add("bulMake_1.png", ammoBadge());
    crates.write(sink, "hero/bulMakeF.plist", "hero/bulMakeF.png");

    SheetBuilder sparks;
    for (int f = 1; f <= 3; ++f)
        sparks.add("heroBulDie_" + std::to_string(f) + ".png", hitSpark(f));
    sparks.write(sink, "hero/heroBulDieF.plist", "hero/heroBulDieF.png");

    writeSeed(sink);
    writeLifeBar(sink);
}
