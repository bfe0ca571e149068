// The snow theme: a winter sky with far peaks (JPEG), snowy mountains, a pine forest and snowy
// pines with a snowman in front.
#include "run/BackdropPaint.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>

using runpaint::hash01;
using runpaint::kInk;

namespace {

// Shared by all four layers and handed to backdrop::wrapped, whose dx offsets must be added to
// every x drawn inside it.
constexpr int kWidth = 1024;

// Builds the tree from the bottom up, so each narrower tier overlaps the one below. With height
// 100 the tiers are 55, 41.25 and 27.5 wide, their lower edges stand 15, 40 and 65 above groundY
// and their tips 57, 82 and 107, so the tree ends up 7% taller than height. An outline of 0 gives
// plain fills.
void pine(Canvas& c, double x, double groundY, double height, const Rgba& green, double outline) {
    cairo_t* cr = c.cr();
    const double w = height * 0.55;
    // The trunk runs 4 units below groundY to sink into the snow, and its top at 20% of the height
    // hides behind the lowest tier, which starts at 15%.
    c.roundedRect(x - w * 0.08, groundY - height * 0.2, w * 0.16, height * 0.2 + 4, 2);
    c.setColor(Rgba::hex(0x6b4426));
    if (outline > 0)
        c.fillAndOutline(kInk, outline);
    else
        cairo_fill(cr);
    for (int tier = 0; tier < 3; ++tier) {
        const double tw = w * (1.0 - tier * 0.25) / 2;
        const double base = groundY - height * (0.15 + tier * 0.25);
        const double top = base - height * 0.42;
        cairo_new_path(cr);
        cairo_move_to(cr, x - tw, base);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + tw, base);
        cairo_curve_to(cr, x + tw * 0.4, base + 5, x - tw * 0.4, base + 5, x - tw, base);
        cairo_close_path(cr);
        c.setVerticalGradient(top, green.lighter(0.15), base, green.darker(0.15));
        if (outline > 0)
            c.fillAndOutline(kInk, outline);
        else
            cairo_fill(cr);
        // Snow along the tier's lower edge and on its tip.
        cairo_new_path(cr);
        cairo_move_to(cr, x - tw, base);
        cairo_curve_to(cr, x - tw * 0.6, base - 8, x - tw * 0.2, base - 2, x, base - 7);
        cairo_curve_to(cr, x + tw * 0.3, base - 2, x + tw * 0.6, base - 9, x + tw, base);
        // This is the same lower curve the tier has, so the snow sits flush with its edge; change
        // both together.
        cairo_curve_to(cr, x + tw * 0.4, base + 5, x - tw * 0.4, base + 5, x - tw, base);
        cairo_close_path(cr);
        c.setColor(Rgba::hex(0xf7fbff));
        if (outline > 0)
            c.fillAndOutline(kInk, outline * 0.7);
        else
            cairo_fill(cr);
    }
}

// Paints from back to front: sky, sun, clouds, far peaks, then flakes over everything. JPEG has no
// transparency, so the sky has to cover the whole canvas.
void winterSky(AssetSink& sink) {
    Canvas c(kWidth, 480);
    cairo_t* cr = c.cr();
    backdrop::sky(c, {{0, 0x5a8fd8}, {0.5, 0xa9c9f2}, {0.8, 0xe3eeff}, {1, 0xf4f0ff}});
    runpaint::glow(c, 700, 120, 100, Rgba::hex(0xffffff, 0.7));
    c.circle(700, 120, 36);
    c.setColor(Rgba::hex(0xfffbe8));
    cairo_fill(cr);
    const double clouds[][3] = {{160, 130, 150}, {470, 90, 120}, {900, 170, 140}};
    for (const auto& cl : clouds)
        backdrop::wrapped(kWidth, [&](double dx) {
            backdrop::cloud(c, cl[0] + dx, cl[1], cl[2], Rgba::hex(0xffffff, 0.85), 0.18);
        });
    backdrop::mountainRange(c, 9, 420, 60, 170, 31, Rgba::hex(0xdfe8fb), Rgba::hex(0xc5d3f2), 0, kInk);
    // Falling snow.
    for (int i = 0; i < 140; ++i) {
        // Different seeds for x, y and radius keep the three unrelated, and the flakes fall in the
        // same places on every run. Radii lie between 1.2 and 3.4.
        const double x = hash01(77, static_cast<unsigned>(i)) * kWidth;
        const double y = hash01(78, static_cast<unsigned>(i)) * 470;
        const double r = 1.2 + 2.2 * hash01(79, static_cast<unsigned>(i));
        c.circle(x, y, r);
        c.setColor(Rgba::hex(0xffffff, 0.85));
        cairo_fill(cr);
    }
    sink.saveJpeg("bg/bg_3_1.jpg", c.surface());
}

