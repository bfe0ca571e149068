// In-run announcements and warnings: the win, rage and super-bonus banners with their glows,
// the missile warning, the goal tick, the finish sign, the boss's life bar and final attack,
// and the two pause-dialog buttons.
#include "ui/AnimalIcons.h"
#include "ui/Icons.h"
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <cmath>
#include <random>

namespace ui {

namespace {

// Cairo measures and traces text with the context's current face and size, so this has to run
// before both cairo_text_extents and cairo_text_path.
void selectBold(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

// Builds the path of `s` centred on (cx, cy) at the largest size up to maxSize fitting maxW.
void centredTextPath(Canvas& c, const std::string& s, double cx, double cy, double maxSize, double maxW) {
    cairo_t* cr = c.cr();
    const double size = c.fitTextSize(s, maxW, maxSize);
    selectBold(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_new_path(cr);
    // Centres the visible ink, not the text's advance box. With x_bearing 2, width 100 and cx 220
    // the pen starts at 168, so the ink runs from 170 to 270. y_bearing is negative for letters
    // above the baseline: with -40, height 40 and cy 62 the baseline lands at 82 and the ink fills
    // 42 to 82.
    cairo_move_to(cr, cx - (e.x_bearing + e.width / 2), cy - (e.y_bearing + e.height / 2));
    // The path is left in the context for the caller to stroke or fill. A stroke or fill without
    // "preserve" uses it up, so callers that need it again build it again.
    cairo_text_path(cr, s.c_str());
}

// Big slanted headline: gradient letters, a thick dark outline and a white rim light.
void headline(Canvas& c, const std::string& s, double cx, double cy, double size, double maxW,
              const Rgba& top, const Rgba& bottom) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A turn of -0.05 radians, just under 3 degrees, lifts the right end of the words. It pivots
    // on (cx, cy) because of the translate before it.
    cairo_rotate(cr, -0.05);
    // The drop shadow: the same words 4 px right and 5 px down, drawn first so that the letters
    // cover most of it.
    centredTextPath(c, s, 4, 5, size, maxW);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, size * 0.2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    centredTextPath(c, s, 0, 0, size, maxW);
    c.setColor(kInk);
    // The strokes follow the requested size, not the smaller one centredTextPath may settle on, so
    // a headline shrunk to fit keeps its full outline weight.
    cairo_set_line_width(cr, size * 0.2);
    cairo_stroke_preserve(cr);
    c.setColor(kWhite);
    // Order matters from ink to white to fill, as each layer hides the inner part of the one
    // before. At size 76 the ink stroke reaches 7.6 px outside the letters and the white one 3.04
    // px, which leaves a white rim with a dark band around it.
    cairo_set_line_width(cr, size * 0.08);
    cairo_stroke_preserve(cr);
    // The origin is now the middle of the words, so the gradient runs evenly from above to below
    // it: -30.4 to 30.4 at size 76.
    c.setVerticalGradient(-size * 0.4, top, size * 0.4, bottom);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The glow drawn over a banner while it blows up and fades: the same words as soft light.
void headlineGlow(Canvas& c, const std::string& s, double cx, double cy, double size, double maxW,
                  const Rgba& colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The same turn and pivot as in headline, so the glow lies exactly over the banner's words.
    cairo_rotate(cr, -0.05);
    // Goes from the widest stroke to the narrowest; at size 66 they are 31.68, 21.12 and 10.56 px
    // wide. Where all three overlap, close to the letters, the opacity builds from 0.18 through
    // 0.33 to about 0.45, which gives a soft falloff without a blur.
    for (int i = 3; i >= 1; --i) {
        // Rebuilt on each pass, because the stroke below clears the path.
        centredTextPath(c, s, 0, 0, size, maxW);
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.18);
        cairo_set_line_width(cr, size * 0.16 * i);
        cairo_stroke(cr);
    }
    centredTextPath(c, s, 0, 0, size, maxW);
    cairo_set_source_rgba(cr, 1, 1, 0.95, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
}

Canvas winText() {
    Canvas c(440, 130);
    // The rays reach 230 px from a centre only 65 px from the top and bottom, so the picture's
    // edges cut them off there. They come first, to lie behind the words.
    rays(c, 220, 65, 230, 18, Rgba{1, 0.95, 0.4, 0.5});
    headline(c, "YOU WIN!", 220, 62, 76, 390, Rgba::hex(0xfff8a0), Rgba::hex(0xff9a00));
    drawStar(c, 30, 30, 36, true);
    drawStar(c, 410, 100, 36, true);
    drawStar(c, 398, 26, 22, true);
    return c;
}

Canvas rageBanner() {
    Canvas c(460, 130);
    cairo_t* cr = c.cr();
    // hazard stripes behind the words
    cairo_save(cr);
    cairo_new_path(cr);
    c.roundedRect(10, 34, 440, 62, 10);
    // Limits the stripes to the rounded box; cairo_clip also clears the path.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 460, 130);
    c.setColor(Rgba::hex(0xffd21a));
    cairo_fill(cr);
    // Stripes are 20 px wide every 40 px, so yellow and ink take equal shares. Each leans 60 px to
    // the right on its way up, so the loop starts at -60: that stripe's foot is off the picture,
    // but its top covers x 0 to 20.
    for (int x = -60; x < 480; x += 40) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 100);
        cairo_line_to(cr, x + 20, 100);
        cairo_line_to(cr, x + 80, 30);
        cairo_line_to(cr, x + 60, 30);
        cairo_close_path(cr);
        c.setColor(kInk);
        cairo_fill(cr);
    }
    // Drops the clip before the border is drawn; with it still set, the outer half of the 4 px
    // line would be cut away.
    cairo_restore(cr);
    cairo_new_path(cr);
    c.roundedRect(10, 34, 440, 62, 10);
    c.setColor(kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    headline(c, "BOSS RAGE!", 230, 64, 66, 380, Rgba::hex(0xffb0a0), Rgba::hex(0xd8101a));
    return c;
}

// Repeats rageBanner's picture size, words, position, text size and width limit. They must stay
// equal in both, or the glow slips off the letters.
Canvas rageGlow() {
    Canvas c(460, 130);
    headlineGlow(c, "BOSS RAGE!", 230, 64, 66, 380, Rgba::hex(0xff3a1a));
    return c;
}

Canvas bonusBanner() {
    Canvas c(500, 140);
    rays(c, 250, 70, 260, 20, Rgba{1, 0.6, 1.0, 0.45});
    // The ribbon goes under the headline, and the hint and both coins are placed along it at y
    // 112.
    ribbon(c, 30, 82, 440, 52, kPurple);
    headline(c, "SUPER BONUS!", 250, 56, 70, 460, Rgba::hex(0xfffbd0), Rgba::hex(0xffa81a));
    label(c, "grab every coin!", 250, 112, 22, 300, kWhite, kInk, 2.5);
    drawCoin(c, 34, 112, 34);
    drawCoin(c, 466, 112, 34);
    return c;
}

// Must keep the same picture size, words and text placement as bonusBanner, as with the rage pair.
Canvas bonusGlow() {
    Canvas c(500, 140);
    headlineGlow(c, "SUPER BONUS!", 250, 56, 70, 460, Rgba::hex(0xffe14a));
    return c;
}

// The missile's lane: a thin red line that blinks across the screen before the missile flies.
Canvas missileLine() {
    Canvas c(800, 14);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 3, 800, 8);
    // The lane grows from nearly clear at the left, alpha 0.1, to strong red at the right, alpha
    // 0.85.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 800, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.1, 0.1, 0.1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.15, 0.1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.2, 0.1, 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Light dashes, 12 px long every 24 px, run along the middle of the band, which covers y 3 to
    // 11. The last one starts at 792 and is cut at the picture's edge.
    for (int x = 0; x < 800; x += 24) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 6, 12, 2);
        cairo_set_source_rgba(cr, 1, 0.9, 0.8, 0.8);
        cairo_fill(cr);
    }
    return c;
}

