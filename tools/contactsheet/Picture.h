#pragma once
#include <cairo.h>

#include <filesystem>

// A loaded picture as a cairo surface (owned; null when the file cannot be read).
class Picture {
  public:
    // PNG through cairo, JPEG through stb_image.
    explicit Picture(const std::filesystem::path& file);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    cairo_surface_t* surface() const { return _surface; }
    int width() const;
    int height() const;

  private:
    cairo_surface_t* _surface = nullptr;
};
