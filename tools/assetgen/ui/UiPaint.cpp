/*
 * Paints the shared building blocks of the interface pictures with Cairo, from glossy boxes and
 * discs up to panels, ribbons and fitted text. The larger pieces are stacked from the smaller
 * ones: textButton and panel start from glossyBox, which calls gloss, while textPicture and
 * textButton put their words on with label. The functions keep no state of their own, but they do
 * change the canvas's Cairo context, where the source colour and line width stay as last set. The
 * shape painters therefore begin each shape with a new path, and clips and dashes are undone
 * before returning. Paint order matters throughout, since later strokes cover earlier ones.
 */
#include "ui/UiPaint.h"

#include <algorithm>
#include <cmath>

namespace ui {

void gloss(Canvas& c, double x, double y, double w, double h, double radius, double strength) {
    cairo_t* cr = c.cr();
    // The clip would otherwise stay on the context and cut off everything drawn later; the restore
    // at the end removes it.
    cairo_save(cr);
    cairo_new_path(cr);
    c.roundedRect(x, y, w, h, radius);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The highlight keeps 6% of the shorter side, but at least 2 px, away from the edge. For a 96
    // x 46 box the inset is 2.76 px and the highlight ends 23.9 px down, just after the gradient
    // has faded to 0.05 at 23 px, so its lower edge hardly shows.
    const double inset = std::max(2.0, std::min(w, h) * 0.06);
    c.roundedRect(x + inset, y + inset, w - 2 * inset, h * 0.46, std::max(1.0, radius - inset));
    c.setVerticalGradient(y, Rgba{1, 1, 1, strength}, y + h * 0.5, Rgba{1, 1, 1, 0.05});
    cairo_fill(cr);
    cairo_restore(cr);
}

void glossyBox(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& base,
               double line) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(x, y, w, h, radius);
    c.setVerticalGradient(y, base.lighter(0.3), y + h, base.darker(0.28));
    cairo_fill(cr);
    gloss(c, x, y, w, h, radius);
    // The box is traced a second time because the fill and gloss() have used up the first path.
    // The outline goes on last so the gloss cannot lighten it. Half of `line` falls outside the
    // box, so callers leave that much room.
    cairo_new_path(cr);
    c.roundedRect(x, y, w, h, radius);
    c.setColor(kInk);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void glossyDisc(Canvas& c, double cx, double cy, double r, const Rgba& base, double line) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.circle(cx, cy, r);
    // The inner circle is shifted up and to the left, so the disc looks lit from that side.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    const Rgba a = base.lighter(0.45), b = base.darker(0.25);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr, p);
    // Keeps the circle as the current path, so the outline below can stroke it without tracing it
    // again.
    cairo_fill_preserve(cr);
    // Only this function's reference is dropped; the context holds its own for as long as the
    // pattern is its source.
    cairo_pattern_destroy(p);
    c.setColor(kInk);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_new_path(cr);
    c.ellipse(cx - r * 0.05, cy - r * 0.45, r * 0.6, r * 0.32);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
}

void label(Canvas& c, const std::string& s, double cx, double cy, double size, double maxWidth,
           const Rgba& fill, const Rgba& outline, double outlineWidth) {
    // The outline sticks out on both sides of the text, so its width is taken off the limit first:
    // 246 px with a 3.5 px outline leaves 239 px for the letters.
    const double fitted = c.fitTextSize(s, maxWidth - 2 * outlineWidth, size);
    const double shadow = std::max(1.0, fitted * 0.06);
    // The shadow is drawn first, with the same outline width, so it is as broad as the outlined
    // text above it. At 28 px text it lies 1.7 px lower and 0.8 px to the right.
    c.text(s, cx + shadow * 0.5, cy + shadow, fitted, Rgba{0, 0, 0, 0.35}, Rgba{0, 0, 0, 0.35}, outlineWidth);
    c.text(s, cx, cy, fitted, fill, outline, outlineWidth);
}

void labelAligned(Canvas& c, const std::string& s, double x, double cy, double size, double align,
                  const Rgba& fill, const Rgba& outline, double outlineWidth, bool bold) {
    const double w = c.textWidth(s, size, bold);
    // Canvas::text centres on the x it is given, so the wanted edge is turned into a centre. For
    // text 60 px wide at x = 100, align 0 gives 130, 0.5 gives 100 and 1 gives 70. The width is
    // that of the bare text, so the outline reaches slightly past x.
    c.text(s, x - align * w + w / 2, cy, size, fill, outline, outlineWidth, bold);
}

void lines(Canvas& c, const std::vector<std::string>& text, double cx, double cy, double size,
           double lineHeight, double maxWidth, const Rgba& fill, const Rgba& outline, double outlineWidth) {
    // The line that needs the most shrinking sets the size for all of them, so the block looks
    // even. The line spacing stays as passed.
    double fitted = size;
    for (const auto& s : text)
        fitted = std::min(fitted, c.fitTextSize(s, maxWidth, size));
    const double top = cy - lineHeight * (text.size() - 1) / 2.0;
    for (size_t i = 0; i < text.size(); ++i)
        c.text(text[i], cx, top + lineHeight * i, fitted, fill, outline, outlineWidth);
}

Canvas textPicture(int w, int h, const std::string& s, const Rgba& fill, const Rgba& outline,
                   double outlineWidth) {
    Canvas c(w, h);
    label(c, s, w / 2.0, h / 2.0, h * 0.78, w - 4, fill, outline, outlineWidth);
    return c;
}

