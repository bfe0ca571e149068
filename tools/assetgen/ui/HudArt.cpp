// The run's heads-up display: touch pads, pause, the rocket and dash buttons, the energy bar,
// the gold and distance counters, and the dust puff of a jump.
#include "ui/AnimalIcons.h"
#include "ui/Icons.h"
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <cmath>

namespace ui {

namespace {

// The pads only show where to touch, so they stay see-through over the road.
Canvas touchPad(bool jump) {
    Canvas c(112, 112);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.circle(56, 56, 50);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    // fill_preserve keeps the circle as the current path, so the same shape can be stroked without
    // building it again.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.14, 0.1, 0.2, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    c.circle(56, 56, 43);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    if (!jump) {
        // The half turn is taken about the pad's centre (56, 56), so the up arrow drawn below
        // serves as the down arrow too. Its centre at y 44 lands at 112 - 44 = 68 on the duck pad,
        // which frees the top for the word.
        cairo_translate(cr, 56, 56);
        cairo_rotate(cr, M_PI);
        cairo_translate(cr, -56, -56);
    }
    drawUpArrow(c, 56, jump ? 44 : 44, 46, jump ? kGreen : kOrange);
    cairo_restore(cr);
    // The word comes after the restore, otherwise DUCK would stand upside down. It takes the side
    // that the arrow leaves empty: y 84 under the jump arrow, y 28 above the duck arrow.
    label(c, jump ? "JUMP" : "DUCK", 56, jump ? 84 : 28, 17, 80, kWhite, kInk, 2.5);
    return c;
}

Canvas pauseButton() {
    Canvas c(56, 56);
    glossyDisc(c, 28, 28, 24, kOrange, 3);
    cairo_t* cr = c.cr();
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Each bar is 8 wide and centred 7 off the middle: x 17 to 25 and 31 to 39, an even gap of
        // 6 around 28.
        c.roundedRect(28 + side * 7 - 4, 16, 8, 24, 2.5);
        c.setColor(kWhite);
        c.fillAndOutline(kInk, 2);
    }
    return c;
}

// Canvas side shared by the disc and the item pictures, so they line up when laid over each other.
// Their centres are written out as 39 or 40 and have to follow if this changes.
constexpr int kItemButton = 78;

