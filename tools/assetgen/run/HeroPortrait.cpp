/*
 * Paints the garage's standing hero and, separately, its eyes. Both use the same placement and
 * standing pose, so a change to either must stay shared.
 */
#include "run/HeroPortrait.h"

#include "run/HeroPainter.h"
#include "run/HeroPoses.h"

namespace {
void placeHero(Canvas& canvas) {
    // Translation must precede scaling, or the feet position (96, 245) would itself be multiplied
    // by 2.85.
    cairo_translate(canvas.cr(), kHeroPortraitFeetX, kHeroPortraitFeetY);
    cairo_scale(canvas.cr(), kHeroPortraitScale, kHeroPortraitScale);
}
} // namespace

void drawHeroPortrait(Canvas& canvas, int heroId) {
    cairo_save(canvas.cr());
    placeHero(canvas);
    HeroPainter::paint(canvas, heroId, heroposes::stand());
    cairo_restore(canvas.cr());
}

void drawHeroPortraitEyes(Canvas& canvas, int heroId, double lid) {
    cairo_save(canvas.cr());
    placeHero(canvas);
    HeroPose pose = heroposes::stand();
    pose.eyeLid = lid;
    HeroPainter::paint(canvas, heroId, pose, HeroPainter::Parts::EyesOnly);
    cairo_restore(canvas.cr());
}
