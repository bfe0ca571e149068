#pragma once
// Drawing habits shared by every menu, dialog and HUD picture: glossy buttons, panels,
// ribbons and outlined text. Cairo coordinates (y down) throughout.
#include "common/Canvas.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The house palette: one dark outline colour and a few saturated fills that sit well together.
inline const Rgba kInk = Rgba::hex(0x241a33);
inline const Rgba kWhite = Rgba::hex(0xffffff);
inline const Rgba kGold = Rgba::hex(0xffc21a);
inline const Rgba kOrange = Rgba::hex(0xff8a1c);
inline const Rgba kRed = Rgba::hex(0xe8393a);
inline const Rgba kGreen = Rgba::hex(0x4cbf3a);
inline const Rgba kBlue = Rgba::hex(0x2f8ff0);
inline const Rgba kPurple = Rgba::hex(0x8f4fe0);
inline const Rgba kCream = Rgba::hex(0xfff4da);
inline const Rgba kPanelBlue = Rgba::hex(0x2c5fb5);

// Rounded box with a top-to-bottom gradient of `base`, a soft white gloss over its upper half
// and a dark outline.
void glossyBox(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& base,
               double line = 3.0);
// Soft white gloss clipped to a rounded box (for shapes filled by other means).
void gloss(Canvas& c, double x, double y, double w, double h, double radius, double strength = 0.5);
// A circle with gradient, gloss and outline.
void glossyDisc(Canvas& c, double cx, double cy, double r, const Rgba& base, double line = 3.0);

// Outlined bold text, centred, shrunk to fit maxWidth; a soft drop shadow sits under it.
void label(Canvas& c, const std::string& s, double cx, double cy, double size, double maxWidth,
           const Rgba& fill = kWhite, const Rgba& outline = kInk, double outlineWidth = 3.0);
// Outlined text whose left (align 0), centre (0.5) or right (1) edge lies at x.
void labelAligned(Canvas& c, const std::string& s, double x, double cy, double size, double align,
                  const Rgba& fill = kWhite, const Rgba& outline = kInk, double outlineWidth = 2.0,
                  bool bold = true);
// Several centred lines, the block centred vertically on cy.
void lines(Canvas& c, const std::vector<std::string>& text, double cx, double cy, double size,
           double lineHeight, double maxWidth, const Rgba& fill = kWhite, const Rgba& outline = kInk,
           double outlineWidth = 2.0);

// A picture holding nothing but one outlined title text, fitted to the picture.
Canvas textPicture(int w, int h, const std::string& s, const Rgba& fill, const Rgba& outline = kInk,
                   double outlineWidth = 3.5);
// A glossy button picture with a centred caption.
Canvas textButton(int w, int h, const Rgba& base, const std::string& caption, double textSize = 0);

// A dialog panel: thick coloured frame, light inner face, a row of rivets of the frame colour.
void panel(Canvas& c, double x, double y, double w, double h, const Rgba& frame, const Rgba& face);
// A banner ribbon with folded tails, filling the given box.
void ribbon(Canvas& c, double x, double y, double w, double h, const Rgba& base);
// Adds a closed polygon whose points are given in units of k around (cx, cy).
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double cx, double cy,
             double k);
// The outline width that suits a small drawing `size` pixels across.
double outlineFor(double size);

// Rays of light fanning out from a centre (behind banners and prizes).
void rays(Canvas& c, double cx, double cy, double r, int count, const Rgba& colour);

} // namespace ui
