// The beach: sky over the sea with an island (JPEG), then palms, huts and dunes; a third strip of
// rocks and grass is kept in the preload list and drawn as well.
#include "run/BackdropPaint.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>

using runpaint::hash01;
using runpaint::kInk;

namespace {

// All three strips share this width, and `wrapped` gets the same value, so a shape that leaves one
// edge comes back at the other.
constexpr int kWidth = 1024;

// Draws one palm from the foot up: trunk rings, then fronds, then coconuts over the point where
// the fronds meet. `lean` is how far the crown sits to the side of the foot, negative to the left.
void palm(Canvas& c, double x, double groundY, double height, double lean, bool outlined) {
    cairo_t* cr = c.cr();
    const Rgba trunk = Rgba::hex(0xb07a45), leaf = Rgba::hex(0x3fbf5a);
    const double topX = x + lean, topY = groundY - height;
    // Curved trunk made of rings.
    const int rings = 9;
    for (int i = 0; i < rings; ++i) {
        const double t0 = static_cast<double>(i) / rings;
        // Squaring t0 keeps the foot nearly upright and bends the trunk more towards the top. With
        // a lean of 30, the second ring starts only 0.37 to the side, though it is already a ninth
        // of the way up.
        const double bx = x + lean * t0 * t0, by = groundY - height * t0;
        const double w = 13 - 5 * t0;
        cairo_new_path(cr);
        cairo_move_to(cr, bx - w / 2, by);
        cairo_line_to(cr, bx + w / 2, by);
        const double t1 = t0 + 1.0 / rings;
        // The extra 1 pushes the ring's upper edge into the next ring, which is drawn later and
        // hides it, so no gap shows.
        const double nx = x + lean * t1 * t1, ny = groundY - height * t1 - 1;
        // A ring is wider at its top than at its foot, 15.4 against 13 for the lowest, so the
        // trunk gets a stepped edge.
        cairo_line_to(cr, nx + (w - 0.6) / 2 + 1.5, ny);
        cairo_line_to(cr, nx - (w - 0.6) / 2 - 1.5, ny);
        cairo_close_path(cr);
        c.setColor(i % 2 ? trunk : trunk.lighter(0.15));
        if (outlined)
            c.fillAndOutline(kInk, 1.8);
        else
            cairo_fill(cr);
    }
    // Fronds.
    const double angles[] = {-165, -130, -95, -60, -20, 15};
    for (double a : angles) {
        const double rad = a * M_PI / 180;
        const double len = 62 + 10 * std::cos(rad * 2);
        // Angles are in degrees with y downwards, so negative ones point up. The height is
        // squashed and then dropped by 22 to make the tips droop: the frond at -95 ends about 7
        // above the crown, the one at 15 about 32 below it.
        const double ex = topX + std::cos(rad) * len, ey = topY + std::sin(rad) * len * 0.55 + 22;
        const double mx = topX + std::cos(rad) * len * 0.5, my = topY + std::sin(rad) * len * 0.5 - 8;
        cairo_new_path(cr);
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx, my - 10, ex, ey - 8, ex, ey);
        // The second curve returns under the first and ends 4 below the start, which gives the
        // frond its thickness.
        cairo_curve_to(cr, ex - std::cos(rad) * 10, ey - 2, mx, my + 8, topX, topY + 4);
        cairo_close_path(cr);
        // The gradient is tied to the crown and not to the single frond, so all fronds shade alike
        // at the same height.
        c.setVerticalGradient(topY - 20, leaf.lighter(0.25), topY + 40, leaf.darker(0.2));
        if (outlined)
            c.fillAndOutline(kInk, 2);
        else
            cairo_fill(cr);
    }
    for (double dx : {-5.0, 4.0}) {
        c.circle(topX + dx, topY + 6, 5);
        c.setColor(Rgba::hex(0x7a4a22));
        if (outlined)
            c.fillAndOutline(kInk, 1.5);
        else
            cairo_fill(cr);
    }
}

