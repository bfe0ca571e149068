// The moving hazards of the map: the lightning column (map/rockDian), the patrolling spirit
// (map/spitieF), the missile and the melon.
#include "common/ObjectSizes.h"
#include "common/SheetBuilder.h"
#include "run/ObjectArtTable.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>
#include <vector>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::kInk;

namespace {

// A jagged vertical bolt from top to bottom, drawn as a glow, a cyan stroke and a white core.
void boltPath(cairo_t* cr, double w, double h, unsigned seed) {
    // The bolt starts and ends at the middle of the width, 4 units from either end, so both frames
    // meet the caps at the same spot.
    cairo_new_path(cr);
    double x = w / 2;
    cairo_move_to(cr, x, 4);
    const int steps = 11;
    for (int i = 1; i <= steps; ++i) {
        const double y = 4 + (h - 8) * i / steps;
        // With w = 40 the point swings up to 13 either way, so it stays between 7 and 33. That
        // leaves room at the sides for the 9 wide glow stroke.
        x = w / 2 + (runpaint::hash01(seed, static_cast<unsigned>(i)) - 0.5) * (w - 14);
        if (i == steps)
            x = w / 2;
        cairo_line_to(cr, x, y);
    }
}

// One path is stroked three times, widest first, so each narrower and brighter line lies on the
// last. The first two strokes preserve the path and the third uses it up.
Canvas boltFrame(int width, int height, unsigned seed) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    boltPath(cr, width, height, seed);
    cairo_set_line_width(cr, 9);
    cairo_set_source_rgba(cr, 0.35, 0.75, 1.0, 0.45);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgba(cr, 0.55, 0.9, 1.0, 1.0);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    // A thinner side branch.
    cairo_new_path(cr);
    // The branch leaves the centre line somewhere between 30 and 60 percent of the height.
    const double by = height * (0.3 + 0.3 * runpaint::hash01(seed, 99));
    cairo_move_to(cr, width / 2.0, by);
    // An odd seed sends the branch right and an even one left. The seeds 11 and 24 in
    // writeRockDian therefore put it on opposite sides, which makes the two frames flicker.
    cairo_line_to(cr, width / 2.0 + (seed % 2 ? 12 : -12), by + 14);
    cairo_line_to(cr, width / 2.0 + (seed % 2 ? 8 : -8), by + 26);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 0.75, 0.95, 1.0, 0.9);
    cairo_stroke(cr);
    return c;
}

// The soft column of light the bolt flickers in.
Canvas boltBack(int width, int height) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    // Transparent at both sides and strongest in the middle, so the column has no hard vertical
    // edges.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, width, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.3, 0.6, 1.0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.55, 0.85, 1.0, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.6, 1.0, 0);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so it can be released here and still be
    // used by the fill.
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 6, width, height - 12);
    cairo_fill(cr);
    return c;
}

// Metal emitter caps at the ends of the bolt; `pointDown` for the top one.
Canvas boltCap(bool pointDown) {
    Canvas c(36, 22);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    if (!pointDown) {
        // Together these two calls map y to 22 - y, so the bottom cap is the top one mirrored and
        // the tip at 19 lands at 3.
        cairo_translate(cr, 0, 22);
        cairo_scale(cr, 1, -1);
    }
    c.roundedRect(3, 2, 30, 10, 3);
    runpaint::fillShadedInk(c, Rgba::hex(0x8a93a6), 2, 12, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 12);
    cairo_line_to(cr, 26, 12);
    cairo_line_to(cr, 21, 19);
    cairo_line_to(cr, 15, 19);
    cairo_close_path(cr);
    fillInk(c, Rgba::hex(0xffc61a), 1.8);
    // The flip ends here because the glow's position below is already given in unflipped
    // coordinates, 19 or 3.
    cairo_restore(cr);
    runpaint::glow(c, 18, pointDown ? 19 : 3, 7, Rgba::hex(0xbff0ff, 0.9));
    return c;
}

