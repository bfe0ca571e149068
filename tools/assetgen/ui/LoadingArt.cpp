// The start-up picture with the game's logo, and the picture shown while a run loads.
#include "ui/Figures.h"
#include "ui/Icons.h"
#include "ui/Scenery.h"
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <cmath>

namespace ui {

namespace {

Canvas loadingBackground() {
    Canvas c(800, 480);
    drawSky(c, 11);
    drawHills(c, 330, 5);
    cairo_t* cr = c.cr();
    // a road across the hills with coins above it and the three heroes running on it
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 400, 800, 28);
    c.setVerticalGradient(400, Rgba::hex(0xb08a5a), 428, Rgba::hex(0x7a5a3a));
    c.fillAndOutline(kInk, 3);
    // Seven coins from x 420 to 720 follow a sine arc: y 340 at the first, about 310 at the fourth
    // and about 345 at the last.
    for (int i = 0; i < 7; ++i)
        drawCoin(c, 420 + i * 50, 340 - 30 * std::sin(i * 0.55), 30);
    // All three heroes get the same y, 402, just below the road's upper edge at 400, and come
    // after the road so that they stand in front of it.
    drawRunningHero(c, 3, 2, 200, 402, 130);
    drawRunningHero(c, 2, 3, 330, 402, 120);
    drawRunningHero(c, 1, 1, 470, 402, 120);
    label(c, "LOADING...", 680, 455, 30, 220, kWhite);
    return c;
}

Canvas logo() {
    Canvas c(330, 160);
    cairo_t* cr = c.cr();
    rays(c, 165, 80, 170, 16, Rgba{1, 0.95, 0.5, 0.55});
    // the name on a bold badge
    glossyBox(c, 14, 22, 302, 92, 30, Rgba::hex(0xff7a1a), 4);
    cairo_save(cr);
    // The name is placed around its own origin so that the slight anticlockwise tilt, about 2.3
    // degrees, turns it in place.
    cairo_translate(cr, 165, 66);
    cairo_rotate(cr, -0.04);
    const double size = c.fitTextSize("RUNNER", 262, 66);
    // The shadow uses the same fitted size, is offset by (3, 4), and goes first so that the gold
    // letters cover it.
    c.text("RUNNER", 3, 4, size, Rgba{0, 0, 0, 0.35}, Rgba{0, 0, 0, 0.35}, 5);
    c.text("RUNNER", 0, 0, size, kGold.lighter(0.3), kInk, 5);
    // Ends the tilt, so the ribbon and its words stay level.
    cairo_restore(cr);
    ribbon(c, 60, 106, 210, 44, kBlue);
    label(c, "RUN  JUMP  DASH", 165, 128, 19, 160, kWhite, kInk, 2.5);
    drawStar(c, 26, 26, 36, true);
    drawStar(c, 306, 30, 30, true);
    return c;
}

Canvas runLoading() {
    Canvas c(800, 480);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 800, 480);
    c.setVerticalGradient(0, Rgba::hex(0x1c2a6a), 480, Rgba::hex(0x4a2a8a));
    cairo_fill(cr);
    rays(c, 400, 220, 520, 20, Rgba{0.6, 0.7, 1.0, 0.25});
    label(c, "GET READY!", 400, 200, 64, 600, kGold.lighter(0.2), kInk, 5);
    label(c, "Tap the right side to jump, twice to double jump.", 400, 290, 22, 700, kWhite, kInk, 2.5);
    label(c, "Hold the left corner to duck.", 400, 322, 22, 700, kWhite, kInk, 2.5);
    label(c, "LOADING...", 400, 420, 26, 300, Rgba::hex(0xbfe8ff), kInk, 2.5);
    return c;
}

} // namespace

// The background fills its canvas and goes out as JPEG, which has no transparency. The logo needs
// PNG to stay clear around the badge.
void drawLoadingArt(AssetSink& sink) {
    Canvas bg = loadingBackground();
    sink.saveJpeg("loading/bg.jpg", bg.surface());
    Canvas l = logo();
    sink.savePng("loading/logo.png", l.surface());
    Canvas r = runLoading();
    sink.savePng("game/loading.png", r.surface());
}

} // namespace ui