void skyAndSea(AssetSink& sink) {
    Canvas c(kWidth, 480);
    cairo_t* cr = c.cr();
    const double horizon = 300;
    backdrop::sky(c, {{0, 0x2aa4ea}, {0.45, 0x8fd9ff}, {0.62, 0xfff0c8}, {1, 0xffe3a8}});
    // The sun and its glow span x 120 to 400, clear of both edges, so they are drawn once without
    // `wrapped`.
    runpaint::glow(c, 260, 230, 140, Rgba::hex(0xfff2b0, 0.85));
    c.circle(260, 230, 50);
    c.setColor(Rgba::hex(0xfff1a6));
    cairo_fill(cr);
    // Position and width of each cloud. The one at 980 runs just past the right edge, and its
    // wrapped copy fills in the left one.
    const double clouds[][3] = {{90, 90, 150}, {520, 60, 170}, {760, 140, 120}, {980, 100, 110}};
    for (const auto& cl : clouds)
        backdrop::wrapped(kWidth, [&](double dx) {
            backdrop::cloud(c, cl[0] + dx, cl[1], cl[2], Rgba::hex(0xffffff, 0.95), 0.22);
        });
    // Gulls over the sea.
    const double gulls[][3] = {{610, 190, 22}, {650, 170, 16}, {880, 220, 18}, {150, 200, 14}};
    for (const auto& g : gulls)
        backdrop::bird(c, g[0], g[1], g[2], Rgba::hex(0xffffff, 0.95));
    // Far island with palm silhouettes.
    backdrop::wrapped(kWidth, [&](double dx) {
        c.ellipse(700 + dx, horizon + 6, 150, 34);
        c.setColor(Rgba::hex(0x6cb58a));
        cairo_fill(cr);
        c.ellipse(700 + dx, horizon + 2, 120, 16);
        c.setColor(Rgba::hex(0xf2dca0));
        cairo_fill(cr);
    });
    // Sea.
    cairo_new_path(cr);
    // The sea is painted over the lower part of the island, so the green shows 28 above the
    // horizon and the sand 14.
    cairo_rectangle(cr, 0, horizon, kWidth, 480 - horizon);
    c.setVerticalGradient(horizon, Rgba::hex(0x3fd0e6), 480, Rgba::hex(0x0a73b0));
    cairo_fill(cr);
    // Sun glitter and wave lines (whole periods so the sea tiles).
    cairo_set_line_width(cr, 2.5);
    for (int row = 0; row < 9; ++row) {
        // The rows spread out towards the viewer: the first gap is 21.2 and the second 23.6.
        // Strokes also get longer and fainter from row to row.
        const double y = horizon + 12 + row * 20 + row * row * 1.2;
        for (int i = 0; i < 14; ++i) {
            // Each stroke shifts by up to 50 inside its own cell of about 73. Since i stays below
            // 31, row * 31 + i is a different hash index for each stroke.
            const double x = i * kWidth / 14.0 + hash01(13, static_cast<unsigned>(row * 31 + i)) * 50;
            const double len = 14 + row * 3;
            backdrop::wrapped(kWidth, [&](double dx) {
                cairo_new_path(cr);
                cairo_move_to(cr, x + dx, y);
                cairo_curve_to(cr, x + dx + len * 0.3, y - 4, x + dx + len * 0.7, y - 4, x + dx + len, y);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.55 - row * 0.03);
                cairo_stroke(cr);
            });
        }
    }
    // A sailing boat.
    backdrop::wrapped(kWidth, [&](double dx) {
        // The boat comes after the waves, because the second row at about 333 would otherwise run
        // across its hull, which spans 326 to 336.
        const double bx = 420 + dx, by = horizon + 26;
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 26, by);
        cairo_line_to(cr, bx + 26, by);
        cairo_line_to(cr, bx + 18, by + 10);
        cairo_line_to(cr, bx - 18, by + 10);
        cairo_close_path(cr);
        runpaint::fillInk(c, Rgba::hex(0xe8554e), 1.8);
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by - 2);
        cairo_line_to(cr, bx, by - 48);
        cairo_line_to(cr, bx + 24, by - 6);
        cairo_close_path(cr);
        runpaint::fillInk(c, Rgba::hex(0xffffff), 1.8);
    });
    // JPEG has no transparency, which suits this strip because the sky fills the whole canvas. The
    // other two leave areas unpainted and are saved as PNG.
    sink.saveJpeg("bg/bg_2_1.jpg", c.surface());
}

