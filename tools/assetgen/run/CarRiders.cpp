#include "run/CarRiders.h"

#include "run/HeroPainter.h"
#include "run/HeroPoses.h"

#include <string>

namespace {

// Behind a car body: the game puts the picture's lower left corner at the cockpit, and the body
// hides everything below the hip.
Canvas behindBody(int heroId) {
    Canvas c(60, 64);
    cairo_translate(c.cr(), 28, 64 + 21);
    HeroPainter::paint(c, heroId, heroposes::seated());
    return c;
}

// On the buggy's seat: the whole seated figure with the legs reaching to the pedals.
Canvas onSeat(int heroId) {
    Canvas c(60, 64);
    cairo_translate(c.cr(), 22, 64 + 16);
    HeroPose pose = heroposes::seated();
    pose.legs = true;
    pose.frontHip = 95;
    pose.frontKnee = 80;
    pose.backHip = 85;
    pose.backKnee = 75;
    HeroPainter::paint(c, heroId, pose);
    return c;
}

} // namespace

void writeCarRiders(AssetSink& sink) {
    for (int hero = 1; hero <= 3; ++hero) {
        const std::string h = std::to_string(hero);
        Canvas a = behindBody(hero);
        sink.savePng("car/hero" + h + "InCar_1.png", a.surface());
        Canvas b = onSeat(hero);
        sink.savePng("car/hero" + h + "InCar_2.png", b.surface());
    }
}
