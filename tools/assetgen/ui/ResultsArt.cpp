// The results panel shown over the frozen run: the panel, its award ribbon and titles, the star
// frames and stars, the captions of the distance and reward rows, and the three exit buttons.
#include "ui/Icons.h"
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <cmath>

namespace ui {

namespace {

// Children go up to (255, 391) and the panel settles at y 208, so 328 x 400 keeps it on screen.
constexpr int kPanelW = 328, kPanelH = 400;

Canvas resultsPanel() {
    Canvas c(kPanelW, kPanelH);
    panel(c, 0, 0, kPanelW, kPanelH, kOrange.darker(0.1), kCream);
    cairo_t* cr = c.cr();
    // a soft band behind the score area
    cairo_new_path(cr);
    c.roundedRect(24, 150, kPanelW - 51, 160, 18);
    cairo_set_source_rgba(cr, 1, 0.85, 0.55, 0.35);
    cairo_fill(cr);
    return c;
}

// An award ribbon: the banner body on top (the title sits at its middle, 22 px from the top)
// with two forked tails hanging down behind it.
Canvas awardRibbon() {
    Canvas c(320, 90);
    cairo_t* cr = c.cr();
    for (int side : {-1, 1}) {
        const double x = 160 + side * 96;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 18, 30);
        cairo_line_to(cr, x + 18, 30);
        cairo_line_to(cr, x + 18 + side * 6, 86);
        cairo_line_to(cr, x + side * 3, 74);
        cairo_line_to(cr, x - 18 + side * 6, 86);
        cairo_close_path(cr);
        c.setVerticalGradient(30, kRed.darker(0.1), 86, kRed.darker(0.45));
        c.fillAndOutline(kInk, 2.5);
    }
    ribbon(c, 0, 0, 320, 52, kRed);
    return c;
}

Canvas star(int size, bool filled) {
    Canvas c(size + 8, size + 8);
    drawStar(c, (size + 8) / 2.0, (size + 8) / 2.0, size, filled);
    return c;
}

// Course captions: distance row 40 px above the middle, level reward at the middle, goal
// reward 42 px below; the figures follow at x 179 and 233 of the panel.
Canvas courseCaptions() {
    Canvas c(150, 120);
    const Rgba ink = Rgba::hex(0x7a3a10);
    labelAligned(c, "DISTANCE", 146, 60 - 40, 17, 1, kWhite, ink, 2.5);
    labelAligned(c, "LEVEL PRIZE", 146, 60, 17, 1, kWhite, ink, 2.5);
    labelAligned(c, "GOAL PRIZE", 146, 60 + 42, 17, 1, kWhite, ink, 2.5);
    return c;
}

// "BEST" ends at x 145 so the best figure, placed at 182 of the panel, follows it.
Canvas bestCaption() {
    Canvas c(260, 30);
    drawTrophy(c, 70, 15, 24);
    labelAligned(c, "BEST", 143, 15, 18, 1, kGold.lighter(0.3), Rgba::hex(0x7a3a10), 2.5);
    return c;
}

Canvas exitButton(const Rgba& base, const std::string& caption, int icon) {
    Canvas c(134, 60);
    glossyBox(c, 2.5, 2.5, 129, 54, 18, base, 3);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    if (icon == 0) {
        // back to the menu: a little house
        cairo_move_to(cr, 24, 15);
        cairo_line_to(cr, 38, 28);
        cairo_line_to(cr, 34, 28);
        cairo_line_to(cr, 34, 42);
        cairo_line_to(cr, 14, 42);
        cairo_line_to(cr, 14, 28);
        cairo_line_to(cr, 10, 28);
        cairo_close_path(cr);
    } else if (icon == 1) {
        // replay: a circular arrow
        cairo_arc(cr, 24, 29, 11, 0.3, 2 * M_PI - 0.4);
        c.setColor(kInk);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        c.setColor(kWhite);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 16);
        cairo_line_to(cr, 40, 24);
        cairo_line_to(cr, 29, 28);
        cairo_close_path(cr);
    } else {
        // go on: a forward arrow
        cairo_move_to(cr, 12, 22);
        cairo_line_to(cr, 24, 22);
        cairo_line_to(cr, 24, 14);
        cairo_line_to(cr, 38, 29);
        cairo_line_to(cr, 24, 44);
        cairo_line_to(cr, 24, 36);
        cairo_line_to(cr, 12, 36);
        cairo_close_path(cr);
    }
    c.setColor(kWhite);
    c.fillAndOutline(kInk, 2.5);
    label(c, caption, 86, 29, 20, 86, kWhite, kInk, 2.5);
    return c;
}

void save(AssetSink& sink, const char* path, const Canvas& c) {
    sink.savePng(path, c.surface());
}

} // namespace

void drawResultsArt(AssetSink& sink) {
    save(sink, "jiesuan/bg.png", resultsPanel());
    save(sink, "jiesuan/titleBg.png", awardRibbon());
    save(sink, "jiesuan/title_win.png", textPicture(240, 38, "LEVEL CLEAR!", kGold.lighter(0.3)));
    save(sink, "jiesuan/title_lose.png", textPicture(240, 38, "LEVEL FAILED", Rgba::hex(0xd8ecff)));
    save(sink, "jiesuan/title_total.png", textPicture(240, 38, "RUN OVER", kWhite));
    // Star 1 has its own pictures; stars 2 and 3 share the larger ones.
    save(sink, "jiesuan/star_1_1.png", star(70, false));
    save(sink, "jiesuan/star_1_2.png", star(70, true));
    save(sink, "jiesuan/star_2_1.png", star(80, false));
    save(sink, "jiesuan/star_2_2.png", star(80, true));
    save(sink, "jiesuan/txt_jiangli2.png", courseCaptions());
    save(sink, "jiesuan/txt_topfen.png", bestCaption());
    save(sink, "jiesuan/txt_jiangli.png",
         textPicture(240, 30, "RUBIES EARNED", kWhite, Rgba::hex(0x7a3a10), 3));
    save(sink, "jiesuan/but_back.png", exitButton(kBlue, "MENU", 0));
    save(sink, "jiesuan/but_replay.png", exitButton(kOrange, "AGAIN", 1));
    save(sink, "jiesuan/but_goon.png", exitButton(kGreen, "NEXT", 2));
}

} // namespace ui