void palmsAndDunes(AssetSink& sink) {
    Canvas c(kWidth, 330);
    cairo_t* cr = c.cr();
    const double h = c.height();
    // Palms behind the dunes.
    // Things stand on a ground line at the road's top edge (80 up), so they show above the road.
    const double ground = h - 84;
    // Foot position, height and lean of each palm. The dunes are painted later and cover a foot
    // wherever their crest is higher.
    const double palms[][3] = {
        {60, 170, 30}, {300, 190, 40}, {380, 150, -30}, {640, 180, 36}, {900, 160, -26}};
    for (const auto& p : palms)
        backdrop::wrapped(kWidth, [&](double dx) { palm(c, p[0] + dx, ground + 6, p[1], p[2], true); });
    // Beach huts and umbrellas.
    for (double x : {170.0, 780.0}) {
        backdrop::wrapped(kWidth, [&](double dx) {
            const double hx = x + dx;
            c.roundedRect(hx - 36, ground - 70, 72, 70, 3);
            runpaint::fillShadedInk(c, Rgba::hex(0xf6c177), ground - 70, ground, 2.2);
            // This gives six plank lines, from hx - 30 to hx + 30. The door is painted afterwards
            // and cuts off the two at hx - 6 and hx + 6.
            for (double px = hx - 30; px < hx + 32; px += 12) {
                cairo_new_path(cr);
                cairo_move_to(cr, px, ground - 68);
                cairo_line_to(cr, px, ground - 2);
                c.setColor(Rgba::hex(0xc98a3f));
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
            }
            c.roundedRect(hx - 10, ground - 46, 20, 46, 2);
            runpaint::fillInk(c, Rgba::hex(0x7a4a22), 2);
            cairo_new_path(cr);
            // The eaves reach 6 below the top of the wall, so the roof, drawn last, hides the
            // joint.
            cairo_move_to(cr, hx - 52, ground - 64);
            cairo_line_to(cr, hx, ground - 110);
            cairo_line_to(cr, hx + 52, ground - 64);
            cairo_close_path(cr);
            runpaint::fillShadedInk(c, Rgba::hex(0xe2a74a), ground - 110, ground - 64, 2.4);
        });
    }
    for (double x : {520.0, 990.0}) {
        backdrop::wrapped(kWidth, [&](double dx) {
            const double ux = x + dx;
            // The pole ends 8 above the canopy's lower edge, so the canopy drawn next covers its
            // tip. The umbrella at 990 reaches 1046, and its last 22 units appear at the left
            // edge.
            runpaint::limb(c, ux, ground, ux + 6, ground - 80, 3, Rgba::hex(0xffffff), 1.5);
            cairo_new_path(cr);
            cairo_move_to(cr, ux - 44, ground - 72);
            cairo_curve_to(cr, ux - 30, ground - 110, ux + 40, ground - 110, ux + 56, ground - 72);
            cairo_close_path(cr);
            cairo_save(cr);
            // The path is kept for the white fill while it also becomes the clip that trims the
            // stripes to the canopy.
            cairo_clip_preserve(cr);
            c.setColor(Rgba::hex(0xffffff));
            cairo_fill(cr);
            c.setColor(Rgba::hex(0xff5a5f));
            // The canopy's base of 100 is split into five panels of 20, and s = 0, 2, 4 paints the
            // first, third and fifth red. The wedges start above the canopy and end below it, so
            // the clip gives them their curved edges.
            for (int s = 0; s < 5; s += 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, ux + 6, ground - 110);
                cairo_line_to(cr, ux - 44 + s * 20, ground - 68);
                cairo_line_to(cr, ux - 44 + (s + 1) * 20, ground - 68);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            // The fill used up the path, so it is built again. Stroking after the restore keeps
            // the outer half of the outline, which the clip would have cut away.
            cairo_new_path(cr);
            cairo_move_to(cr, ux - 44, ground - 72);
            cairo_curve_to(cr, ux - 30, ground - 110, ux + 40, ground - 110, ux + 56, ground - 72);
            cairo_close_path(cr);
            c.setColor(kInk);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        });
    }
    // Dunes.
    const auto dune = backdrop::periodicRidge(256, 21, 3, 3);
    backdrop::fillRidge(c, dune, ground + 2, 8, Rgba::hex(0xffe2a0), Rgba::hex(0xe9b864), 2.5, kInk);
    // Shells and a starfish on the sand.
    for (int i = 0; i < 6; ++i) {
        const double x = 80 + i * 170 + 30 * hash01(2, static_cast<unsigned>(i));
        backdrop::wrapped(kWidth, [&](double dx) {
            // The branches only build the path, and the shared call below paints it: starfish for
            // even i, shells for odd.
            if (i % 2 == 0)
                c.star(x + dx, ground + 14, 8, 3.5, 5);
            else
                c.ellipse(x + dx, ground + 16, 6, 4);
            runpaint::fillInk(c, Rgba::hex(i % 2 == 0 ? 0xff8a5c : 0xfff0f0), 1.5);
        });
    }
    sink.savePng("bg/bg_2_2.png", c.surface());
}

