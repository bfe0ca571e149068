// The garage: the large hero and car pictures, the info panel with its two pages (hero and car),
// their captions, names and descriptions, and the garage's buttons.
#include "run/HeroPortrait.h"
#include "ui/Figures.h"
#include "ui/Icons.h"
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <string>
#include <vector>

namespace ui {

namespace {

struct Offer {
    const char* name;
    std::vector<std::string> about;
};

const Offer kHeroes[3] = {
    {"RICKY", {"Quick and cheerful.", "Opens every run with", "a 4 second dash."}},
    {"LILY", {"Light on her feet.", "Opens every run with", "a 7 second dash."}},
    {"BRUNO", {"Tough as nails: 30 life,", "smashes obstacles and", "opens with a 10 s dash."}},
};

const Offer kCars[3] = {
    {"CITY CAR", {"A zippy little car.", "It takes the hits", "for you."}},
    {"BEACH BUGGY", {"Big soft tyres and", "more health than", "the city car."}},
    {"ARMOURED CAR", {"The toughest ride:", "plated all round,", "hard to break."}},
};

void save(AssetSink& sink, const std::string& path, const Canvas& c) {
    sink.savePng(path, c.surface());
}

Canvas heroPicture(int id) {
    Canvas c(kHeroPortraitWidth, kHeroPortraitHeight);
    drawHeroPortrait(c, id);
    return c;
}

Canvas carPicture(int id) {
    Canvas c(300, 150);
    drawCar(c, id, 150, 144, 286);
    return c;
}

// The info panel: children are placed up to (371, 300), so it is 396 x 330.
// The game writes the hero and car figures in plain white system-font text, so the panel's face
// is a deep blue that white reads well on.
Canvas infoPanel() {
    Canvas c(396, 330);
    panel(c, 0, 0, 396, 330, Rgba::hex(0x5a8ad8), Rgba::hex(0x23509a));
    return c;
}

Canvas pageArrow(bool left) {
    Canvas c(40, 60);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    if (left) {
        cairo_move_to(cr, 6, 30);
        cairo_line_to(cr, 34, 4);
        cairo_line_to(cr, 34, 56);
    } else {
        cairo_move_to(cr, 34, 30);
        cairo_line_to(cr, 6, 4);
        cairo_line_to(cr, 6, 56);
    }
    cairo_close_path(cr);
    c.setVerticalGradient(4, kGold.lighter(0.4), 56, kOrange.darker(0.1));
    c.fillAndOutline(kInk, 3.5);
    return c;
}

Canvas description(const std::vector<std::string>& text) {
    Canvas c(160, 90);
    lines(c, text, 80, 45, 14, 22, 154, kWhite, kInk, 2);
    return c;
}

// Hero stat captions: the game writes the first value at 1.2 x width, 0.78 x height and the
// second at 0.75 x width, 0.22 x height, so each caption ends just left of its value.
Canvas heroCaptions() {
    Canvas c(140, 60);
    labelAligned(c, "START DASH", 140, 13, 14, 1, kGold.lighter(0.3), kInk, 2);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    const double hx = 36, hy = 47;
    cairo_move_to(cr, hx, hy + 7);
    cairo_curve_to(cr, hx - 12, hy - 2, hx - 6, hy - 11, hx, hy - 4);
    cairo_curve_to(cr, hx + 6, hy - 11, hx + 12, hy - 2, hx, hy + 7);
    c.setColor(kRed);
    c.fillAndOutline(kInk, 2);
    labelAligned(c, "LIFE", 84, 47, 14, 1, kGold.lighter(0.3), kInk, 2);
    return c;
}

// Car captions, centred at (224, 216) of the panel: level row 30 above the middle, life row 30
// below. The game writes each value in white ending at panel x 280 and then " / max" in dark
// blue, so each row gets a pill: dark under the value, light under the maximum.
constexpr int kCarCaptionW = 232, kCarCaptionH = 84;
constexpr double kValueSplit = 280 - (224 - kCarCaptionW / 2.0);

Canvas carCaptions() {
    Canvas c(kCarCaptionW, kCarCaptionH);
    cairo_t* cr = c.cr();
    for (double y : {12.0, 72.0}) {
        cairo_new_path(cr);
        c.roundedRect(kValueSplit - 44, y - 12, 44 + 60, 24, 12);
        c.setColor(Rgba::hex(0xe8f2ff));
        c.fillAndOutline(kInk, 2);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, kValueSplit, kCarCaptionH);
        cairo_clip(cr);
        cairo_new_path(cr);
        c.roundedRect(kValueSplit - 44, y - 12, 44 + 60, 24, 12);
        c.setColor(Rgba::hex(0x14204a));
        c.fillAndOutline(kInk, 2);
        cairo_restore(cr);
    }
    labelAligned(c, "LEVEL", kValueSplit - 48, 12, 14, 1, kGold.lighter(0.3), kInk, 2);
    labelAligned(c, "LIFE", kValueSplit - 48, 72, 14, 1, kGold.lighter(0.3), kInk, 2);
    return c;
}

Canvas levelBarFrame() {
    Canvas c(160, 18);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(1.5, 1.5, 157, 15, 7.5);
    c.setColor(Rgba::hex(0x14102a));
    c.fillAndOutline(kWhite, 2);
    return c;
}

Canvas levelBarFill() {
    Canvas c(152, 12);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(0.5, 0.5, 151, 11, 5.5);
    c.setVerticalGradient(0, Rgba::hex(0x9cff6a), 12, Rgba::hex(0x2a9a1a));
    cairo_fill(cr);
    gloss(c, 0.5, 0.5, 151, 11, 5.5, 0.5);
    return c;
}

// Repair and upgrade: the game writes the ruby cost at 0.395 x width, 0.57 x height.
Canvas costButton(const Rgba& base, const std::string& caption, bool upgrade) {
    Canvas c(160, 56);
    glossyBox(c, 2.5, 2.5, 155, 51, 16, base, 3);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(22, 10, 82, 26, 10);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    drawRuby(c, 117, 23, 22);
    if (upgrade)
        drawUpArrow(c, 143, 24, 24, kGreen);
    else
        drawWrench(c, 142, 24, 26);
    label(c, caption, 80, 45, 12, 140, kWhite, kInk, 2);
    return c;
}

Canvas badge() {
    Canvas c(90, 44);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 45, 22);
    cairo_rotate(cr, -0.12);
    cairo_new_path(cr);
    c.roundedRect(-42, -16, 84, 32, 10);
    c.setVerticalGradient(-16, Rgba::hex(0xff6a5a), 16, Rgba::hex(0xc0101a));
    c.fillAndOutline(kWhite, 3);
    c.text("IN USE", 0, 0, 17, kWhite, kInk, 2);
    cairo_restore(cr);
    return c;
}

