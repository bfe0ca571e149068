// The hero sheets: run, jump, curled spin and duck frames of each hero, one sheet per hero.
#include "common/ObjectSizes.h"
#include "common/SheetBuilder.h"
#include "run/HeroPainter.h"
#include "run/HeroPoses.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>
#include <string>

namespace {

Canvas bodyFrame(int heroId, const HeroPose& pose) {
    Canvas c(kHeroFrameWidth, kHeroFrameHeight);
    cairo_translate(c.cr(), kHeroFrameWidth / 2.0, kHeroFrameHeight - 1.5);
    HeroPainter::paint(c, heroId, pose);
    return c;
}

// The hero curled into a ball for the double jump's spin: the head tucked over the knees with
// swirl marks, so the turning is visible.
Canvas gunFrame(int heroId) {
    const HeroLook look = heroLook(heroId);
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    const double cx = 32, cy = 32;
    // Motion swirls behind the ball.
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 28 - i * 0.5, M_PI * (0.15 + i * 0.66), M_PI * (0.55 + i * 0.66));
        c.setColor(Rgba::hex(0xffffff, 0.85));
        cairo_stroke(cr);
    }
    c.circle(cx, cy, 22);
    runpaint::fillBallInk(c, look.top, cx, cy, 22, 2.5);
    // Knees and shins folded in front.
    c.ellipse(cx + 6, cy + 9, 10, 7.5);
    runpaint::fillBallInk(c, look.id == 2 ? look.skin : look.bottom, cx + 6, cy + 9, 10, 2.0);
    c.ellipse(cx + 14, cy + 14, 6, 4.5);
    runpaint::fillInk(c, look.shoe, 1.8);
    // Head tucked at the top.
    cairo_save(cr);
    cairo_translate(cr, cx + 3, cy - 7);
    cairo_scale(cr, 0.85, 0.85);
    HeroPose pose;
    pose.eyeLid = 0.55;
    pose.headTilt = 20;
    HeroPainter::paint(c, heroId, pose, HeroPainter::Parts::HeadOnly);
    cairo_restore(cr);
    // Arm wrapping the knees.
    runpaint::limb(c, cx - 6, cy + 2, cx + 10, cy + 4, 6, look.skin, 1.8);
    runpaint::shine(c, cx - 9, cy - 10, 7, 4, 0.45);
    return c;
}

} // namespace

void writeHeroSheets(AssetSink& sink) {
    for (int id = 1; id <= 3; ++id) {
        SheetBuilder sheet;
        const std::string h = "hero" + std::to_string(id);
        for (int f = 1; f <= 3; ++f) sheet.add(h + "run_" + std::to_string(f) + ".png", bodyFrame(id, heroposes::run(f)));
        for (int f = 1; f <= 3; ++f) sheet.add(h + "jump_" + std::to_string(f) + ".png", bodyFrame(id, heroposes::jump(f)));
        sheet.add(h + "gun.png", gunFrame(id));
        sheet.add(h + "down.png", bodyFrame(id, heroposes::duck()));
        sheet.write(sink, "hero/" + h + "F.plist", "hero/" + h + "F.png");
    }
}
