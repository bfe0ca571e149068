/*
 * Draws the small white pictures used as particles, each on its own transparent square canvas that
 * is returned to the caller. All three lay down a soft radial disc first; the star and the
 * snowflake then paint solid shapes over it. Measurements are fractions of the requested size, so
 * the pictures scale as a whole.
 */
#include "fx/ParticleTextures.h"

#include <cmath>

namespace {
void softDisc(Canvas& c, double cx, double cy, double radius, double coreAlpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, coreAlpha);
    // Alpha falls quickly at first and then slowly: a core of 0.55 is down to about 0.25 at 40% of
    // the radius and reaches 0 at the rim, so no edge shows.
    cairo_pattern_add_color_stop_rgba(glow, 0.4, 1, 1, 1, coreAlpha * 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(c.cr(), glow);
    c.circle(cx, cy, radius);
    cairo_fill(c.cr());
    cairo_pattern_destroy(glow);
}
} // namespace

Canvas drawStarParticle(int size) {
    Canvas c(size, size);
    const double mid = size / 2.0;
    softDisc(c, mid, mid, mid, 0.55);
    c.star(mid, mid, mid * 0.92, mid * 0.4, 5);
    c.setColor({1, 1, 1, 1});
    cairo_fill(c.cr());
    return c;
}

Canvas drawGlowParticle(int size) {
    Canvas c(size, size);
    softDisc(c, size / 2.0, size / 2.0, size / 2.0, 1.0);
    return c;
}

Canvas drawSnowParticle(int size) {
    Canvas c(size, size);
    const double mid = size / 2.0;
    softDisc(c, mid, mid, mid * 0.75, 0.9);
    cairo_t* cr = c.cr();
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, size / 14.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 6; ++arm) {
        // Arms are 60 degrees apart. At size 32 an arm is 14.4 long, and its round cap adds about
        // 1.1, so it stays inside the half width of 16.
        const double a = arm * M_PI / 3.0;
        const double dx = std::cos(a), dy = std::sin(a);
        cairo_move_to(cr, mid, mid);
        cairo_line_to(cr, mid + dx * mid * 0.9, mid + dy * mid * 0.9);
        // Two little barbs per arm are what make it read as a flake, not a star.
        const double bx = mid + dx * mid * 0.55, by = mid + dy * mid * 0.55;
        for (int side = -1; side <= 1; side += 2) {
            // Barbs leave the arm at 45 degrees to either side, pointing outwards.
            const double b = a + side * M_PI / 4.0;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(b) * mid * 0.28, by + std::sin(b) * mid * 0.28);
        }
    }
    // All arms and barbs form one path, stroked once.
    cairo_stroke(cr);
    return c;
}