void writeRockDian(AssetSink& sink) {
    // Fallback size for when the table has no boltback.png row. The table's size wins otherwise,
    // and the back and both bolts share it so that they line up.
    int w = 40, h = 180;
    for (const ObjectArt& a : kObstacleArt)
        if (a.picture == "boltback.png")
            w = a.width, h = a.height;
    SheetBuilder sheet;
    sheet.add("boltback.png", boltBack(w, h));
    sheet.add("bolt1.png", boltFrame(w, h, 11));
    sheet.add("bolt2.png", boltFrame(w, h, 24));
    sheet.add("boltcap1.png", boltCap(true));
    sheet.add("boltcap2.png", boltCap(false));
    sheet.write(sink, "map/rockDian.plist", "map/rockDian.png");
}

// A hooded little ghost with a wavy tail; frame 2 moves the tail and the arms.
Canvas spiritFrame(int width, int height, int frame) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    const double w = width, h = height;
    runpaint::glow(c, w / 2, h / 2, w / 2, Rgba::hex(0x9fe3ff, 0.45));
    // The wave is added to some control points and taken from others, while the points where the
    // tail's curves join stay put. The hem ripples in frame 2 without the body shifting.
    const double wave = frame == 1 ? 0 : 5;
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 34);
    cairo_curve_to(cr, 8, 6, w - 8, 6, w - 10, 34);
    cairo_line_to(cr, w - 8, h - 12);
    cairo_curve_to(cr, w - 14, h - 4 - wave, w - 18, h - 4 + wave, w - 22, h - 10);
    cairo_curve_to(cr, w - 26, h - 2 + wave, w - 32, h - 2 - wave, w - 36, h - 10);
    cairo_curve_to(cr, w - 40, h - 2 - wave, w - 46, h - 4 + wave, 8, h - 14);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.97);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.65, 0.85, 1.0, 0.8);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    c.fillAndOutline(Rgba::hex(0x2b3f73), 2.2);
    // Arms.
    const double armY = frame == 1 ? 38 : 33;
    c.ellipse(8, armY, 6, 4);
    c.setColor(Rgba::hex(0xeef7ff));
    c.fillAndOutline(Rgba::hex(0x2b3f73), 1.8);
    c.ellipse(w - 8, armY + 4, 6, 4);
    c.setColor(Rgba::hex(0xeef7ff));
    c.fillAndOutline(Rgba::hex(0x2b3f73), 1.8);
    // Face looking left.
    for (double x : {20.0, 33.0}) {
        c.ellipse(x, 27, 4, 5.5);
        c.setColor(Rgba::hex(0x1b2550));
        cairo_fill(cr);
        c.circle(x - 1.2, 25, 1.4);
        c.setColor(Rgba::hex(0xffffff));
        cairo_fill(cr);
    }
    // Cross brows: the spirit hurts, so it should not look like a friend.
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 18);
    cairo_line_to(cr, 24, 22);
    // Starting a second subpath lets one stroke draw both brows. Their inner ends are 4 units
    // lower, which gives the frown.
    cairo_move_to(cr, 39, 18);
    cairo_line_to(cr, 29, 22);
    c.setColor(Rgba::hex(0x1b2550));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    c.ellipse(26, 39, 4, frame == 1 ? 3 : 4.5);
    c.setColor(Rgba::hex(0x1b2550));
    cairo_fill(cr);
    c.ellipse(13, 34, 3, 2);
    c.setColor(Rgba::hex(0xff9ab5, 0.7));
    cairo_fill(cr);
    return c;
}

void writeSpirit(AssetSink& sink) {
    // As with the bolt, these sizes hold only if the table has no spirit_1.png row, and both
    // frames use the same size.
    int w = 60, h = 70;
    for (const ObjectArt& a : kObstacleArt)
        if (a.picture == "spirit_1.png")
            w = a.width, h = a.height;
    SheetBuilder sheet;
    sheet.add("spirit_1.png", spiritFrame(w, h, 1));
    sheet.add("spirit_2.png", spiritFrame(w, h, 2));
    sheet.write(sink, "map/spitieF.plist", "map/spitieF.png");
}