Canvas missileSign() {
    Canvas c(64, 58);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 4);
    cairo_line_to(cr, 61, 54);
    cairo_line_to(cr, 3, 54);
    cairo_close_path(cr);
    c.setVerticalGradient(4, Rgba::hex(0xffe14a), 54, Rgba::hex(0xffa000));
    c.fillAndOutline(kInk, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 13);
    cairo_line_to(cr, 53, 49);
    cairo_line_to(cr, 11, 49);
    cairo_close_path(cr);
    c.setColor(kRed);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Placed at y 36, below the picture's middle, because a triangle's visual centre is low: its
    // corners average to about y 37.
    c.text("!", 32, 36, 30, kInk, kInk, 0);
    return c;
}

Canvas goalTick() {
    Canvas c(34, 30);
    drawTick(c, 17, 15, 28);
    return c;
}

Canvas finishSign() {
    Canvas c(150, 230);
    cairo_t* cr = c.cr();
    // The two posts stand at equal distances from the middle, x 75. They are drawn first so that
    // the board covers their upper part.
    for (double x : {16.0, 134.0}) {
        cairo_new_path(cr);
        c.roundedRect(x - 6, 30, 12, 196, 5);
        c.setVerticalGradient(30, Rgba::hex(0xf0f2f6), 226, Rgba::hex(0x8a92a2));
        c.fillAndOutline(kInk, 3);
        cairo_new_path(cr);
        c.circle(x, 28, 9);
        c.setColor(kGold);
        c.fillAndOutline(kInk, 2.5);
    }
    // checkered board
    const double bx = 6, by = 40, bw = 138, bh = 70;
    cairo_new_path(cr);
    c.roundedRect(bx, by, bw, bh, 8);
    c.setColor(kWhite);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    c.roundedRect(bx, by, bw, bh, 8);
    // Trims the corner squares to the board's rounded outline.
    cairo_clip(cr);
    cairo_new_path(cr);
    // Cells are 11.5 px wide and about 11.7 px high. The ink squares, those where i + j is even,
    // are gathered into one path and filled at once; the white ones are the base showing through.
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 6; ++j)
            if ((i + j) % 2 == 0)
                cairo_rectangle(cr, bx + i * bw / 12, by + j * bh / 6, bw / 12, bh / 6);
    c.setColor(kInk);
    cairo_fill(cr);
    // The clip has to go before the border, or the outer half of its stroke would be lost.
    cairo_restore(cr);
    cairo_new_path(cr);
    c.roundedRect(bx, by, bw, bh, 8);
    c.setColor(kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Shares its centre, (75, 75), with the checkered board.
    c.roundedRect(18, 58, 114, 34, 10);
    c.setColor(kRed);
    c.fillAndOutline(kInk, 3);
    label(c, "FINISH", 75, 75, 24, 104, kWhite, kInk, 2.5);
    return c;
}

