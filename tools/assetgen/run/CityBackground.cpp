// The city's four parallax layers: sky with a far skyline (JPEG), distant towers, colourful near
// buildings, and street trees and lamps in front. Each layer tiles horizontally.
#include "run/BackdropPaint.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>

using runpaint::hash01;
using runpaint::kInk;

namespace {

// Tile width shared by the four layers. streetFront divides it into eight slots of 128 (8 * 128 =
// 1024), so changing this value means changing that spacing too.
constexpr int kWidth = 1024;

struct Tower {
    double x, width, height;
    // A raw number from 0 to 999. Painters reduce it modulo their own palette size and also pass
    // it to windows() as the seed, so one building's copies get the same lit panes.
    int colour;
    // 0 to 3, and each layer reads it its own way: the skyline draws a mast for 1, the far towers
    // a mast for 1 and a gable for 2, the near buildings a water tower for 0 and a billboard for
    // 3. Other values leave a plain roof.
    int roof;
};

// Builds a row from left to right, the same one for the same seed on every run. The row ends when
// x passes kWidth or count runs out, whichever comes first.
std::vector<Tower> towers(unsigned seed, int count, double minW, double maxW, double minH, double maxH) {
    std::vector<Tower> out;
    double x = 0;
    for (int i = 0; i < count && x < kWidth; ++i) {
        Tower t;
        // The indices i * 3, i * 3 + 1 and i * 3 + 2 give width, height and colour separate hash
        // inputs, so a wide tower is not automatically a tall one.
        t.width = minW + (maxW - minW) * hash01(seed, static_cast<unsigned>(i * 3));
        t.height = minH + (maxH - minH) * hash01(seed, static_cast<unsigned>(i * 3 + 1));
        t.colour = static_cast<int>(hash01(seed, static_cast<unsigned>(i * 3 + 2)) * 1000);
        t.roof = static_cast<int>(hash01(seed + 1, static_cast<unsigned>(i)) * 4);
        t.x = x;
        // The step is 75 to 95 percent of the tower's width, so neighbours overlap and no sky
        // shows between them. It also means the last tower reaches past the row's end, which is
        // why the painters draw through backdrop::wrapped.
        x += t.width * (0.75 + 0.2 * hash01(seed + 2, static_cast<unsigned>(i)));
        out.push_back(t);
    }
    // Stretch the row so it ends exactly one width later and tiles.
    const double scale = kWidth / x;
    // Position and width take the same factor, which keeps the overlaps in proportion; heights
    // stay as drawn. If x ended at 1100, the factor is 1024 / 1100 = 0.93 and a tower 100 wide
    // becomes 93 wide.
    for (Tower& t : out) {
        t.x *= scale;
        t.width *= scale;
    }
    return out;
}

// Fills a wall with a centred grid of panes, each 0.6 cell wide and 0.75 cell high. An outline of
// 0 means plain panes without ink.
void windows(Canvas& c, double x, double top, double w, double bottom, double cell, const Rgba& lit,
             const Rgba& dark, unsigned seed, double outline) {
    cairo_t* cr = c.cr();
    // At least one column is kept even on a very narrow wall. With w = 80 and cell = 12 this gives
    // (80 - 7.2) / 12 = 6.07, so 6 columns.
    const int cols = std::max(1, static_cast<int>((w - cell * 0.6) / cell));
    // A pane leaves 0.4 cell of its column empty, and the extra 0.2 cell shares that gap between
    // both sides. In the example the panes run from 6.4 to 73.6, leaving 6.4 free at each end.
    const double startX = x + (w - cols * cell) / 2 + cell * 0.2;
    int n = 0;
    // The limit keeps the last row's lower edge at least a quarter cell above bottom. A wall too
    // short for one row gets no windows.
    for (double y = top + cell * 0.5; y < bottom - cell; y += cell * 1.25) {
        // n keeps counting across rows, so each pane has its own hash index and the rows do not
        // repeat one pattern.
        for (int i = 0; i < cols; ++i, ++n) {
            const bool on = hash01(seed, static_cast<unsigned>(n)) < 0.35;
            cairo_new_path(cr);
            cairo_rectangle(cr, startX + i * cell, y, cell * 0.6, cell * 0.75);
            c.setColor(on ? lit : dark);
            if (outline > 0)
                c.fillAndOutline(kInk, outline);
            else
                cairo_fill(cr);
        }
    }
}

void skyLayer(AssetSink& sink) {
    Canvas c(kWidth, 480);
    cairo_t* cr = c.cr();
    backdrop::sky(c, {{0, 0x3d9be9}, {0.55, 0x9fd6fb}, {0.85, 0xdff3ff}, {1, 0xfff0d2}});
    // The sun and its glow span x 680 to 920, well inside the tile, so they need no wrapping. The
    // same holds for the birds below.
    runpaint::glow(c, 800, 110, 120, Rgba::hex(0xfff7c2, 0.8));
    c.circle(800, 110, 42);
    c.setColor(Rgba::hex(0xfff6b8));
    cairo_fill(cr);
    const double clouds[][3] = {
        {120, 120, 170}, {430, 80, 130}, {640, 170, 110}, {930, 60, 150}, {300, 210, 90}};
    // The clouds may cross the tile's edge, so each is drawn at the offsets that wrapped passes in
    // as dx. Whatever crosses one side then appears on the other.
    for (const auto& cl : clouds)
        backdrop::wrapped(kWidth, [&](double dx) {
            backdrop::cloud(c, cl[0] + dx, cl[1], cl[2], Rgba::hex(0xffffff, 0.92), 0.25);
        });
    const double birds[][3] = {{560, 150, 16}, {585, 138, 12}, {610, 156, 10}, {260, 90, 14}};
    for (const auto& b : birds)
        backdrop::bird(c, b[0], b[1], b[2], Rgba::hex(0x3b4f7a, 0.8));
    // A pale far skyline on the horizon.
    for (const Tower& t : towers(41, 40, 30, 70, 60, 170))
        backdrop::wrapped(kWidth, [&](double dx) {
            cairo_new_path(cr);
            // The extra 90 units carry the block from the horizon line down to the bottom of the
            // canvas, leaving no gap under it.
            cairo_rectangle(cr, t.x + dx, 480 - 90 - t.height, t.width, t.height + 90);
            c.setColor(Rgba::hex(0xb4cfee));
            cairo_fill(cr);
            if (t.roof == 1) {
                cairo_new_path(cr);
                // The mast is 3 wide, hence the 1.5 to centre it. It takes the skyline colour
                // still set on the context from the block's fill.
                cairo_rectangle(cr, t.x + dx + t.width / 2 - 1.5, 480 - 90 - t.height - 26, 3, 26);
                cairo_fill(cr);
            }
        });
    // JPEG has no transparency, which suits this layer because the sky covers it. The other three
    // layers are PNGs, so the layers behind show above their roofs and trees.
    sink.saveJpeg("bg/bg_1_1.jpg", c.surface());
}

void farTowers(AssetSink& sink) {
    Canvas c(kWidth, 360);
    cairo_t* cr = c.cr();
    const double h = c.height();
    const unsigned palette[] = {0x6f86c6, 0x7d8fd0, 0x6a7fb8, 0x8a8fd6};
    for (const Tower& t : towers(7, 30, 60, 110, 150, 320))
        backdrop::wrapped(kWidth, [&](double dx) {
            // The tallest tower, just under 320, leaves its top near y = 40. The mast's lamp
            // reaches 39 above that, so it still fits on the canvas; raising the maximum height
            // would cut it off.
            const double x = t.x + dx, top = h - t.height;
            const Rgba base = Rgba::hex(palette[t.colour % 4]);
            cairo_new_path(cr);
            if (t.roof == 2) {
                // A gabled tower: the eaves sit 20 below top and the peak 10 above it.
                cairo_move_to(cr, x, h);
                cairo_line_to(cr, x, top + 20);
                cairo_line_to(cr, x + t.width / 2, top - 10);
                cairo_line_to(cr, x + t.width, top + 20);
                cairo_line_to(cr, x + t.width, h);
                cairo_close_path(cr);
            } else {
                cairo_rectangle(cr, x, top, t.width, t.height);
            }
            c.setVerticalGradient(top, base.lighter(0.1), h, base.darker(0.1));
            c.fillAndOutline(base.darker(0.35), 1.5);
            if (t.roof == 1) {
                cairo_new_path(cr);
                cairo_move_to(cr, x + t.width / 2, top);
                cairo_line_to(cr, x + t.width / 2, top - 34);
                c.setColor(base.darker(0.35));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                c.circle(x + t.width / 2, top - 36, 3);
                c.setColor(Rgba::hex(0xff5a5a));
                cairo_fill(cr);
            }
            // The first pane row starts at top + 14 + 6 = top + 20, level with the eaves of a
            // gabled tower, so no pane sticks out past the slope.
            windows(c, x, top + 14, t.width, h, 12, Rgba::hex(0xfff2a8, 0.9), base.lighter(0.25), t.colour,
                    0);
        });
    sink.savePng("bg/bg_1_2.png", c.surface());
}

void nearBuildings(AssetSink& sink) {
    Canvas c(kWidth, 280);
    cairo_t* cr = c.cr();
    const double h = c.height();
    const unsigned palette[] = {0xffb27f, 0x7fd3c4, 0xf59ab3, 0xffd98a, 0x9cc4ff, 0xc4a3ef};
    for (const Tower& t : towers(19, 20, 90, 150, 120, 250))
        backdrop::wrapped(kWidth, [&](double dx) {
            const double x = t.x + dx, top = h - t.height;
            const Rgba base = Rgba::hex(palette[t.colour % 6]);
            // The extra 6 units push the rounded lower corners below the canvas edge, so the wall
            // meets the bottom square.
            c.roundedRect(x, top, t.width, t.height + 6, 4);
            c.setVerticalGradient(top, base.lighter(0.2), h, base.darker(0.15));
            c.fillAndOutline(kInk, 2.5);
            // Roof trim and roof furniture.
            c.roundedRect(x - 4, top - 4, t.width + 8, 10, 3);
            runpaint::fillInk(c, base.darker(0.3), 2);
            if (t.roof == 0) {
                // Water tower.
                const double tx = x + t.width * 0.65;
                // The legs end at top - 16 while the tank reaches down to top - 14, so the tank,
                // drawn afterwards, covers their upper ends.
                runpaint::limb(c, tx - 8, top - 4, tx - 8, top - 16, 2, Rgba::hex(0x7a5a3a), 1.2);
                runpaint::limb(c, tx + 8, top - 4, tx + 8, top - 16, 2, Rgba::hex(0x7a5a3a), 1.2);
                c.roundedRect(tx - 12, top - 36, 24, 22, 4);
                runpaint::fillInk(c, Rgba::hex(0xb5753c), 2);
                cairo_new_path(cr);
                cairo_move_to(cr, tx - 14, top - 36);
                cairo_line_to(cr, tx, top - 48);
                cairo_line_to(cr, tx + 14, top - 36);
                cairo_close_path(cr);
                runpaint::fillInk(c, Rgba::hex(0x8a5426), 2);
            } else if (t.roof == 3) {
                // Billboard.
                c.roundedRect(x + 10, top - 40, t.width - 20, 30, 4);
                runpaint::fillInk(c, Rgba::hex(0xffffff), 2);
                c.star(x + t.width / 2, top - 25, 11, 5, 5);
                runpaint::fillInk(c, Rgba::hex(0xffc61a), 1.5);
            }
            // The rows stop above the awning at h - 104. The first row needs top + 25 to be above
            // h - 122, so buildings 147 high or lower show no windows at all.
            windows(c, x, top + 16, t.width, h - 104, 18, Rgba::hex(0xfff4b0), Rgba::hex(0x3b5680), t.colour,
                    1.5);
            // Shop front at street level with an awning.
            c.roundedRect(x + 8, h - 104, t.width - 16, 10, 3);
            cairo_save(cr);
            // The preserved path is filled white at once, and the clip then trims the stripes to
            // the awning's rounded ends. The stripe loop relies on this, as it runs up to 8 units
            // past the awning.
            cairo_clip_preserve(cr);
            c.setColor(Rgba::hex(0xffffff));
            cairo_fill(cr);
            c.setColor(base.darker(0.25));
            for (double sx = x + 8; sx < x + t.width; sx += 16) {
                cairo_new_path(cr);
                cairo_rectangle(cr, sx, h - 104, 8, 10);
                cairo_fill(cr);
            }
            // Dropping the clip lets the outline show at its full width. The stripes replaced the
            // path, so the awning's shape is laid out again before the stroke.
            cairo_restore(cr);
            c.roundedRect(x + 8, h - 104, t.width - 16, 10, 3);
            c.setColor(kInk);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
        });
    sink.savePng("bg/bg_1_3.png", c.surface());
}

// Street furniture stands on the road's top edge (80 units up), so it shows above the road tiles.
void streetFront(AssetSink& sink) {
    Canvas c(kWidth, 210);
    const double h = c.height(), ground = h - 80;
    const auto hedge = backdrop::periodicRidge(256, 5, 9, 3);
    backdrop::fillRidge(c, hedge, ground + 4, 10, Rgba::hex(0x6fcf4a), Rgba::hex(0x2f8a36), 2.5, kInk);
    // Eight slots in the order tree, lamp, tree, bench, twice over. The shift of up to 40 breaks
    // the even spacing but keeps neighbours at least 88 apart.
    for (int i = 0; i < 8; ++i) {
        const double x = i * 128 + 40 * hash01(3, static_cast<unsigned>(i));
        const int kind = i % 4;
        // The tree in slot 0 stands at x 0 to 40 and its crown reaches at least 42 to the left, so
        // it always crosses the tile's edge and needs its wrapped copy. Sizes inside depend on i
        // alone, so the copies match.
        backdrop::wrapped(kWidth, [&](double dx) {
            const double px = x + dx;
            if (kind == 0 || kind == 2) {
                // Round tree.
                const double r = 34 + 10 * hash01(4, static_cast<unsigned>(i));
                c.roundedRect(px - 6, ground - 44, 12, 50, 4);
                runpaint::fillInk(c, Rgba::hex(0x8a5a34), 2.2);
                // The crown's centre rises with r, so its lower lobes always overlap the trunk's
                // top. At the largest r of 44 the crown ends about 13 units below the canvas top.
                const double cy = ground - 44 - r * 0.6;
                for (const auto& b : {std::pair{-0.55, 0.25}, std::pair{0.55, 0.25}, std::pair{0.0, -0.35}}) {
                    c.circle(px + b.first * r, cy + b.second * r, r * 0.7);
                }
                c.setVerticalGradient(cy - r, Rgba::hex(0x8be05a), cy + r, Rgba::hex(0x3a9a3e));
                runpaint::fillOverOutline(c, kInk, 2.5);
                runpaint::shine(c, px - r * 0.3, cy - r * 0.45, r * 0.35, r * 0.2, 0.4);
            } else if (kind == 1) {
                // Street lamp.
                runpaint::limb(c, px, ground + 6, px, ground - 120, 5, Rgba::hex(0x3d4a5c), 1.8);
                runpaint::limb(c, px, ground - 120, px + 18, ground - 120, 4, Rgba::hex(0x3d4a5c), 1.8);
                // The glow comes before the lamp head so that the head stays crisp on top of it.
                runpaint::glow(c, px + 20, ground - 110, 22, Rgba::hex(0xfff3a0, 0.6));
                c.roundedRect(px + 12, ground - 122, 16, 10, 4);
                runpaint::fillInk(c, Rgba::hex(0xfff3a0), 2);
            } else {
                // Bench and a flower tub.
                c.roundedRect(px - 30, ground - 22, 60, 8, 3);
                runpaint::fillInk(c, Rgba::hex(0xd9783b), 2);
                c.roundedRect(px - 30, ground - 36, 60, 8, 3);
                runpaint::fillInk(c, Rgba::hex(0xd9783b), 2);
                runpaint::limb(c, px - 24, ground - 14, px - 24, ground, 3, Rgba::hex(0x3d4a5c), 1.5);
                runpaint::limb(c, px + 24, ground - 14, px + 24, ground, 3, Rgba::hex(0x3d4a5c), 1.5);
                c.roundedRect(px + 38, ground - 16, 30, 16, 3);
                runpaint::fillInk(c, Rgba::hex(0xb5753c), 1.8);
                for (int f = 0; f < 3; ++f) {
                    c.circle(px + 45 + f * 8, ground - 20 - (f % 2) * 6, 5);
                    runpaint::fillInk(c, Rgba::hex(f == 1 ? 0xffd23f : 0xff5c9e), 1.5);
                }
            }
        });
    }
    sink.savePng("bg/bg_1_4.png", c.surface());
}

} // namespace

// Each call paints its own canvas and saves its own picture, so the order of the four does not
// matter.
void writeCityBackground(AssetSink& sink) {
    skyLayer(sink);
    farTowers(sink);
    nearBuildings(sink);
    streetFront(sink);
}