Canvas tabButton(const std::string& caption, bool hero) {
    Canvas c(136, 58);
    glossyBox(c, 2.5, 2.5, 131, 52, 16, hero ? kPurple : kBlue, 3);
    if (hero)
        drawStar(c, 26, 28, 28, true);
    else
        drawCar(c, 1, 26, 40, 36);
    label(c, caption, 82, 28, 22, 88, kWhite, kInk, 2.5);
    return c;
}

Canvas goButton() {
    Canvas c(190, 80);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(6, 10, 182, 68, 28);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    glossyBox(c, 3, 3, 182, 70, 28, kGreen, 4);
    label(c, "GO!", 82, 38, 46, 120, kWhite, kInk, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 140, 22);
    cairo_line_to(cr, 166, 38);
    cairo_line_to(cr, 140, 54);
    cairo_close_path(cr);
    c.setColor(kWhite);
    c.fillAndOutline(kInk, 3);
    return c;
}

} // namespace

void drawGarageArt(AssetSink& sink) {
    for (int id = 1; id <= 3; ++id) {
        const std::string n = std::to_string(id);
        save(sink, "zhuangbei/hero_" + n + ".png", heroPicture(id));
        save(sink, "zhuangbei/car_" + n + ".png", carPicture(id));
        save(sink, "zhuangbei/name_hero_" + n + ".png",
             textPicture(170, 34, kHeroes[id - 1].name, kGold.lighter(0.3)));
        save(sink, "zhuangbei/name_car_" + n + ".png",
             textPicture(140, 30, kCars[id - 1].name, kGold.lighter(0.3)));
        save(sink, "zhuangbei/hero_info_jieshao_" + n + ".png", description(kHeroes[id - 1].about));
        save(sink, "zhuangbei/car_info_jieshao_" + n + ".png", description(kCars[id - 1].about));
    }
    save(sink, "zhuangbei/showBg.png", infoPanel());
    save(sink, "zhuangbei/title_juese.png", textPicture(210, 40, "HEROES", kWhite));
    save(sink, "zhuangbei/title_car.png", textPicture(210, 40, "CARS", kWhite));
    save(sink, "zhuangbei/but_left.png", pageArrow(true));
    save(sink, "zhuangbei/but_right.png", pageArrow(false));
    save(sink, "zhuangbei/hero_info_txt_1.png", heroCaptions());
    save(sink, "zhuangbei/car_info_txt_1.png", carCaptions());
    save(sink, "zhuangbei/carLevBg.png", levelBarFrame());
    save(sink, "zhuangbei/carLevPro.png", levelBarFill());
    save(sink, "zhuangbei/but_reMix.png", costButton(kPurple, "REPAIR", false));
    save(sink, "zhuangbei/but_levUp.png", costButton(kOrange, "UPGRADE", true));
    save(sink, "zhuangbei/but_get.png", textButton(140, 50, kGreen, "GET IT!"));
    save(sink, "zhuangbei/but_on.png", textButton(120, 44, kGreen, "USE CAR", 18));
    save(sink, "zhuangbei/but_off.png", textButton(120, 44, kRed, "TAKE OFF", 18));
    save(sink, "zhuangbei/get.png", badge());
    save(sink, "zhuangbei/but_juese.png", tabButton("HEROES", true));
    save(sink, "zhuangbei/but_car.png", tabButton("CARS", false));
    save(sink, "zhuangbei/but_go.png", goButton());
}

} // namespace ui