Canvas bossLifeFrame() {
    Canvas c(320, 48);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(3, 6, 314, 36, 18);
    c.setVerticalGradient(6, Rgba::hex(0x5a2a7a), 42, Rgba::hex(0x2a1040));
    c.fillAndOutline(kInk, 3);
    cairo_new_path(cr);
    // Written as centre minus half size: a 246 x 26 trough around (160, 24). It ends at x 283, and
    // the BOSS label is centred to the right of that.
    c.roundedRect(160 - 123, 24 - 13, 246, 26, 13);
    c.setColor(Rgba::hex(0x1a0a20));
    c.fillAndOutline(kInk, 2);
    drawBossFace(c, 20, 24, 34);
    label(c, "BOSS", 296, 24, 12, 40, kWhite, kInk, 2);
    return c;
}

Canvas bossLifeFill() {
    // 6 px smaller than the trough in bossLifeFrame both ways, which leaves a 3 px rim when
    // centred in it.
    Canvas c(240, 20);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(1, 1, 238, 18, 9);
    c.setVerticalGradient(1, Rgba::hex(0xff7a6a), 19, Rgba::hex(0xc0101a));
    cairo_fill(cr);
    gloss(c, 1, 1, 238, 18, 9, 0.55);
    return c;
}

// The enraged boss's last attack: a wall of purple fire that sweeps over the whole screen
// from the right, so no jump or duck escapes it.
Canvas finalAttack() {
    Canvas c(900, 420);
    cairo_t* cr = c.cr();
    // The fixed seed gives the same flames each time the same build runs. All random values come
    // from this one generator, so adding or removing a draw changes every shape after it.
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> uf(0, 1);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 900, 0);
    // The wall fades in from clear at x 0 to 0.85 opacity at x 72, so the flame tips, which lie
    // between x 20 and 110, mostly melt into the background.
    cairo_pattern_add_color_stop_rgba(body, 0, 1, 0.4, 0.9, 0.0);
    cairo_pattern_add_color_stop_rgba(body, 0.08, 1, 0.45, 0.95, 0.85);
    cairo_pattern_add_color_stop_rgba(body, 0.35, 0.65, 0.15, 0.9, 0.95);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.3, 0.05, 0.5, 0.95);
    // a ragged leading edge of flame tongues
    cairo_new_path(cr);
    cairo_move_to(cr, 900, 0);
    cairo_line_to(cr, 120, 0);
    // Works down the left edge: 14 tongues of 30 px make up the full height of 420. A height
    // change needs a new count or step.
    for (int i = 0; i < 14; ++i) {
        const double y = i * 30.0;
        const double tip = 20 + 60 * std::fabs(std::sin(i * 1.3)) + uf(rng) * 30;
        const double root = tip + 70 + uf(rng) * 30;
        // Two curves per tongue, out to the tip and back to the root. For i = 0 the tip lies
        // between x 20 and 50 at y 15, and the tongue ends at its root at y 30, where the next one
        // starts.
        cairo_curve_to(cr, root, y + 4, tip + 20, y + 6, tip, y + 15);
        cairo_curve_to(cr, tip + 20, y + 24, root, y + 26, root, y + 30);
    }
    cairo_line_to(cr, 120, 420);
    cairo_line_to(cr, 900, 420);
    cairo_close_path(cr);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // hot cores
    for (int i = 0; i < 26; ++i) {
        const double x = 160 + uf(rng) * 720, y = uf(rng) * 420, r = 30 + uf(rng) * 60;
        // Each core needs its own pattern because the centre and radius are part of it. The
        // opacity falls to 0 at r, so the circle filled below shows no edge.
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.5, 0.95, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.2, 0.9, 0);
        cairo_set_source(cr, p);
        cairo_new_path(cr);
        c.circle(x, y, r);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // sparks ahead of the wall
    for (int i = 0; i < 40; ++i) {
        cairo_new_path(cr);
        c.star(20 + uf(rng) * 200, uf(rng) * 420, 4 + uf(rng) * 6, 2, 4);
        cairo_set_source_rgba(cr, 1, 0.8, 1, 0.9);
        cairo_fill(cr);
    }
    // Comes last so that no core or spark covers the face.
    drawBossFace(c, 560, 210, 190);
    return c;
}

