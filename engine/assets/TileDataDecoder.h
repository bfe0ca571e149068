#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Turns the text inside a TMX layer's <data> element into GIDs.
class TileDataDecoder {
  public:
    // Bits Tiled sets in a GID for flipped and rotated tiles; the tile number is the rest.
    static constexpr std::uint32_t kFlipFlags = 0xF0000000u;

    // Decodes `count` GIDs from `text` in the given encoding ("csv" or "base64") and
    // compression ("", "zlib" or "gzip"), flip flags removed. On failure returns false with
    // a short description of the fault in `fault`.
    static bool decode(const std::string& text, const std::string& encoding, const std::string& compression,
                       std::size_t count, std::vector<std::uint32_t>& out, std::string& fault);

    // Standard base64 with whitespace ignored; false on any other stray character.
    static bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out);
    // Inflates a zlib or gzip stream that must give exactly `expectedBytes` bytes.
    static bool inflateExact(const std::vector<std::uint8_t>& in, bool gzip, std::size_t expectedBytes,
                             std::vector<std::uint8_t>& out, std::string& fault);
};

} // namespace engine
