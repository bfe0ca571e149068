#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

// Writes generated files under one root and remembers every path written.
// Modules run on their own threads, so every method is safe to call concurrently.
class AssetSink {
  public:
    explicit AssetSink(std::filesystem::path root);

    // Straight-alpha PNG, as cairo writes it.
    void savePng(const std::string& rel, cairo_surface_t* surface);
    // Opaque JPEG (alpha dropped), for the large background layers.
    void saveJpeg(const std::string& rel, cairo_surface_t* surface, int quality = 90);
    void saveText(const std::string& rel, const std::string& text);
    void saveBytes(const std::string& rel, const std::vector<std::uint8_t>& bytes);

    // Absolute path of a relative asset path; creates its folder.
    std::filesystem::path prepare(const std::string& rel);
    const std::filesystem::path& root() const { return _root; }
    std::vector<std::string> written() const;
    // Records a failure; main exits non-zero when any module failed.
    void fail(const std::string& message);
    bool failed() const;

  private:
    void record(const std::string& rel);

    std::filesystem::path _root;
    mutable std::mutex _mutex;
    std::vector<std::string> _written;
    bool _failed = false;
};
