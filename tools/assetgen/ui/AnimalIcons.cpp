/*
 * Paints cartoon animal heads, a llama in profile and a robot face onto a cairo canvas, layer by
 * layer from back to front, so the order of the blocks decides what hides what. Offsets and radii
 * are multiples of a unit k derived from the requested size, which lets one set of numbers serve
 * every scale. Outline widths come from outlineFor(s) instead. Bear, fox and chick finish with
 * shared eye and blush helpers, which need the face already filled beneath them. Each shape starts
 * with a fresh path, so nothing left in the context joins it.
 */
#include "ui/AnimalIcons.h"

#include "ui/UiPaint.h"

#include <cmath>

namespace ui {

namespace {

// Mirrors one eye around cx by multiplying the offset with side, -1 then 1. The white glint's own
// shift is not multiplied, so both eyes catch the light at the upper right. spread is in units of
// k: with k = 50 and 0.34 the eyes sit 17 pixels from the middle.
void eyesAndSmile(Canvas& c, double cx, double cy, double k, double spread) {
    cairo_t* cr = c.cr();
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        c.ellipse(cx + side * k * spread, cy, k * 0.11, k * 0.14);
        c.setColor(kInk);
        cairo_fill(cr);
        cairo_new_path(cr);
        c.circle(cx + side * k * spread + k * 0.03, cy - k * 0.05, k * 0.045);
        c.setColor(kWhite);
        cairo_fill(cr);
    }
}

// The blush is 45 percent opaque and tints whatever lies below it, so it has to come after the fur
// and any other part it should colour.
void cheeks(Canvas& c, double cx, double cy, double k, double spread) {
    cairo_t* cr = c.cr();
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        c.ellipse(cx + side * k * spread, cy, k * 0.12, k * 0.07);
        cairo_set_source_rgba(cr, 1, 0.4, 0.45, 0.45);
        cairo_fill(cr);
    }
}

} // namespace

// The figure is taller than s. At s = 100, k is 58, the ear tips reach about 61 above cy and the
// feet about 55 below, before outlines, so a caller must leave that headroom.
void drawLlama(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s * 0.58; // the profile is slimmer than the other heads, so it is drawn larger
    const Rgba wool = Rgba::hex(0xfaf0dc);
    // the whole animal in profile, facing right: legs, woolly body, a colourful blanket, long neck
    for (double lx : {-0.5, -0.25, 0.15, 0.4}) {
        cairo_new_path(cr);
        c.roundedRect(cx + lx * k - k * 0.08, cy + k * 0.35, k * 0.16, k * 0.6, k * 0.06);
        c.setColor(wool.darker(0.1));
        c.fillAndOutline(kInk, outlineFor(s) * 0.8);
    }
    // The legs start at 0.35 k, inside this ellipse, whose lowest point is at 0.6 k. Painting the
    // body second hides their square tops.
    cairo_new_path(cr);
    c.ellipse(cx - k * 0.08, cy + k * 0.25, k * 0.62, k * 0.35);
    c.setVerticalGradient(cy - k * 0.1, wool, cy + k * 0.6, wool.darker(0.12));
    c.fillAndOutline(kInk, outlineFor(s));
    cairo_new_path(cr);
    c.roundedRect(cx - k * 0.38, cy - k * 0.02, k * 0.55, k * 0.3, k * 0.08);
    c.setColor(Rgba::hex(0xe8393a));
    c.fillAndOutline(kInk, outlineFor(s) * 0.7);
    cairo_new_path(cr);
    // The stripe is as wide as the blanket and has square ends, so it must stay on the straight
    // part of the sides. With corner radius 0.08 k that part runs from 0.06 k to 0.2 k, and the
    // stripe takes 0.08 k to 0.16 k.
    cairo_rectangle(cr, cx - k * 0.38, cy + k * 0.08, k * 0.55, k * 0.08);
    c.setColor(Rgba::hex(0xffd21a));
    cairo_fill(cr);
    // neck and head
    cairo_new_path(cr);
    c.roundedRect(cx + k * 0.3, cy - k * 0.62, k * 0.3, k * 0.95, k * 0.14);
    c.setVerticalGradient(cy - k, wool, cy + k * 0.3, wool.darker(0.1));
    c.fillAndOutline(kInk, outlineFor(s));
    cairo_new_path(cr);
    // The head is centred on the height of the neck's top edge and is wider than it, which covers
    // that edge and its outline.
    c.ellipse(cx + k * 0.55, cy - k * 0.62, k * 0.3, k * 0.2);
    c.setColor(wool);
    c.fillAndOutline(kInk, outlineFor(s));
    for (double ex : {0.36, 0.5}) {
        cairo_new_path(cr);
        c.ellipse(cx + ex * k, cy - k * 0.9, k * 0.06, k * 0.15);
        c.setColor(wool.darker(0.08));
        c.fillAndOutline(kInk, outlineFor(s) * 0.7);
    }
    cairo_new_path(cr);
    c.circle(cx + k * 0.55, cy - k * 0.66, k * 0.06);
    c.setColor(kInk);
    cairo_fill(cr);
    // No colour is set for the nostril because cairo keeps its source after a fill, so it reuses
    // the eye's ink. A colour change placed between the two would recolour it.
    cairo_new_path(cr);
    c.ellipse(cx + k * 0.78, cy - k * 0.58, k * 0.04, k * 0.03);
    cairo_fill(cr);
}