void rocksAndGrass(AssetSink& sink) {
    Canvas c(kWidth, 120);
    cairo_t* cr = c.cr();
    const double h = c.height();
    for (int i = 0; i < 7; ++i) {
        const double x = i * kWidth / 7.0 + 40 * hash01(8, static_cast<unsigned>(i));
        // Size and position use different seeds, so they vary independently. The radius runs from
        // 18 to 32.
        const double r = 18 + 14 * hash01(9, static_cast<unsigned>(i));
        backdrop::wrapped(kWidth, [&](double dx) {
            // Grass tufts.
            for (int g = -3; g <= 3; ++g) {
                cairo_new_path(cr);
                cairo_move_to(cr, x + dx + 30 + g * 3, h - 8);
                // Blades stand 3 apart at the root and 9 apart at the tip, so the tuft fans out.
                // The middle tip is at 76 and the outer ones at 88, which makes the outer blades
                // shorter.
                cairo_curve_to(cr, x + dx + 30 + g * 4, h - 30, x + dx + 30 + g * 8, h - 40,
                               x + dx + 30 + g * 9, h - 44 + std::abs(g) * 4);
                c.setColor(Rgba::hex(0x4fae4f));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            // The centre lies 0.7 r above the bottom edge, so the lowest 0.3 r is cut off and the
            // rock looks half buried. It also covers any blades it overlaps.
            c.ellipse(x + dx, h - r * 0.7, r * 1.3, r);
            runpaint::fillBallInk(c, Rgba::hex(0x9a8f85), x + dx, h - r * 0.7, r * 1.3, 2.4);
        });
    }
    sink.savePng("bg/bg_2_3.png", c.surface());
}

} // namespace

// The three strips use separate canvases and share no state, so the order of these calls does not
// affect the pictures.
void writeBeachBackground(AssetSink& sink) {
    skyAndSea(sink);
    palmsAndDunes(sink);
    rocksAndGrass(sink);
}