void snowyMountains(AssetSink& sink) {
    Canvas c(kWidth, 340);
    cairo_t* cr = c.cr();
    const double h = c.height();
    backdrop::mountainRange(c, 6, h, 120, 320, 12, Rgba::hex(0x8fa9d9), Rgba::hex(0x6a84c0), 2.0,
                            Rgba::hex(0x42588f), [&](const auto& summits) {
                                // Snow caps: everything above a wavy snow line under each summit, clipped to
                                // the slopes.
                                for (const auto& s : summits) {
                                    // The cap takes 32% of the summit's height above the canvas
                                    // bottom: a summit at y 40 on this 340 high canvas gets a cap
                                    // 96 deep, with its snow line at 136. Higher peaks thus carry
                                    // deeper snow.
                                    const double x = s.first, y = s.second, cap = (h - y) * 0.32;
                                    cairo_new_path(cr);
                                    // The shape starts 10 above the summit and spans 200 to each
                                    // side, more than the peak itself needs, and leaves the
                                    // trimming to the clip.
                                    cairo_move_to(cr, x - 200, y - 10);
                                    cairo_line_to(cr, x + 200, y - 10);
                                    cairo_line_to(cr, x + 200, y + cap);
                                    // Eight steps of 50 walk the snow line back from x + 200 to x
                                    // - 200. Between steps the line alternates between 1.1 and
                                    // 0.75 of the cap depth, which makes the uneven teeth.
                                    for (int i = 0; i < 8; ++i) {
                                        const double px = x + 200 - (i + 1) * 50.0;
                                        cairo_line_to(cr, px + 25, y + cap * (i % 2 ? 0.75 : 1.1));
                                        cairo_line_to(cr, px, y + cap);
                                    }
                                    cairo_close_path(cr);
                                    c.setColor(Rgba::hex(0xf7fbff));
                                    // The path is preserved so that the same edge can be stroked
                                    // afterwards.
                                    cairo_fill_preserve(cr);
                                    c.setColor(Rgba::hex(0x9fb4e0));
                                    cairo_set_line_width(cr, 1.6);
                                    cairo_stroke(cr);
                                }
                            });
    sink.savePng("bg/bg_3_2.png", c.surface());
}

