/*
 * Paints scenery for strips that repeat sideways, using cairo paths and gradients. Matching edges
 * come from three methods: `wrapped` repeats a shape one width to either side, `periodicRidge`
 * supplies wave heights that `fillRidge` closes into ground, and `mountainRange` gives its last
 * summit the values of its first. Varied heights and phases come from hashing a seed with an
 * index.
 */
#include "run/BackdropPaint.h"

#include "run/RunPaint.h"

#include <algorithm>
#include <cmath>

namespace backdrop {

void sky(Canvas& c, const std::vector<Stop>& stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.height());
    for (const Stop& s : stops) {
        const Rgba col = Rgba::hex(s.rgb);
        cairo_pattern_add_color_stop_rgb(p, s.at, col.r, col.g, col.b);
    }
    // The context takes its own reference to the pattern, so the destroy below drops only ours.
    // The paint covers everything, so the sky has to come first.
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    cairo_pattern_destroy(p);
}

// At width 1024, a shape centred at 980 is also drawn at -44, where the part that ran off the
// right edge shows on the left. `draw` runs three times and must produce the same shape for each
// dx.
void wrapped(double width, const std::function<void(double)>& draw) {
    for (double dx : {-width, 0.0, width})
        draw(dx);
}

void cloud(Canvas& c, double x, double y, double width, const Rgba& colour, double outlineAlpha) {
    cairo_t* cr = c.cr();
    const double r = width / 5;
    const double puffs[][3] = {
        {-1.6, -0.2, 0.75}, {-0.7, -0.75, 1.0}, {0.4, -0.95, 1.15}, {1.45, -0.35, 0.8}, {0.0, -0.1, 1.0}};
    cairo_new_path(cr);
    for (const auto& p : puffs) {
        // Without a new sub-path, cairo would join the end of one circle to the start of the next
        // with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * r, y + p[1] * r, p[2] * r, 0, 2 * M_PI);
    }
    cairo_rectangle(cr, x - 1.6 * r, y - 0.4 * r, 3.1 * r, 0.4 * r + 0.5);
    if (outlineAlpha > 0) {
        cairo_pattern_t* fill = cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a);
        cairo_set_source_rgba(cr, colour.r * 0.55, colour.g * 0.6, colour.b * 0.75, outlineAlpha);
        cairo_set_line_width(cr, 5);
        // The outline goes under the fill, which then covers the seams between the puffs and
        // leaves the outer 2.5 of the stroke. Filling all puffs as one path also keeps a
        // translucent colour even where they overlap.
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, fill);
        cairo_pattern_destroy(fill);
    } else {
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    }
    cairo_fill(cr);
}

void bird(Canvas& c, double x, double y, double span, const Rgba& colour) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - span / 2, y);
    cairo_curve_to(cr, x - span / 3, y - span / 4, x - span / 8, y - span / 5, x, y + span / 10);
    cairo_curve_to(cr, x + span / 8, y - span / 5, x + span / 3, y - span / 4, x + span / 2, y);
    c.setColor(colour);
    cairo_set_line_width(cr, std::max(1.5, span / 10));
    cairo_stroke(cr);
}

std::vector<double> periodicRidge(int samples, unsigned seed, int lowestPeriod, int octaves) {
    std::vector<double> v(static_cast<size_t>(samples), 0.0);
    double norm = 0;
    for (int o = 0; o < octaves; ++o) {
        const int k = lowestPeriod * (1 << o) + o; // whole number of waves across the width
        const double amp = 1.0 / (1 << o);
        const double phase = runpaint::hash01(seed, static_cast<unsigned>(o)) * 2 * M_PI;
        // With lowestPeriod 3 and 3 octaves the waves number 3, 7 and 14, with strengths 1, 0.5
        // and 0.25; dividing by their sum, 1.75, keeps the result in range. At least one octave is
        // needed, or this sum stays 0.
        norm += amp;
        for (int i = 0; i < samples; ++i)
            v[static_cast<size_t>(i)] += amp * std::sin(2 * M_PI * k * i / samples + phase);
    }
    for (double& x : v)
        x /= norm;
    return v;
}

void fillRidge(Canvas& c, const std::vector<double>& ridge, double baseY, double amplitude, const Rgba& top,
               const Rgba& bottom, double outlineWidth, const Rgba& outline) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const size_t n = ridge.size();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h + 4);
    // The loop runs one past the end and i % n brings back the first height at x = w, so both
    // edges meet. The ridge must not be empty.
    for (size_t i = 0; i <= n; ++i) {
        const double x = w * static_cast<double>(i) / static_cast<double>(n);
        cairo_line_to(cr, x, baseY - amplitude * ridge[i % n]);
    }
    cairo_line_to(cr, w, h + 4);
    cairo_close_path(cr);
    c.setVerticalGradient(baseY - amplitude, top, h, bottom);
    if (outlineWidth > 0)
        c.fillAndOutline(outline, outlineWidth);
    else
        cairo_fill(cr);
}

void mountainRange(Canvas& c, int peaks, double baseY, double minHeight, double maxHeight, unsigned seed,
                   const Rgba& top, const Rgba& bottom, double outlineWidth, const Rgba& outline,
                   const SummitPainter& inside) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double step = w / peaks;
    std::vector<std::pair<double, double>> points; // summit, valley, summit, ...
    for (int i = 0; i <= peaks; ++i) {
        // The last summit reuses index 0 and so gets the first one's height and shift. `peaks`
        // must be at least 1.
        const int k = i % peaks;
        const double height =
            minHeight + (maxHeight - minHeight) * runpaint::hash01(seed, static_cast<unsigned>(k));
        const double x = i * step + (runpaint::hash01(seed + 3, static_cast<unsigned>(k)) - 0.5) * step * 0.3;
        points.push_back({x, baseY - height});
        if (i < peaks) {
            const double valley =
                baseY - minHeight * 0.35 * runpaint::hash01(seed + 5, static_cast<unsigned>(k));
            points.push_back({x + step * 0.5, valley});
        }
    }
    // The first summit sits near x = 0 and the last repeats it one width later, so the range tiles.
    auto outlinePath = [&] {
        // The ends run half a step beyond the outer summits, which puts the upright sides off the
        // canvas, and they borrow the valley height from the opposite end. The path is rebuilt for
        // each use because filling and clipping consume it.
        cairo_new_path(cr);
        cairo_move_to(cr, points.front().first - step * 0.5, h + 4);
        cairo_line_to(cr, points.front().first - step * 0.5, points[points.size() - 2].second);
        for (const auto& p : points)
            cairo_line_to(cr, p.first, p.second);
        cairo_line_to(cr, points.back().first + step * 0.5, points[1].second);
        cairo_line_to(cr, points.back().first + step * 0.5, h + 4);
        cairo_close_path(cr);
    };
    outlinePath();
    c.setVerticalGradient(baseY - maxHeight, top, h, bottom);
    cairo_fill(cr);
    if (inside) {
        std::vector<std::pair<double, double>> summits;
        for (size_t i = 0; i < points.size(); i += 2)
            summits.push_back(points[i]);
        // A cairo clip can only shrink, so restoring the saved state is what lifts it again before
        // the outline.
        cairo_save(cr);
        outlinePath();
        cairo_clip(cr);
        inside(summits);
        cairo_restore(cr);
    }
    if (outlineWidth > 0) {
        outlinePath();
        c.setColor(outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_stroke(cr);
    }
}

} // namespace backdrop