void drawBear(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    const Rgba fur = Rgba::hex(0xa8683a);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        c.circle(cx + side * k * 0.62, cy - k * 0.58, k * 0.28);
        c.setColor(fur);
        c.fillAndOutline(kInk, outlineFor(s));
        cairo_new_path(cr);
        c.circle(cx + side * k * 0.62, cy - k * 0.58, k * 0.14);
        c.setColor(Rgba::hex(0xe8b48a));
        cairo_fill(cr);
    }
    // The head covers the inner part of both ears, which is why they are painted complete, inner
    // ear included, before it.
    cairo_new_path(cr);
    c.ellipse(cx, cy + k * 0.05, k * 0.85, k * 0.78);
    c.setVerticalGradient(cy - k, fur.lighter(0.2), cy + k, fur.darker(0.2));
    c.fillAndOutline(kInk, outlineFor(s));
    cairo_new_path(cr);
    c.ellipse(cx, cy + k * 0.35, k * 0.38, k * 0.28);
    c.setColor(Rgba::hex(0xf0c9a0));
    c.fillAndOutline(kInk, outlineFor(s) * 0.7);
    cairo_new_path(cr);
    c.ellipse(cx, cy + k * 0.26, k * 0.13, k * 0.09);
    c.setColor(kInk);
    cairo_fill(cr);
    // Eyes and blush are fitted around the muzzle: the eyes end at 0.06 k, just above its top at
    // 0.07 k, and the blush starts 0.46 k from the middle, outside its half width of 0.38 k.
    // Resizing the muzzle means moving these too.
    eyesAndSmile(c, cx, cy - k * 0.08, k, 0.34);
    cheeks(c, cx, cy + k * 0.22, k, 0.58);
}

void drawFox(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    const Rgba fur = Rgba::hex(0xff8a2a);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Points are in units of k around the centre. Multiplying only x by side mirrors the ear;
        // that also reverses the winding, which makes no difference to a single filled triangle.
        polygon(cr, {{side * 0.25, -0.35}, {side * 0.8, -0.95}, {side * 0.85, -0.1}}, cx, cy, k);
        c.setColor(fur);
        c.fillAndOutline(kInk, outlineFor(s));
        cairo_new_path(cr);
        polygon(cr, {{side * 0.42, -0.35}, {side * 0.75, -0.75}, {side * 0.75, -0.25}}, cx, cy, k);
        c.setColor(Rgba::hex(0x5a2a10));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - k * 0.9, cy - k * 0.2);
    cairo_curve_to(cr, cx - k * 0.8, cy - k * 0.75, cx + k * 0.8, cy - k * 0.75, cx + k * 0.9, cy - k * 0.2);
    cairo_curve_to(cr, cx + k * 0.8, cy + k * 0.3, cx + k * 0.3, cy + k * 0.85, cx, cy + k * 0.9);
    cairo_curve_to(cr, cx - k * 0.3, cy + k * 0.85, cx - k * 0.8, cy + k * 0.3, cx - k * 0.9, cy - k * 0.2);
    cairo_close_path(cr);
    c.setVerticalGradient(cy - k, fur.lighter(0.2), cy + k, fur.darker(0.15));
    c.fillAndOutline(kInk, outlineFor(s));
    // white cheeks
    cairo_new_path(cr);
    cairo_move_to(cr, cx - k * 0.85, cy + k * 0.05);
    // The upper edge dips to 0.88 k at the chin while the lower edge returns through 0.9 k, so the
    // patch narrows there to 0.02 k, one pixel at s = 100. The nose is painted over this narrow
    // point.
    cairo_curve_to(cr, cx - k * 0.4, cy + k * 0.05, cx - k * 0.15, cy + k * 0.3, cx, cy + k * 0.88);
    cairo_curve_to(cr, cx + k * 0.15, cy + k * 0.3, cx + k * 0.4, cy + k * 0.05, cx + k * 0.85,
                   cy + k * 0.05);
    cairo_curve_to(cr, cx + k * 0.6, cy + k * 0.5, cx + k * 0.3, cy + k * 0.85, cx, cy + k * 0.9);
    cairo_curve_to(cr, cx - k * 0.3, cy + k * 0.85, cx - k * 0.6, cy + k * 0.5, cx - k * 0.85, cy + k * 0.05);
    c.setColor(Rgba::hex(0xfff6ea));
    cairo_fill(cr);
    cairo_new_path(cr);
    c.ellipse(cx, cy + k * 0.78, k * 0.12, k * 0.08);
    c.setColor(kInk);
    cairo_fill(cr);
    eyesAndSmile(c, cx, cy - k * 0.05, k, 0.35);
}

