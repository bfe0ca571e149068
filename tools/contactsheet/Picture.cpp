/*
 * Loads an image file into a cairo surface that the Picture owns and destroys. Files ending in
 * .png go to cairo and all others through stb_image, and either kind of failure ends as a null
 * surface, for which width and height report 0.
 */
#include "Picture.h"

#include <stb_image.h>

#include <cstdint>

namespace {
cairo_surface_t* loadJpeg(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* rgb = stbi_load(file.c_str(), &w, &h, &channels, 3);
    if (!rgb)
        return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, which cairo chooses and which may be larger than w * 4.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = rgb + (static_cast<size_t>(y) * w + x) * 3;
            // Cairo wants one native-endian word per pixel: bytes 255, 128, 0 become 0xffff8000.
            row[x] = 0xff000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    cairo_surface_mark_dirty(s);
    stbi_image_free(rgb);
    return s;
}
} // namespace

Picture::Picture(const std::filesystem::path& file) {
    cairo_surface_t* s = nullptr;
    if (file.extension() == ".png")
        s = cairo_image_surface_create_from_png(file.c_str());
    else
        s = loadJpeg(file);
    // Cairo reports a bad PNG through an error surface, not a null pointer.
    if (s && cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        s = nullptr;
    }
    _surface = s;
}

Picture::~Picture() {
    if (_surface)
        cairo_surface_destroy(_surface);
}

int Picture::width() const {
    return _surface ? cairo_image_surface_get_width(_surface) : 0;
}
int Picture::height() const {
    return _surface ? cairo_image_surface_get_height(_surface) : 0;
}
