/*
 * Paints one frame of an explosion from a progress value and a style, keeping nothing between
 * calls. Smoke goes down first, then the fireball over it, then the sparks, each within its own
 * span of progress. Shapes come from the style's seed, so the same input gives the same picture.
 */
#include "run/ExplosionPainter.h"

#include "run/RunPaint.h"

#include <algorithm>
#include <cmath>

void paintExplosion(Canvas& c, double t, const ExplosionStyle& style) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    // All distances scale with this radius, so one painter serves every frame size. A 96 unit
    // canvas gives 46.
    const double full = std::min(cx, cy) - 2;
    // Smoke puffs drift outwards and fade in the second half.
    if (t > 0.3) {
        // Rescales progress 0.3 to 1 into 0 to 1. The squared fade keeps the smoke dense for long:
        // halfway through, alpha is still 0.675, and it reaches 0 at the end.
        const double s = (t - 0.3) / 0.7;
        const double alpha = 0.9 * (1 - s * s);
        for (int i = 0; i < 7; ++i) {
            const double a = i * 2 * M_PI / 7 + style.seed;
            const double d = full * (0.35 + 0.4 * s);
            // The hash takes no progress value, so a puff keeps its relative size from frame to
            // frame.
            const double r = full * (0.22 + 0.12 * s) *
                             (0.8 + 0.4 * runpaint::hash01(style.seed, static_cast<unsigned>(i)));
            c.circle(cx + std::cos(a) * d, cy + std::sin(a) * d - full * 0.15 * s, r);
            Rgba smoke = style.smoke;
            smoke.a = alpha;
            c.setColor(smoke);
            Rgba edge = style.smoke.darker(0.35);
            edge.a = alpha;
            c.fillAndOutline(edge, 1.5);
        }
    }
    // Fireball: grows fast, then shrinks as it burns out.
    const double grow = t < 0.35 ? t / 0.35 : 1 - (t - 0.35) / 0.65;
    // The root makes the ball swell early: at t = 0.1 grow is 0.29 and the radius already 0.64 of
    // full. The max guards the root against a tiny negative value near t = 1.
    const double r = full * (0.35 + 0.55 * std::sqrt(std::max(0.0, grow)));
    // At grow 0 the radius would still be 0.35 of full, so without this test a faint ball would
    // remain at the end.
    if (grow > 0.02) {
        runpaint::glow(c, cx, cy, r * 1.15, Rgba{style.flame.r, style.flame.g, style.flame.b, 0.6 * grow});
        // The seed changes with t, so the outer spikes flicker between frames, while the inner
        // burst keeps its seed. The inner one has two spikes fewer, so the style needs more than
        // two.
        runpaint::burst(c, cx, cy, r, r * 0.72, style.spikes, style.seed + static_cast<unsigned>(t * 10));
        c.setColor(Rgba{style.flame.r, style.flame.g, style.flame.b, std::min(1.0, 0.3 + grow)});
        c.fillAndOutline(
            Rgba{style.flame.r * 0.6, style.flame.g * 0.3, style.flame.b * 0.2, std::min(1.0, 0.3 + grow)},
            2);
        runpaint::burst(c, cx, cy, r * 0.7, r * 0.5, style.spikes - 2, style.seed + 17);
        c.setColor(Rgba{style.core.r, style.core.g, style.core.b, std::min(1.0, 0.2 + grow)});
        cairo_fill(cr);
        c.circle(cx, cy, r * 0.3 * grow);
        c.setColor(Rgba::hex(0xffffff, std::min(1.0, grow * 1.2)));
        cairo_fill(cr);
    }
    // Sparks flying out early on.
    if (t < 0.6) {
        cairo_set_line_width(cr, 2.5);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4 + 0.4;
            // Stopping before t = 0.6 keeps the start below 0.9 of full, so a spark still points
            // outwards after its end is clamped to full.
            const double d0 = full * (0.3 + t), d1 = d0 + full * 0.25;
            cairo_new_path(cr);
            cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
            cairo_line_to(cr, cx + std::cos(a) * std::min(d1, full), cy + std::sin(a) * std::min(d1, full));
            c.setColor(Rgba{style.core.r, style.core.g, style.core.b, 1 - t});
            cairo_stroke(cr);
        }
    }
}