void drawChick(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    cairo_new_path(cr);
    // The middle tip rises to 1.05 k, slightly beyond s / 2 above cy. The body painted next
    // overlaps the base of the tuft.
    polygon(cr, {{-0.1, -0.85}, {0.0, -1.05}, {0.08, -0.82}, {0.25, -0.98}, {0.2, -0.75}}, cx, cy, k);
    c.setColor(Rgba::hex(0xffd21a));
    c.fillAndOutline(kInk, outlineFor(s) * 0.8);
    cairo_new_path(cr);
    c.ellipse(cx, cy + k * 0.02, k * 0.82, k * 0.85);
    c.setVerticalGradient(cy - k, Rgba::hex(0xfff27a), cy + k, Rgba::hex(0xffb800));
    c.fillAndOutline(kInk, outlineFor(s));
    // wing
    cairo_new_path(cr);
    c.ellipse(cx - k * 0.55, cy + k * 0.35, k * 0.25, k * 0.32);
    c.setColor(Rgba::hex(0xffc400));
    c.fillAndOutline(kInk, outlineFor(s) * 0.7);
    cairo_new_path(cr);
    polygon(cr, {{-0.2, 0.1}, {0.2, 0.1}, {0, 0.42}}, cx, cy, k);
    c.setColor(Rgba::hex(0xff7a1a));
    c.fillAndOutline(kInk, outlineFor(s) * 0.7);
    eyesAndSmile(c, cx, cy - k * 0.2, k, 0.3);
    // The left blush overlaps the top of the wing, so this call has to stay after the wing.
    cheeks(c, cx, cy + k * 0.08, k, 0.55);
}

void drawPanda(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        c.circle(cx + side * k * 0.62, cy - k * 0.6, k * 0.26);
        c.setColor(kInk);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    c.ellipse(cx, cy + k * 0.05, k * 0.85, k * 0.78);
    c.setVerticalGradient(cy - k, kWhite, cy + k, Rgba::hex(0xd8dde6));
    c.fillAndOutline(kInk, outlineFor(s));
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The dark patches replace the shared eye helper, whose ink pupils would vanish on them.
        // Only the glint marks the gaze, and here its offset is mirrored, so both glints sit
        // slightly towards the middle.
        c.ellipse(cx + side * k * 0.33, cy - k * 0.02, k * 0.2, k * 0.25);
        c.setColor(kInk);
        cairo_fill(cr);
        cairo_new_path(cr);
        c.circle(cx + side * k * 0.31, cy - k * 0.05, k * 0.07);
        c.setColor(kWhite);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    c.ellipse(cx, cy + k * 0.32, k * 0.12, k * 0.08);
    c.setColor(kInk);
    cairo_fill(cr);
}

void drawBossFace(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double k = s / 2;
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        polygon(cr, {{side * 0.45, -0.5}, {side * 0.95, -1.0}, {side * 0.75, -0.3}}, cx, cy, k);
        c.setColor(Rgba::hex(0xd8dce6));
        c.fillAndOutline(kInk, outlineFor(s));
    }
    // The box starts at -0.62 k, above both base corners of each horn, so only the outer part of
    // the horns shows.
    glossyBox(c, cx - k * 0.82, cy - k * 0.62, k * 1.64, k * 1.5, k * 0.35, Rgba::hex(0x7a3fc0),
              outlineFor(s));
    // angry eyes
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // With y down, the inner top corner at -0.12 lies lower than the outer one at -0.32, and
        // this slope towards the middle makes the scowl.
        polygon(cr, {{side * 0.12, -0.12}, {side * 0.6, -0.32}, {side * 0.55, 0.08}, {side * 0.15, 0.1}}, cx,
                cy, k);
        c.setColor(Rgba::hex(0xfff03a));
        c.fillAndOutline(kInk, outlineFor(s) * 0.8);
        cairo_new_path(cr);
        c.circle(cx + side * k * 0.34, cy - k * 0.04, k * 0.08);
        c.setColor(Rgba::hex(0xe8241a));
        cairo_fill(cr);
    }
    // teeth
    cairo_new_path(cr);
    c.roundedRect(cx - k * 0.5, cy + k * 0.3, k * 1.0, k * 0.38, k * 0.08);
    c.setColor(kInk);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        polygon(cr, {{-0.45 + i * 0.2, 0.32}, {-0.35 + i * 0.2, 0.52}, {-0.25 + i * 0.2, 0.32}}, cx, cy, k);
        c.setColor(kWhite);
        cairo_fill(cr);
    }
}

} // namespace ui