Canvas pauseButton(bool goOn) {
    Canvas c(300, 84);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // A soft shadow, set a few pixels right of and below the button drawn over it.
    c.roundedRect(6, 10, 292, 72, 26);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    glossyBox(c, 3, 4, 290, 72, 26, goOn ? kGreen : kRed, 4);
    glossyDisc(c, 44, 40, 24, kWhite, 3);
    cairo_new_path(cr);
    // The triangle's corners average to x 43.7 and y 40, so it looks centred on the disc at (44,
    // 40). Both branches leave a path and a colour for the shared fillAndOutline below.
    if (goOn) {
        cairo_move_to(cr, 37, 27);
        cairo_line_to(cr, 57, 40);
        cairo_line_to(cr, 37, 53);
        cairo_close_path(cr);
        c.setColor(kGreen.darker(0.2));
    } else {
        // a little house: back to the menu
        cairo_move_to(cr, 44, 24);
        cairo_line_to(cr, 60, 38);
        cairo_line_to(cr, 55, 38);
        cairo_line_to(cr, 55, 54);
        cairo_line_to(cr, 33, 54);
        cairo_line_to(cr, 33, 38);
        cairo_line_to(cr, 28, 38);
        cairo_close_path(cr);
        c.setColor(kRed.darker(0.1));
    }
    c.fillAndOutline(kInk, 2);
    // Centred at 172 with at most 200 px, the caption stays within x 72 to 272, clear of the icon
    // disc on the left.
    label(c, goOn ? "RESUME" : "QUIT RUN", 172, 40, 34, 200, kWhite, kInk, 3.5);
    return c;
}

void save(AssetSink& sink, const char* path, const Canvas& c) {
    sink.savePng(path, c.surface());
}

} // namespace

// Each banner is followed by its glow, saved under the same name with a 2 added.
void drawRunBanners(AssetSink& sink) {
    save(sink, "game/txtWin.png", winText());
    save(sink, "game/kuangnu.png", rageBanner());
    save(sink, "game/kuangnu2.png", rageGlow());
    save(sink, "game/chaojijiangli.png", bonusBanner());
    save(sink, "game/chaojijiangli2.png", bonusGlow());
    save(sink, "game/paoLine.png", missileLine());
    save(sink, "game/paoWarning.png", missileSign());
    save(sink, "game/rwGet.png", goalTick());
    save(sink, "game/end.png", finishSign());
    save(sink, "game/bossLifeBg.png", bossLifeFrame());
    save(sink, "game/bossLife.png", bossLifeFill());
    save(sink, "game/bossfuck.png", finalAttack());
    save(sink, "game/pauseBut_goon.png", pauseButton(true));
    save(sink, "game/pauseBut_back.png", pauseButton(false));
}

} // namespace ui
