#pragma once
// Writes RGBA pictures as PNG files (screenshots).

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

class PngFile {
  public:
    /// Writes width x height RGBA bytes (top row first) to path, whole or not at all; false
    /// (one log line naming the path and the reason) on failure.
    static bool write(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);
};

} // namespace desktop
