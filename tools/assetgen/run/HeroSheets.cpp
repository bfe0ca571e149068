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

// The hero curled into a ball for the double jump's spin: a tucked body with the head over the
// knees and swirl marks around it, so the turning reads at a glance.
Canvas gunFrame(int heroId) {
    const HeroLook look = heroLook(heroId);
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    const double cx = 32, cy = 33;
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 28.5, M_PI * (0.15 + i * 0.66), M_PI * (0.55 + i * 0.66));
        c.setColor(Rgba::hex(0xffffff, 0.9));
        cairo_stroke(cr);
    }
    // Back and bottom: the curled torso.
    c.circle(cx - 2, cy + 2, 19);
    runpaint::fillBallInk(c, look.top, cx - 2, cy + 2, 19, 2.5);
    // Knees pulled up in front, shoe at the bottom front.
    c.ellipse(cx + 9, cy + 10, 10, 8);
    runpaint::fillBallInk(c, look.id == 3 ? look.bottom : look.skin, cx + 9, cy + 10, 10, 2.0);
    c.roundedRect(cx + 4, cy + 16, 15, 7, 3.5);
    runpaint::fillInk(c, look.shoe, 1.8);
    // Head tucked down over the knees.
    cairo_save(cr);
    cairo_translate(cr, cx + 4, cy - 11);
    cairo_scale(cr, 0.8, 0.8);
    HeroPose pose;
    pose.eyeLid = 0.35;
    pose.headTilt = 28;
    HeroPainter::paint(c, heroId, pose, HeroPainter::Parts::HeadOnly);
    cairo_restore(cr);
    // Arm hugging the knees.
    runpaint::limb(c, cx - 6, cy + 4, cx + 12, cy + 4, 6, look.id == 3 ? look.top : look.skin, 1.8);
    c.circle(cx + 13, cy + 4, 3.6);
    runpaint::fillInk(c, look.id == 3 ? look.topTrim : look.skin, 1.5);
    return c;
}

} // namespace

void writeHeroSheets(AssetSink& sink) {
    for (int id = 1; id <= 3; ++id) {
        SheetBuilder sheet;
        const std::string h = "hero" + std::to_string(id);
        for (int f = 1; f <= 3; ++f)
            sheet.add(h + "run_" + std::to_string(f) + ".png", bodyFrame(id, heroposes::run(f)));
        for (int f = 1; f <= 3; ++f)
            sheet.add(h + "jump_" + std::to_string(f) + ".png", bodyFrame(id, heroposes::jump(f)));
        sheet.add(h + "gun.png", gunFrame(id));
        sheet.add(h + "down.png", bodyFrame(id, heroposes::duck()));
        sheet.write(sink, "hero/" + h + "F.plist", "hero/" + h + "F.png");
    }
}
