#pragma once
#include <cairo.h>

#include <string>

// A colour with components in 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    static Rgba hex(unsigned rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    Rgba lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
    Rgba darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
};

// A cairo image surface with the drawing habits of our cartoon style: filled shapes with a dark
// outline, vertical gradients, bold outlined text. Cairo's y axis points down (picture space).
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;

    cairo_t* cr() const { return _cr; }
    cairo_surface_t* surface() const { return _surface; }
    int width() const { return _width; }
    int height() const { return _height; }

    // Path builders (they only add to the current path).
    void roundedRect(double x, double y, double w, double h, double radius);
    void circle(double cx, double cy, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    void star(double cx, double cy, double outer, double inner, int points = 5);

    void setColor(const Rgba& c);
    // A vertical gradient source from top colour to bottom colour over [y0, y1].
    void setVerticalGradient(double y0, const Rgba& top, double y1, const Rgba& bottom);
    // Fills the current path with the current source, then strokes it with the outline colour.
    void fillAndOutline(const Rgba& outline, double lineWidth);
    // Fills the current path with a top-to-bottom gradient of `base` and outlines it.
    void fillShaded(const Rgba& base, const Rgba& outline, double lineWidth, double y0, double y1);

    // Bold DejaVu Sans text centred on (cx, cy), filled and outlined.
    void text(const std::string& s, double cx, double cy, double size, const Rgba& fill,
              const Rgba& outline = Rgba::hex(0x222222), double outlineWidth = 3.0, bool bold = true);
    // The width a text would take, for fitting text into a box.
    double textWidth(const std::string& s, double size, bool bold = true) const;
    // The largest size up to maxSize at which the text fits into maxWidth.
    double fitTextSize(const std::string& s, double maxWidth, double maxSize, bool bold = true) const;

    void clear();

  private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};
