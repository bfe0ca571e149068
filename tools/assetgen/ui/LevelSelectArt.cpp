// The level select: the level medallions with their star crowns and locks, the footpath between
// them, and the small pictures of the course levels' goals (shown in the run's top left corner).
#include "ui/AnimalIcons.h"
#include "ui/Icons.h"
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <cmath>

namespace ui {

namespace {

// A level button: a gold-rimmed medallion; the number label sits at its centre (56, 53) and the
// stars crown its top edge.
Canvas levelButton() {
    Canvas c(112, 106);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.circle(58, 57, 48);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    glossyDisc(c, 56, 53, 48, kGold, 4);
    cairo_new_path(cr);
    c.circle(56, 53, 38);
    c.setVerticalGradient(15, Rgba::hex(0x4fb0ff), 91, Rgba::hex(0x1a4fb0));
    c.fillAndOutline(kInk, 3);
    gloss(c, 18, 15, 76, 76, 38, 0.35);
    return c;
}

// A dotted footpath piece; `rising` climbs to the right, otherwise it falls.
Canvas pathPiece(bool rising) {
    Canvas c(72, 56);
    cairo_t* cr = c.cr();
    const double y0 = rising ? 46 : 10, y1 = rising ? 10 : 46;
    for (int i = 0; i < 4; ++i) {
        const double t = (i + 0.5) / 4.0;
        const double x = 6 + t * 60, y = y0 + (y1 - y0) * t + std::sin(t * M_PI) * (rising ? 4 : -4);
        cairo_new_path(cr);
        c.ellipse(x, y, 7, 5);
        c.setColor(Rgba::hex(0xfff4da));
        c.fillAndOutline(Rgba::hex(0x8a5a2b), 2.5);
    }
    return c;
}

Canvas lock() {
    Canvas c(50, 58);
    drawLock(c, 25, 33, 46);
    return c;
}

Canvas star(double size, bool filled) {
    const int side = static_cast<int>(size + 6);
    Canvas c(side, side);
    drawStar(c, side / 2.0, side / 2.0, size, filled);
    return c;
}

// The goal box of the run: goal picture at (25, 20), count label ending at x 128, tick at 148.
Canvas goalBox() {
    Canvas c(164, 40);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(2, 3, 160, 34, 17);
    c.setVerticalGradient(3, Rgba{0.1, 0.08, 0.25, 0.7}, 37, Rgba{0.2, 0.1, 0.35, 0.8});
    c.fillAndOutline(Rgba::hex(0xffd86a), 2.5);
    cairo_new_path(cr);
    c.circle(148, 20, 12);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c;
}

using IconDraw = void (*)(Canvas&, double, double, double);

Canvas goalIcon(IconDraw draw) {
    Canvas c(46, 46);
    draw(c, 23, 23, 40);
    return c;
}

// The run squeezes the boss goal picture to 0.7 of its width, so it is drawn that much wider.
Canvas bossGoalIcon() {
    constexpr double kSqueeze = 0.7;
    Canvas c(static_cast<int>(46 / kSqueeze), 46);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, 23);
    cairo_scale(cr, 1 / kSqueeze, 1);
    drawBossFace(c, 0, 0, 40);
    cairo_restore(cr);
    return c;
}

void save(AssetSink& sink, const char* path, const Canvas& c) {
    sink.savePng(path, c.surface());
}

} // namespace

void drawLevelSelectArt(AssetSink& sink) {
    save(sink, "lev/bg.png", levelButton());
    save(sink, "lev/road_1.png", pathPiece(true));
    save(sink, "lev/road_2.png", pathPiece(false));
    save(sink, "lev/lock.png", lock());
    // Side stars 1 and 3 are a little smaller than the middle one, which sits higher.
    save(sink, "lev/star_1_1.png", star(34, false));
    save(sink, "lev/star_2_1.png", star(42, false));
    save(sink, "lev/star_3_1.png", star(34, false));
    save(sink, "lev/star_1_2.png", star(34, true));
    save(sink, "lev/star_2_2.png", star(42, true));
    save(sink, "lev/star_3_2.png", star(34, true));
    save(sink, "lev/item_Bg.png", goalBox());
    save(sink, "lev/item_caonima.png", goalIcon(drawLlama));
    save(sink, "lev/item_xiaoxiong.png", goalIcon(drawBear));
    save(sink, "lev/item_huli.png", goalIcon(drawFox));
    save(sink, "lev/item_xiaoji.png", goalIcon(drawChick));
    save(sink, "lev/item_jinbi.png", goalIcon(drawCoinPile));
    save(sink, "lev/item_boss.png", bossGoalIcon());
}

} // namespace ui
