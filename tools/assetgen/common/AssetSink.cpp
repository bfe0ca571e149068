/*
 * Writes generated files under one root folder and keeps a shared tally of the results. The save
 * methods get their target path from prepare(), write the file without holding the mutex, and then
 * call either record() or fail(). The mutex guards only the list of written paths and the failure
 * flag, so slow encoding on one thread does not hold up the others.
 */
#include "common/AssetSink.h"

#include <stb_image_write.h>

#include <cstdio>
#include <fstream>

AssetSink::AssetSink(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path AssetSink::prepare(const std::string& rel) {
    std::filesystem::path full = _root / rel;
    // With an error_code this call does not throw. A folder that could not be made shows up when
    // the save method fails to open its file.
    std::error_code ec;
    std::filesystem::create_directories(full.parent_path(), ec);
    return full;
}

void AssetSink::record(const std::string& rel) {
    std::lock_guard lock(_mutex);
    _written.push_back(rel);
}

void AssetSink::savePng(const std::string& rel, cairo_surface_t* surface) {
    // Cairo may still hold pending drawing, so flush before the pixels are read.
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, prepare(rel).c_str()) != CAIRO_STATUS_SUCCESS) {
        fail("cannot write " + rel);
        return;
    }
    record(rel);
}

void AssetSink::saveJpeg(const std::string& rel, cairo_surface_t* surface, int quality) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // Rows start stride bytes apart, which may be more than w * 4, while rgb is packed without
        // gaps.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x]; // premultiplied ARGB; a JPEG layer is drawn opaque
            unsigned char* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            out[0] = (p >> 16) & 0xff;
            out[1] = (p >> 8) & 0xff;
            out[2] = p & 0xff;
        }
    }
    if (!stbi_write_jpg(prepare(rel).c_str(), w, h, 3, rgb.data(), quality)) {
        fail("cannot write " + rel);
        return;
    }
    record(rel);
}

void AssetSink::saveText(const std::string& rel, const std::string& text) {
    std::ofstream out(prepare(rel), std::ios::binary);
    out << text;
    // A failed open leaves the stream in a failed state, so this test covers opening as well.
    if (!out) {
        fail("cannot write " + rel);
        return;
    }
    record(rel);
}

void AssetSink::saveBytes(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(prepare(rel), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        fail("cannot write " + rel);
        return;
    }
    record(rel);
}

std::vector<std::string> AssetSink::written() const {
    // The copy is made under the lock, so the caller can walk it while other threads go on
    // recording.
    std::lock_guard lock(_mutex);
    return _written;
}

void AssetSink::fail(const std::string& message) {
    std::fprintf(stderr, "assetgen: %s\n", message.c_str());
    std::lock_guard lock(_mutex);
    _failed = true;
}

bool AssetSink::failed() const {
    std::lock_guard lock(_mutex);
    return _failed;
}
