// Menu backgrounds, the shared top bar (back, missions, ruby counter), the rocking boat and the
// three large mode buttons of the mode select screen.
#include "ui/Figures.h"
#include "ui/Icons.h"
#include "ui/Scenery.h"
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <cmath>

namespace ui {

namespace {

// The boat picture: its rocking pivot (anchor 0.7, 0.38) lies on the hull near the bow.
constexpr int kBoatW = 220, kBoatH = 170;
// The waterline and hull width are used both for the separate boat and for the one painted into
// the background; sharing them keeps the two the same.
constexpr double kBoatWaterY = 150, kBoatHullW = 150;

Canvas boat() {
    Canvas c(kBoatW, kBoatH);
    drawBoat(c, kBoatW / 2.0, kBoatWaterY, kBoatHullW);
    return c;
}

// Both variants make the same sky, sea and island calls, so they differ only by the boat.
Canvas seaBackground(bool withBoat) {
    Canvas c(800, 480);
    drawSky(c, 3);
    drawSea(c, 262, 9);
    drawIslands(c, 262);
    if (withBoat) {
        // The mode select covers the rocking boat with this picture, so it carries the boat
        // where that one floats: (375, 142) at anchor (0.7, 0.38).
        const double left = 375 - 0.7 * kBoatW, top = 480 - (142 + (1 - 0.38) * kBoatH);
        // The top left corner of the boat picture works out as (375 - 154, 480 - 247.4) = (221,
        // 232.6), with y flipped because the game counts it from the bottom. The boat is therefore
        // drawn at (331, 382.6), the same spot it has inside its own picture.
        drawBoat(c, left + kBoatW / 2.0, top + kBoatWaterY, kBoatHullW);
    }
    return c;
}

Canvas hillBackground() {
    Canvas c(800, 480);
    drawSky(c, 7);
    drawHills(c, 190, 13);
    cairo_t* cr = c.cr();
    // round trees along the far crest, away from the level path
    const double trees[][3] = {{40, 212, 30},  {90, 200, 24},  {330, 196, 26},
                               {560, 204, 30}, {610, 194, 22}, {760, 208, 28}};
    // Each row is x, y and size, and every part scales with the size. For {40, 212, 30} the trunk
    // runs from y 203 to 230 and the main crown circle has radius 18 around y 191, so the crown,
    // painted second, covers the trunk's top.
    for (auto& t : trees) {
        cairo_new_path(cr);
        c.roundedRect(t[0] - t[2] * 0.12, t[1] - t[2] * 0.3, t[2] * 0.24, t[2] * 0.9, 2);
        c.setColor(Rgba::hex(0x8a5a2b));
        c.fillAndOutline(kInk, 2);
        cairo_new_path(cr);
        c.circle(t[0], t[1] - t[2] * 0.7, t[2] * 0.6);
        c.circle(t[0] - t[2] * 0.35, t[1] - t[2] * 0.45, t[2] * 0.42);
        c.circle(t[0] + t[2] * 0.35, t[1] - t[2] * 0.45, t[2] * 0.42);
        c.setVerticalGradient(t[1] - t[2] * 1.3, Rgba::hex(0x7fd85a), t[1], Rgba::hex(0x2f8a3a));
        c.fillAndOutline(Rgba::hex(0x1f5a2a), 2);
    }
    // flowers dotted over the meadow
    for (int i = 0; i < 30; ++i) {
        // Stepping by 137 and 71 and wrapping scatters the flowers without random numbers, so each
        // run gives the same picture. Flower 6 lands at x 822 - 800 = 22, y 300 + 426 - 340 = 386;
        // y stays below 470.
        const double x = std::fmod(i * 137.0, 800), y = 300 + std::fmod(i * 71.0, 170);
        cairo_new_path(cr);
        c.star(x, y, 5, 2.5, 5);
        c.setColor(i % 3 == 0 ? kWhite : (i % 3 == 1 ? Rgba::hex(0xffe14a) : Rgba::hex(0xff7aa8)));
        cairo_fill(cr);
    }
    return c;
}

Canvas backButton() {
    Canvas c(84, 60);
    glossyBox(c, 3, 3, 78, 53, 18, kBlue);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The arrow starts at its tip and mirrors around y 29, so an edit above that line needs a
    // matching one below it.
    cairo_move_to(cr, 20, 29);
    cairo_line_to(cr, 40, 12);
    cairo_line_to(cr, 40, 22);
    cairo_line_to(cr, 64, 22);
    cairo_line_to(cr, 64, 36);
    cairo_line_to(cr, 40, 36);
    cairo_line_to(cr, 40, 46);
    cairo_close_path(cr);
    c.setColor(kWhite);
    c.fillAndOutline(kInk, 3);
    return c;
}

// The mission tip badge sits at 0.87 x width, 0.6 x height, so the icon keeps to the left and
// the caption to the bottom, out of its way.
Canvas missionsButton() {
    Canvas c(104, 64);
    glossyBox(c, 3, 3, 98, 57, 18, kOrange);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Board, clip and tick are all centred on x 41, so they move together.
    c.roundedRect(28, 8, 26, 30, 4);
    c.setColor(kCream);
    c.fillAndOutline(kInk, 2.5);
    cairo_new_path(cr);
    c.roundedRect(34, 5, 14, 7, 3);
    c.setColor(Rgba::hex(0x8a5a2b));
    c.fillAndOutline(kInk, 2);
    drawTick(c, 41, 25, 18);
    label(c, "MISSIONS", 52, 49, 14, 84, kWhite, kInk, 2.5);
    return c;
}

Canvas addRubyButton() {
    Canvas c(48, 48);
    glossyDisc(c, 24, 24, 20, kGreen, 3);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 21, 12, 6, 24);
    cairo_rectangle(cr, 12, 21, 24, 6);
    c.setColor(kWhite);
    c.fillAndOutline(kInk, 2);
    // The first pass outlines both bars, which leaves ink lines across the middle of the plus.
    // Filling the same bars again in plain white wipes those lines and keeps the outer edge.
    cairo_new_path(cr);
    cairo_rectangle(cr, 21, 12, 6, 24);
    cairo_rectangle(cr, 12, 21, 24, 6);
    c.setColor(kWhite);
    cairo_fill(cr);
    return c;
}

// Only the plate; the ruby is a picture of its own.
Canvas rubyCounter() {
    Canvas c(140, 40);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(2, 4, 136, 32, 16);
    c.setVerticalGradient(4, Rgba{0.1, 0.08, 0.25, 0.75}, 36, Rgba{0.2, 0.1, 0.35, 0.85});
    c.fillAndOutline(Rgba::hex(0xffd86a), 2.5);
    return c;
}

Canvas rubyIcon() {
    Canvas c(44, 40);
    drawRuby(c, 22, 20, 36);
    return c;
}

// A mode button: a tall card with a picture on top and its name on a ribbon below.
Canvas modeCard(const Rgba& base, const std::string& name, const std::string& hint) {
    // The shadow goes down first, slightly right of and below the card. The three mode buttons
    // then draw on the returned canvas, so their pictures lie over everything painted here, ribbon
    // and captions included.
    Canvas c(210, 250);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(8, 12, 196, 232, 28);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    glossyBox(c, 4, 6, 196, 230, 28, base, 4);
    cairo_new_path(cr);
    // The picture window, x 18 to 186 and y 20 to 170. The classic button repeats these numbers
    // for its clip, so both places must change together.
    c.roundedRect(18, 20, 168, 150, 20);
    c.setVerticalGradient(20, base.lighter(0.65), 170, base.lighter(0.25));
    c.fillAndOutline(base.darker(0.45), 2.5);
    rays(c, 102, 95, 110, 12, Rgba{1, 1, 1, 0.35});
    ribbon(c, 0, 168, 210, 52, kGold);
    label(c, name, 105, 196, 30, 150, kWhite, kInk, 3.5);
    label(c, hint, 102, 226, 14, 170, kWhite, kInk, 2);
    return c;
}

Canvas classicButton() {
    Canvas c = modeCard(kBlue, "CLASSIC", "run as far as you can");
    cairo_t* cr = c.cr();
    // an endless road running away to the horizon between green verges
    cairo_save(cr);
    cairo_new_path(cr);
    c.roundedRect(18, 20, 168, 150, 20);
    // The meadow and road run down to y 172, past the window's bottom, and the clip trims them to
    // its rounded corners.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 18, 80, 168, 92);
    c.setVerticalGradient(80, Rgba::hex(0x8fe06a), 172, Rgba::hex(0x3a9a3a));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The road narrows from 168 wide at the bottom to 20 at the horizon.
    cairo_move_to(cr, 92, 80);
    cairo_line_to(cr, 112, 80);
    cairo_line_to(cr, 186, 172);
    cairo_line_to(cr, 18, 172);
    cairo_close_path(cr);
    c.setVerticalGradient(80, Rgba::hex(0x8a93a8), 172, Rgba::hex(0x4a5068));
    c.fillAndOutline(kInk, 2.5);
    for (int i = 0; i < 4; ++i) {
        // Dashes grow longer and further apart towards the viewer: y 84 to 88, 98 to 105, 124 to
        // 134 and 162 to 175, the last cut by the window. Their widths grow from 2 to 6.8 around x
        // 101.
        const double y0 = 84 + i * i * 6 + i * 8, y1 = y0 + 4 + i * 3;
        cairo_new_path(cr);
        cairo_rectangle(cr, 101 - (1 + i * 0.8), y0, 2 + i * 1.6, y1 - y0);
        c.setColor(kWhite);
        cairo_fill(cr);
    }
    // Lifts the clip, so the sign and the hero are not held inside the window.
    cairo_restore(cr);
    label(c, "\u221e", 152, 50, 44, 60, kGold.lighter(0.3), kInk, 3);
    drawRunningHero(c, 1, 1, 70, 166, 96);
    return c;
}

Canvas courseButton() {
    Canvas c = modeCard(kGreen, "COURSE", "9 levels with goals");
    drawFlag(c, 96, 100, 100);
    drawStar(c, 48, 58, 34, true);
    drawStar(c, 156, 58, 34, true);
    drawStar(c, 150, 140, 28, true);
    return c;
}

Canvas speedButton() {
    Canvas c = modeCard(kRed, "SPEED", "the run, much faster");
    cairo_t* cr = c.cr();
    // speedometer with the needle pinned right
    cairo_new_path(cr);
    // The arc covers the upper half of the circle, and closing the path adds the dial's flat base.
    cairo_arc(cr, 102, 118, 70, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    c.setVerticalGradient(48, kWhite, 118, Rgba::hex(0xd8dee8));
    c.fillAndOutline(kInk, 3.5);
    const Rgba zones[] = {kGreen, kGold, kRed};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Each zone takes 60 degrees, less 0.05 rad at both ends, which leaves small gaps. They
        // run from green on the left to red on the right.
        cairo_arc(cr, 102, 118, 58, M_PI + i * M_PI / 3 + 0.05, M_PI + (i + 1) * M_PI / 3 - 0.05);
        c.setColor(zones[i]);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 102, 118);
    // -0.35 rad is about 20 degrees above the horizontal, inside the red zone. The needle ends
    // near (151, 100), short of the coloured band.
    cairo_line_to(cr, 102 + 52 * std::cos(-0.35), 118 + 52 * std::sin(-0.35));
    c.setColor(kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The hub comes after the needle to cover its blunt start.
    c.circle(102, 118, 9);
    c.setColor(kRed);
    c.fillAndOutline(kInk, 2.5);
    drawDashBolt(c, 58, 146, 42);
    label(c, "x1.4", 150, 146, 26, 70, kGold.lighter(0.3), kInk, 3);
    return c;
}

void save(AssetSink& sink, const char* path, const Canvas& c) {
    sink.savePng(path, c.surface());
}

} // namespace

// The three full-screen backgrounds are saved as JPEG; the buttons, icons and boat are PNG, which
// keeps the clear areas around their shapes.
void drawMenuArt(AssetSink& sink) {
    sink.saveJpeg("all/bg1.jpg", seaBackground(false).surface());
    sink.saveJpeg("all/bg2.jpg", seaBackground(true).surface());
    sink.saveJpeg("all/bg3.jpg", hillBackground().surface());
    save(sink, "all/chuan.png", boat());
    save(sink, "all/but_back.png", backButton());
    save(sink, "all/but_renwu.png", missionsButton());
    save(sink, "all/but_addRuby.png", addRubyButton());
    save(sink, "all/rubyBg.png", rubyCounter());
    save(sink, "all/ruby.png", rubyIcon());
    save(sink, "lev/jingdian.png", classicButton());
    save(sink, "lev/chuangguan.png", courseButton());
    save(sink, "lev/jisu.png", speedButton());
}

} // namespace ui