Canvas textButton(int w, int h, const Rgba& base, const std::string& caption, double textSize) {
    Canvas c(w, h);
    // The box is inset so that its 3 px outline stays on the canvas: 1 px remains free at the
    // left, top and right, and 2 px at the bottom.
    glossyBox(c, 2.5, 2.5, w - 5, h - 6, std::min(w, h) * 0.32, base, 3.0);
    // A textSize of 0 or less means 45% of the button height, so a 58 px high button starts at
    // 26.1 px.
    label(c, caption, w / 2.0, h / 2.0 - 1, textSize > 0 ? textSize : h * 0.45, w - 18);
    return c;
}

void panel(Canvas& c, double x, double y, double w, double h, const Rgba& frame, const Rgba& face) {
    cairo_t* cr = c.cr();
    const double r = std::min(w, h) * 0.08 + 6;
    // drop shadow
    cairo_new_path(cr);
    // Shadow and frame have the same size, 3 px narrower and 5 px lower than the given box. The
    // shadow is moved by just that much, so the two together fill the box exactly.
    c.roundedRect(x + 3, y + 5, w - 3, h - 5, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    glossyBox(c, x, y, w - 3, h - 5, r, frame, 3.5);
    // Width of the visible frame: 4.5% of the shorter side, but at least 10 px. A 510 x 372 panel
    // gets 16.7 px.
    const double b = std::max(10.0, std::min(w, h) * 0.045);
    cairo_new_path(cr);
    c.roundedRect(x + b, y + b, w - 3 - 2 * b, h - 5 - 2 * b, r * 0.6);
    c.setVerticalGradient(y + b, face.lighter(0.4), y + h - b, face.darker(0.06));
    c.fillAndOutline(frame.darker(0.45), 2.5);
    // rivets in the frame corners
    const double rv = b * 0.28;
    const double px[] = {x + b * 0.5, x + w - 3 - b * 0.5};
    const double py[] = {y + b * 0.5, y + h - 5 - b * 0.5};
    for (double ax : px)
        for (double ay : py) {
            cairo_new_path(cr);
            c.circle(ax, ay, rv);
            c.setColor(frame.lighter(0.55));
            c.fillAndOutline(frame.darker(0.5), 1.2);
        }
}

void ribbon(Canvas& c, double x, double y, double w, double h, const Rgba& base) {
    cairo_t* cr = c.cr();
    const double tail = w * 0.13, fold = h * 0.22;
    // tails behind, darker, slightly lower
    for (int side = 0; side < 2; ++side) {
        // One outline serves both ends, with dir mirroring it. Each tail runs inwards to 1.6 tail
        // widths while the body starts at 1, so the body painted later hides the inner end.
        const double sx = side == 0 ? x : x + w;
        const double dir = side == 0 ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, sx + dir * tail * 1.6, y + fold);
        cairo_line_to(cr, sx, y + fold);
        cairo_line_to(cr, sx + dir * tail * 0.55, y + fold + (h - fold) / 2);
        cairo_line_to(cr, sx, y + h);
        cairo_line_to(cr, sx + dir * tail * 1.6, y + h);
        cairo_close_path(cr);
        c.setColor(base.darker(0.35));
        c.fillAndOutline(kInk, 2.5);
    }
    // body, gently arched
    const double bx = x + tail, bw = w - 2 * tail, bh = h - fold;
    cairo_new_path(cr);
    cairo_move_to(cr, bx, y + fold * 0.6);
    // With the ends at 0.6 fold and the control points at -0.2 fold, the curve peaks exactly at y,
    // so the arch touches the top of the box. The lower edge is the same curve moved down by bh,
    // which keeps the body equally high all along.
    cairo_curve_to(cr, bx + bw * 0.3, y - fold * 0.2, bx + bw * 0.7, y - fold * 0.2, bx + bw, y + fold * 0.6);
    cairo_line_to(cr, bx + bw, y + fold * 0.6 + bh);
    cairo_curve_to(cr, bx + bw * 0.7, y + bh - fold * 0.2, bx + bw * 0.3, y + bh - fold * 0.2, bx,
                   y + fold * 0.6 + bh);
    cairo_close_path(cr);
    c.setVerticalGradient(y, base.lighter(0.3), y + h, base.darker(0.25));
    c.fillAndOutline(kInk, 3);
    // stitched line along the body
    cairo_new_path(cr);
    cairo_move_to(cr, bx + 6, y + fold * 0.6 + 5);
    cairo_curve_to(cr, bx + bw * 0.3, y - fold * 0.2 + 5, bx + bw * 0.7, y - fold * 0.2 + 5, bx + bw - 6,
                   y + fold * 0.6 + 5);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    c.setColor(base.lighter(0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The dash pattern stays on the context, so without this reset later outlines would be dashed
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Only adds to the current path: the caller starts a new path first and fills or strokes
// afterwards. With k = 40 around (100, 100), the point (0.5, -1) becomes (120, 60).
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double cx, double cy,
             double k) {
    bool first = true;
    for (auto [x, y] : points) {
        if (first)
            cairo_move_to(cr, cx + x * k, cy + y * k);
        else
            cairo_line_to(cr, cx + x * k, cy + y * k);
        first = false;
    }
    cairo_close_path(cr);
}

double outlineFor(double size) {
    // Drawings below 20 px get the 1.2 px minimum, since 6% of their size would be too thin to
    // see.
    return std::max(1.2, size * 0.06);
}

void rays(Canvas& c, double cx, double cy, double r, int count, const Rgba& colour) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, colour.a);
    // Same colour with alpha 0, so the rays fade out instead of ending in a hard rim at r.
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    for (int i = 0; i < count; ++i) {
        // Each ray fills the first half of its share of the circle and leaves the other half open.
        // With 14 rays a share is 25.7 degrees and the ray 12.9.
        const double a0 = 2 * M_PI * i / count, a1 = a0 + M_PI / count;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(p);
}

} // namespace ui
