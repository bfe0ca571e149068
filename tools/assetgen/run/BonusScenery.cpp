// The bonus stage's scenery: a dreamy evening sky (JPEG, wider than the screen because the game
// hangs decorations on it up to x 1000), a golden road at y 80, a cloud bank that scrolls over the
// road's lower edge, and two shiny planets the sky carries.
#include "run/BackdropPaint.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>

using runpaint::hash01;
using runpaint::kInk;

namespace {

constexpr int kSkyWidth = 1200;
constexpr int kStripWidth = 1024;

void bonusSky(AssetSink& sink) {
    Canvas c(kSkyWidth, 480);
    cairo_t* cr = c.cr();
    backdrop::sky(c, {{0, 0x3b1f8a}, {0.45, 0x9b4fd0}, {0.75, 0xff7eb9}, {1, 0xffc98a}});
    // Rainbow arcs, whole inside the picture's width so the seam stays clean.
    const unsigned bands[] = {0xff5a5f, 0xffa63d, 0xffe066, 0x6fdc6f, 0x4fc3ff, 0x9b7bff};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 600, 520, 420 - i * 14, M_PI, 2 * M_PI);
        const Rgba col = Rgba::hex(bands[i], 0.55);
        c.setColor(col);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    // Twinkling stars.
    for (int i = 0; i < 90; ++i) {
        const double x = hash01(61, static_cast<unsigned>(i)) * kSkyWidth;
        const double y = hash01(62, static_cast<unsigned>(i)) * 300;
        const double r = 1.5 + 4 * hash01(63, static_cast<unsigned>(i));
        if (i % 5 == 0) {
            c.star(x, y, r * 1.8, r * 0.6, 4);
            c.setColor(Rgba::hex(0xfff6c0));
            cairo_fill(cr);
        } else {
            c.circle(x, y, r * 0.5);
            c.setColor(Rgba::hex(0xffffff, 0.8));
            cairo_fill(cr);
        }
    }
    // Soft clouds low on the horizon.
    for (int i = 0; i < 6; ++i)
        backdrop::wrapped(kSkyWidth, [&](double dx) {
            backdrop::cloud(c, 100 + i * 200 + dx, 400 + (i % 2) * 30, 180, Rgba::hex(0xffe4f2, 0.85), 0.0);
        });
    sink.saveJpeg("bg/bg_jiangli.jpg", c.surface());
}

// The road the hero lands on: its top at y 90 in the game, 14 rows below the picture's top edge.
void bonusRoad(AssetSink& sink) {
    Canvas c(kStripWidth, 48);
    cairo_t* cr = c.cr();
    const unsigned bands[] = {0xff5a5f, 0xffa63d, 0xffe066, 0x6fdc6f, 0x4fc3ff};
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 18 + i * 5.5, kStripWidth, 5.5);
        c.setColor(Rgba::hex(bands[i]));
        cairo_fill(cr);
    }
    // Golden curb with bricks.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 12, kStripWidth, 8);
    c.setVerticalGradient(12, Rgba::hex(0xfff3a0), 20, Rgba::hex(0xe0a020));
    cairo_fill(cr);
    c.setColor(Rgba::hex(0xb07010));
    cairo_set_line_width(cr, 1.5);
    for (int x = 0; x < kStripWidth; x += 32) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + 0.5, 12);
        cairo_line_to(cr, x + 0.5, 20);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, kStripWidth, 12);
    cairo_move_to(cr, 0, 45.5);
    cairo_line_to(cr, kStripWidth, 45.5);
    c.setColor(kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Sparkles on the curb.
    for (int i = 0; i < 16; ++i) {
        c.star(i * 64 + 20, 15, 4, 1.4, 4);
        c.setColor(Rgba::hex(0xffffff, 0.9));
        cairo_fill(cr);
    }
    sink.savePng("bg/bg_jiangli_road.png", c.surface());
}

// Cloud bank: centred at y 80 it reaches the screen's bottom edge; the puffs stay below the road's
// top (y 90), so the road shows above them while its lower edge sinks into the clouds.
void bonusClouds(AssetSink& sink) {
    Canvas c(kStripWidth, 160);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 10; ++i) {
            const double x =
                (i + row * 0.5) * kStripWidth / 10.0 + 30 * hash01(71 + row, static_cast<unsigned>(i));
            const double w = (row == 0 ? 120 : 150) + 40 * hash01(72 + row, static_cast<unsigned>(i));
            const Rgba colour = row == 0 ? Rgba::hex(0xffe8f4, 0.97) : Rgba::hex(0xffffff, 0.98);
            backdrop::wrapped(kStripWidth, [&](double dx) {
                backdrop::cloud(c, x + dx, row == 0 ? 140 : 172, w, colour, 0.35);
            });
        }
    }
    cairo_new_path(c.cr());
    cairo_rectangle(c.cr(), 0, 150, kStripWidth, 10);
    c.setColor(Rgba::hex(0xffffff, 0.98));
    cairo_fill(c.cr());
    sink.savePng("bg/bg_jiangli_cloud.png", c.surface());
}

void planet(AssetSink& sink, const char* name, int size, const Rgba& colour, bool ring) {
    const int w = ring ? size + size / 2 : size;
    Canvas c(w, size);
    cairo_t* cr = c.cr();
    const double cx = w / 2.0, cy = size / 2.0, r = size / 2.0 - 4;
    auto ringPath = [&](bool back) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.25);
        cairo_scale(cr, w / 2.0 - 3, r * 0.28);
        cairo_new_path(cr);
        if (back)
            cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        else
            cairo_arc(cr, 0, 0, 1, 0, M_PI);
        cairo_restore(cr);
        c.setColor(kInk);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        c.setColor(Rgba::hex(0xfff0a0));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    };
    if (ring)
        ringPath(true);
    c.circle(cx, cy, r);
    runpaint::fillBallInk(c, colour, cx, cy, r, 3);
    cairo_save(cr);
    c.circle(cx, cy, r);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        c.ellipse(cx + (i - 1) * r * 0.3, cy - r * 0.3 + i * r * 0.35, r * 0.9, r * 0.09);
        c.setColor(colour.lighter(0.35));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    runpaint::shine(c, cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.2, 0.8);
    if (ring)
        ringPath(false);
    sink.savePng(name, c.surface());
}

} // namespace

void writeBonusScenery(AssetSink& sink) {
    bonusSky(sink);
    bonusRoad(sink);
    bonusClouds(sink);
    planet(sink, "bg/bg_jiangli_ball_1.png", 120, Rgba::hex(0xff8a5c), true);
    planet(sink, "bg/bg_jiangli_ball_2.png", 80, Rgba::hex(0x4fc3ff), false);
}