// A missile flying left: nose on the left, fins and flame on the right.
void writeMissile(AssetSink& sink) {
    Canvas c(100, 38);
    cairo_t* cr = c.cr();
    // The axis lies at half the canvas height, and the parts are placed at equal distances above
    // and below it.
    const double cy = 19;
    // Flame.
    cairo_new_path(cr);
    cairo_move_to(cr, 78, cy - 7);
    cairo_curve_to(cr, 90, cy - 9, 96, cy - 3, 99, cy);
    cairo_curve_to(cr, 96, cy + 3, 90, cy + 9, 78, cy + 7);
    cairo_close_path(cr);
    c.setVerticalGradient(cy - 8, Rgba::hex(0xffe066), cy + 8, Rgba::hex(0xff6a00));
    cairo_fill(cr);
    // The hot core starts at x = 76, and the body drawn later reaches 78, so the flame seems to
    // come out of the tail.
    c.ellipse(83, cy, 7, 3.5);
    c.setColor(Rgba::hex(0xffffff, 0.9));
    cairo_fill(cr);
    // Fins.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        // The fin roots lie 6 from the axis and the body's edge 8, so the body hides the joint.
        cairo_move_to(cr, 58, cy + s * 6);
        cairo_line_to(cr, 74, cy + s * 16);
        cairo_line_to(cr, 80, cy + s * 16);
        cairo_line_to(cr, 76, cy + s * 6);
        cairo_close_path(cr);
        fillInk(c, Rgba::hex(0xd32f2f), 2);
    }
    // Body and nose.
    cairo_new_path(cr);
    cairo_move_to(cr, 78, cy - 8);
    cairo_line_to(cr, 24, cy - 8);
    cairo_curve_to(cr, 12, cy - 8, 3, cy - 3, 2, cy);
    cairo_curve_to(cr, 3, cy + 3, 12, cy + 8, 24, cy + 8);
    cairo_line_to(cr, 78, cy + 8);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, Rgba::hex(0xdfe4ec), cy - 8, cy + 8, 2.2);
    // Uses the same curve as the body's front, so the red nose follows its outline exactly.
    cairo_new_path(cr);
    cairo_move_to(cr, 24, cy - 8);
    cairo_curve_to(cr, 12, cy - 8, 3, cy - 3, 2, cy);
    cairo_curve_to(cr, 3, cy + 3, 12, cy + 8, 24, cy + 8);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, Rgba::hex(0xe53935), cy - 8, cy + 8, 2.2);
    c.roundedRect(44, cy - 8, 6, 16, 1);
    fillInk(c, Rgba::hex(0xffc61a), 1.5);
    runpaint::shine(c, 46, cy - 4, 22, 2, 0.7);
    sink.savePng("map/missil.png", c.surface());
}

// A slice of melon built from two nested curves. The rind's lowest point is at y = 27.5 and the
// flesh's at 23, which leaves a rind about 4.5 thick at the bottom.
void writeMelon(AssetSink& sink) {
    Canvas c(52, 40);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 3, 8);
    cairo_curve_to(cr, 6, 34, 46, 34, 49, 8);
    cairo_close_path(cr);
    fillInk(c, Rgba::hex(0x2e9e4a), 2.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 7, 8);
    cairo_curve_to(cr, 10, 28, 42, 28, 45, 8);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, Rgba::hex(0xff4d5e), 8, 28, 1.5);
    for (int i = 0; i < 5; ++i) {
        // Five seeds from x 14 to 38, centred on 26, alternating between two heights.
        c.ellipse(14 + i * 6, 13 + (i % 2) * 4, 1.4, 2.2);
        c.setColor(kInk);
        cairo_fill(cr);
    }
    // The pale strip comes last and covers y 6 to 10, hiding the inked top edges of rind and flesh
    // at y = 8.
    c.roundedRect(3, 6, 46, 4, 2);
    fillInk(c, Rgba::hex(0xf2ffe6), 1.5);
    sink.savePng("map/melon.png", c.surface());
}

} // namespace

// The first two calls write sheets with frame names, the last two single pictures. None uses
// another's output.
void writeHazardSheets(AssetSink& sink) {
    writeRockDian(sink);
    writeSpirit(sink);
    writeMissile(sink);
    writeMelon(sink);
}