Canvas itemButtonBase() {
    Canvas c(kItemButton, kItemButton);
    glossyDisc(c, 39, 39, 35, Rgba::hex(0x2a3f8a), 3.5);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.circle(39, 39, 29);
    cairo_set_source_rgba(cr, 0.55, 0.8, 1.0, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return c;
}

Canvas rocketItem() {
    Canvas c(kItemButton, kItemButton);
    // A negative angle turns anticlockwise, so the nose points up and to the right.
    drawRocket(c, 39, 39, 60, -M_PI / 4);
    return c;
}

Canvas dashItem() {
    Canvas c(kItemButton, kItemButton);
    drawDashBolt(c, 40, 39, 54);
    return c;
}

// A ring of light arcs that turns around the item buttons.
Canvas rotatingRing() {
    Canvas c(84, 84);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 3; ++i) {
        // Starts are a third of a turn apart (about 2.09 rad) and each arc spans 1.3 rad, which
        // leaves gaps of about 0.79 rad.
        const double a0 = i * 2 * M_PI / 3, a1 = a0 + 1.3;
        cairo_new_path(cr);
        cairo_arc(cr, 42, 42, 38, a0, a1);
        cairo_set_line_width(cr, 6);
        cairo_set_source_rgba(cr, 1, 0.9, 0.3, 0.35);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // The bright core starts 0.2 rad later than the wide glow but ends with it, so the glow
        // shows alone as a fading tail.
        cairo_arc(cr, 42, 42, 38, a0 + 0.2, a1);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgba(cr, 1, 1, 0.8, 0.95);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // The dot caps the end at a1. With radius 4 on a ring of radius 38 it reaches 42, exactly
        // the canvas edge, so neither number can grow without being cut off.
        c.circle(42 + 38 * std::cos(a1), 42 + 38 * std::sin(a1), 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
    return c;
}

// The bar frames: the fill sits centred at (189, 31) from the lower left, as the game places it.
constexpr int kBarFrameW = 380, kBarFrameH = 56;
// The game counts y from the bottom and cairo from the top, hence 56 - 31 = 25.
constexpr double kBarX = 189, kBarY = kBarFrameH - 31;
constexpr int kBarW = 300, kBarH = 22;

// Both frames share one geometry; `rage` only swaps the bolt for the boss face and the gold star
// for a red one.
Canvas barFrame(const Rgba& frame, bool rage) {
    Canvas c(kBarFrameW, kBarFrameH);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(4, kBarY - 19, kBarFrameW - 8, 38, 19);
    c.setVerticalGradient(kBarY - 19, frame.lighter(0.3), kBarY + 19, frame.darker(0.3));
    c.fillAndOutline(kInk, 3);
    gloss(c, 4, kBarY - 19, kBarFrameW - 8, 38, 19, 0.4);
    cairo_new_path(cr);
    // The dark recess is the fill's size plus 3 on each side: x 36 to 342, y 11 to 39. A radius of
    // half its height makes the ends fully round.
    c.roundedRect(kBarX - kBarW / 2.0 - 3, kBarY - kBarH / 2.0 - 3, kBarW + 6, kBarH + 6, (kBarH + 6) / 2.0);
    c.setColor(Rgba::hex(0x1a1430));
    c.fillAndOutline(kInk, 2);
    if (rage)
        drawBossFace(c, 22, kBarY, 34);
    else
        drawDashBolt(c, 22, kBarY, 36);
    // the bonus-stage star at the far end
    cairo_new_path(cr);
    c.star(kBarFrameW - 22, kBarY + 1, 14, 6.5);
    c.setColor(rage ? kRed : kGold);
    c.fillAndOutline(kInk, 2);
    return c;
}

// Drawn at the full kBarW by kBarH, so it fits the recess of either bar frame.
Canvas energyBar() {
    Canvas c(kBarW, kBarH);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(1, 1, kBarW - 2, kBarH - 2, (kBarH - 2) / 2.0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kBarW, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.85, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.75, 0.95, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.85, 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one taken at
    // creation.
    cairo_pattern_destroy(p);
    gloss(c, 1, 1, kBarW - 2, kBarH - 2, (kBarH - 2) / 2.0, 0.6);
    // diagonal stripes for a sense of charge
    cairo_save(cr);
    cairo_new_path(cr);
    // The earlier fill used up the path, so the rounded shape is built again, this time as a clip
    // that keeps the stripes inside the round ends.
    c.roundedRect(1, 1, kBarW - 2, kBarH - 2, (kBarH - 2) / 2.0);
    cairo_clip(cr);
    // Stripes are 8 wide, 18 apart, and lean right by the bar's height. Starting at -20 puts the
    // first one's top edge at x 2 to 10, so the left end is striped as well.
    for (int x = -20; x < kBarW; x += 18) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, kBarH);
        cairo_line_to(cr, x + 8, kBarH);
        cairo_line_to(cr, x + 8 + kBarH, 0);
        cairo_line_to(cr, x + kBarH, 0);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    return c;
}

Canvas counterFrame(int w, bool gold) {
    Canvas c(w, 36);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The plate starts at x 8 so that the coin or flag, drawn last, can overhang its left end; 2
    // pixels stay free on the right.
    c.roundedRect(8, 4, w - 10, 28, 14);
    c.setVerticalGradient(4, Rgba{0.1, 0.08, 0.25, 0.7}, 32, Rgba{0.2, 0.1, 0.35, 0.8});
    c.fillAndOutline(gold ? Rgba::hex(0xffd86a) : Rgba::hex(0x9fe0ff), 2.5);
    if (gold) {
        drawCoin(c, 18, 18, 32);
    } else {
        drawFlag(c, 20, 18, 30);
        label(c, "m", w - 20, 18, 20, 24, kWhite, kInk, 2);
    }
    return c;
}

Canvas dustPuff() {
    Canvas c(64, 36);
    cairo_t* cr = c.cr();
    // Each row is x, y and radius. The circles go into one path that is filled once, so the
    // translucent paint does not build up where they overlap.
    const double puffs[][3] = {{14, 24, 10}, {28, 18, 13}, {44, 22, 11}, {54, 27, 7}, {30, 28, 9}};
    cairo_new_path(cr);
    for (auto& p : puffs)
        c.circle(p[0], p[1], p[2]);
    // The gradient starts at 5, the top of the highest circle (18 - 13).
    c.setVerticalGradient(5, Rgba{1, 1, 1, 0.95}, 36, Rgba{0.78, 0.72, 0.62, 0.9});
    cairo_fill(cr);
    return c;
}

void save(AssetSink& sink, const char* path, const Canvas& c) {
    sink.savePng(path, c.surface());
}

} // namespace

// The energy and boss bars get frames of the same size, and the single fill picture suits both.
// Each canvas is a temporary that lives until its save call has returned.
void drawHudArt(AssetSink& sink) {
    save(sink, "game/but_end.png", touchPad(true));
    save(sink, "game/but_down.png", touchPad(false));
    save(sink, "game/but_pause.png", pauseButton());
    save(sink, "game/but_BG.png", itemButtonBase());
    save(sink, "game/but_item_daodan.png", rocketItem());
    save(sink, "game/but_item_kuangbao.png", dashItem());
    save(sink, "game/but_rotate.png", rotatingRing());
    save(sink, "game/nlProBg.png", barFrame(kPurple, false));
    save(sink, "game/bossNuBg.png", barFrame(kRed.darker(0.2), true));
    save(sink, "game/nlPro.png", energyBar());
    save(sink, "game/goldBg.png", counterFrame(172, true));
    save(sink, "game/juliBg.png", counterFrame(180, false));
    save(sink, "game/E010.png", dustPuff());
}

} // namespace ui
