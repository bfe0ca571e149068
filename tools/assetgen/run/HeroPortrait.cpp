#include "run/HeroPortrait.h"

#include "run/HeroPainter.h"
#include "run/HeroPoses.h"

namespace {
constexpr double kScale = 2.85;

void placeHero(Canvas& canvas) {
    cairo_translate(canvas.cr(), kHeroPortraitWidth / 2.0 - 4, kHeroPortraitHeight - 5);
    cairo_scale(canvas.cr(), kScale, kScale);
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
