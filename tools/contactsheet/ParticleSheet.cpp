/*
 * Renders stills of particle effects with cairo, one row per property list and three columns per
 * row. writeParticleSheet lays out the page and runs a fresh ParticleSim for each row, letting
 * that one simulation play on from column to column and drawing its state when the next moment
 * from momentsFor is reached. The simulation cannot go back, so the moments are meant to rise. An
 * effect that cannot be read keeps its row, with a red note in it.
 */
#include "ParticleSheet.h"

#include "ParticleSim.h"
#include "Picture.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>

namespace fs = std::filesystem;

namespace {
constexpr double kScale = 0.5;
constexpr int kCellW = 400, kCellH = 240, kLabel = 22, kGap = 8, kTitle = 40;
constexpr double kStep = 1.0 / 60.0;

void drawParticles(cairo_t* cr, const ParticleSim& sim, cairo_surface_t* texture, double left, double top) {
    cairo_save(cr);
    cairo_rectangle(cr, left, top, kCellW, kCellH);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.12, 0.14, 0.22);
    // Painted before the operator changes, because CAIRO_OPERATOR_ADD would sum it with the white
    // page. The outer restore undoes both the clip and the operator.
    cairo_paint(cr);
    cairo_set_operator(cr, sim.additive() ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    const int tw = texture ? cairo_image_surface_get_width(texture) : 1;
    for (const auto& p : sim.particles()) {
        const double size = p.size * kScale;
        // This also keeps a size of 0 away from cairo_scale, where a zero factor would put the
        // context into an error state and stop all later drawing.
        if (size <= 0.1)
            continue;
        cairo_save(cr);
        // Design space has y up; the picture has y down.
        cairo_translate(cr, left + p.x * kScale, top + kCellH - p.y * kScale);
        cairo_rotate(cr, p.rotation * 3.14159265358979323846 / 180.0);
        cairo_set_source_rgba(cr, std::clamp(p.r, 0.0, 1.0), std::clamp(p.g, 0.0, 1.0),
                              std::clamp(p.b, 0.0, 1.0), std::clamp(p.a, 0.0, 1.0));
        if (texture) {
            cairo_scale(cr, size / tw, size / tw);
            // Only the texture's alpha counts here; the colour is the particle's own. For a
            // texture 64 wide and a size of 16 the scale is 0.25, and the offset of -32 centres it
            // on the particle.
            cairo_mask_surface(cr, texture, -tw / 2.0, -tw / 2.0);
        } else {
            cairo_arc(cr, 0, 0, size / 2, 0, 6.283185307179586);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Where to put the emitter: effects spread wide across x are screen-wide (snow, from the top
// edge); everything else is shown in the middle of the screen.
void emitterPosition(const ParticleSim& sim, double& x, double& y) {
    x = 400;
    y = sim.number("sourcePositionVariancex") >= 200 ? 480 : 240;
}

// Three moments: just started, in full swing, and settled (or dying out for a burst).
void momentsFor(const ParticleSim& sim, double out[3]) {
    // The longest life a particle can draw. With a life of 2, an endless effect (negative
    // duration) is shown at 0.15, 1 and 3 seconds; a burst of 0.5 with a life of 1 at 0.15, 0.85
    // and 1.25, while its last particles may still be alive.
    const double life = sim.number("particleLifespan") + sim.number("particleLifespanVariance");
    const double duration = sim.number("duration");
    out[0] = 0.15;
    if (duration < 0) {
        out[1] = std::min(life * 0.5, 3.0);
        out[2] = std::min(life * 1.5, 15.0);
    } else {
        out[1] = duration + life * 0.35;
        out[2] = duration + life * 0.75;
    }
}
} // namespace

bool writeParticleSheet(const fs::path& root, const std::vector<fs::path>& effects, const fs::path& out) {
    const int width = kGap + 3 * (kCellW + kGap);
    // Two effects give 40 + 2 * 270 + 8 = 588 pixels.
    const int height = kTitle + static_cast<int>(effects.size()) * (kCellH + kLabel + kGap) + kGap;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, CONTACT_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, kGap, 28);
    cairo_show_text(cr, "particle effects (half-size screen, three moments)");
    cairo_select_font_face(cr, CONTACT_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    for (size_t row = 0; row < effects.size(); ++row) {
        const double top = kTitle + row * (kCellH + kLabel + kGap);
        const std::string name = fs::relative(effects[row], root).generic_string();
        ParticleSim sim(effects[row]);
        if (!sim.valid()) {
            cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
            cairo_move_to(cr, kGap, top + 14);
            cairo_show_text(cr, (name + ": UNREADABLE").c_str());
            continue;
        }
        // If the texture cannot be loaded its surface is null, and drawParticles falls back to
        // plain discs.
        Picture texture(effects[row].parent_path() / sim.texture());
        double moments[3], x = 0, y = 0;
        momentsFor(sim, moments);
        emitterPosition(sim, x, y);
        double now = 0;
        for (int col = 0; col < 3; ++col) {
            // Time advances in whole steps, so the label prints the time reached rather than the
            // moment asked for.
            while (now < moments[col]) {
                sim.step(x, y, kStep);
                now += kStep;
            }
            const double left = kGap + col * (kCellW + kGap);
            drawParticles(cr, sim, texture.surface(), left, top);
            char label[256];
            std::snprintf(label, sizeof label, "%s  t=%.2fs  %zu alive", name.c_str(), now,
                          sim.particles().size());
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
            cairo_move_to(cr, left, top + kCellH + 15);
            cairo_show_text(cr, label);
        }
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}