void pineForest(AssetSink& sink) {
    Canvas c(kWidth, 240);
    const double h = c.height();
    // The same 256 samples draw the hills and later set the height of each tree's foot.
    const auto hills = backdrop::periodicRidge(256, 44, 2, 3);
    backdrop::fillRidge(c, hills, h - 60, 18, Rgba::hex(0xf2f7ff), Rgba::hex(0xcfdcf5), 2.0,
                        Rgba::hex(0x5a6f9e));
    // Slots 5, 6, 12, 13, 19 and 20 stay empty, which leaves 16 pines in slots about 46.5 apart,
    // each shifted right by up to 14.
    for (int i = 0; i < 22; ++i) {
        // Trees stand in clumps with clearings between them, so the mountains show through.
        if (i % 7 == 5 || i % 7 == 6)
            continue;
        const double x = i * kWidth / 22.0 + 14 * hash01(45, static_cast<unsigned>(i));
        const double height = 60 + 60 * hash01(46, static_cast<unsigned>(i));
        // Repeats the h - 60 and 18 given to fillRidge, so the trees follow the hills, and adds 16
        // to plant them a little below the crest. An x of 512 reads sample 128; the modulo keeps
        // the index inside the table.
        const double ground = h - 60 - 18 * hills[static_cast<size_t>(x / kWidth * 256) % 256] + 16;
        backdrop::wrapped(kWidth,
                          [&](double dx) { pine(c, x + dx, ground, height, Rgba::hex(0x2f7d6b), 1.5); });
    }
    cairo_new_path(c.cr());
    cairo_rectangle(c.cr(), 0, h - 30, kWidth, 30);
    c.setColor(Rgba::hex(0xe6eefc));
    cairo_fill(c.cr());
    sink.savePng("bg/bg_3_3.png", c.surface());
}

// Pines and the snowman stand on the road's top edge (80 up), so they show above the road.
void snowFront(AssetSink& sink) {
    Canvas c(kWidth, 230);
    cairo_t* cr = c.cr();
    const double h = c.height() - 50; // everything below is drawn as if on a strip 50 units shorter
    for (int i = 0; i < 5; ++i) {
        const double x = i * kWidth / 5.0 + 60 * hash01(51, static_cast<unsigned>(i));
        // The height is hashed inside the lambda, yet every wrapped copy gets the same tree
        // because hash01 depends on its arguments alone.
        backdrop::wrapped(kWidth, [&](double dx) {
            pine(c, x + dx, h - 26, 100 + 30 * hash01(52, static_cast<unsigned>(i)), Rgba::hex(0x23966e),
                 2.2);
        });
    }
    // Snowman.
    backdrop::wrapped(kWidth, [&](double dx) {
        const double sx = 420 + dx;
        // Body and head overlap by 2 units, from h - 76 to h - 74, and the scarf drawn later from
        // h - 78 to h - 71 hides the joint.
        c.circle(sx, h - 50, 26);
        runpaint::fillBallInk(c, Rgba::hex(0xffffff), sx, h - 50, 26, 2.4);
        c.circle(sx, h - 92, 18);
        runpaint::fillBallInk(c, Rgba::hex(0xffffff), sx, h - 92, 18, 2.4);
        c.roundedRect(sx - 16, h - 112, 32, 5, 2);
        runpaint::fillInk(c, Rgba::hex(0x333842), 2);
        c.roundedRect(sx - 10, h - 134, 20, 23, 3);
        runpaint::fillInk(c, Rgba::hex(0x333842), 2);
        for (double ex : {sx - 6, sx + 6}) {
            c.circle(ex, h - 96, 2.4);
            c.setColor(kInk);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, sx, h - 91);
        cairo_line_to(cr, sx - 16, h - 88);
        cairo_line_to(cr, sx, h - 86);
        cairo_close_path(cr);
        runpaint::fillInk(c, Rgba::hex(0xff8c1a), 1.4);
        c.roundedRect(sx - 18, h - 78, 36, 7, 3);
        runpaint::fillInk(c, Rgba::hex(0xe8322e), 1.8);
    });
    // The drift comes last so that it covers the feet of the pines and the snowman.
    const auto drift = backdrop::periodicRidge(256, 53, 4, 3);
    backdrop::fillRidge(c, drift, h - 22, 9, Rgba::hex(0xffffff), Rgba::hex(0xd5e2f7), 2.4,
                        Rgba::hex(0x4a5f8f));
    sink.savePng("bg/bg_3_4.png", c.surface());
}

} // namespace

// Each layer has its own canvas and output file, so the order of these calls does not matter.
void writeSnowBackground(AssetSink& sink) {
    winterSky(sink);
    snowyMountains(sink);
    pineForest(sink);
    snowFront(sink);
}
