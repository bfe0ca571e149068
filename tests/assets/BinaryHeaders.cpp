/*
 * Reads only the first bytes of a file and picks the size, format or sound length out of fixed
 * header positions. Every reader goes through head, which returns fewer bytes than asked for a
 * short or unopenable file, so each one checks the length before it indexes. A mismatch gives an
 * empty result or false, not an exception.
 */
#include "BinaryHeaders.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace {
std::vector<std::uint8_t> head(const std::filesystem::path& file, size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
} // namespace

std::optional<PictureSize> pngSize(const std::filesystem::path& file) {
    static const std::uint8_t kMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto bytes = head(file, 24);
    // The IHDR chunk must come first in a PNG, so width and height sit at bytes 16 and 20.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kMagic, 8) != 0 ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0)
        return std::nullopt;
    return PictureSize{static_cast<int>(bigEndian(&bytes[16])), static_cast<int>(bigEndian(&bytes[20]))};
}

bool looksLikeJpeg(const std::filesystem::path& file) {
    const auto bytes = head(file, 3);
    return bytes.size() == 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

std::optional<PictureSize> jpegSize(const std::filesystem::path& file) {
    const auto b = head(file, 1 << 16);
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8)
        return std::nullopt;
    // Walk the marker segments up to the start-of-frame one, which holds the size.
    for (size_t p = 2; p + 9 < b.size();) {
        if (b[p] != 0xff)
            return std::nullopt;
        const std::uint8_t marker = b[p + 1];
        // The length counts its own two bytes but not the marker's, hence the extra 2 below: a
        // length of 16 at p = 2 leads to p = 20.
        const size_t length = (size_t{b[p + 2]} << 8) | b[p + 3];
        if (marker >= 0xc0 && marker <= 0xc3)
            return PictureSize{(b[p + 7] << 8) | b[p + 8], (b[p + 5] << 8) | b[p + 6]};
        p += 2 + length;
    }
    return std::nullopt;
}

std::optional<Mp3Facts> gaplessMp3Facts(const std::filesystem::path& file) {
    const auto b = head(file, 400);
    // MPEG-1 layer III frame sync and header.
    if (b.size() < 200 || b[0] != 0xff || (b[1] & 0xfe) != 0xfa)
        return std::nullopt;
    constexpr int kRates[3] = {44100, 48000, 32000};
    const int rateIndex = (b[2] >> 2) & 3;
    if (rateIndex == 3)
        return std::nullopt;
    const bool mono = (b[3] >> 6) == 3;
    // The tag sits after the side information, whose size depends on the channel count.
    size_t p = mono ? 4 + 17 : 4 + 32;
    if (std::memcmp(&b[p], "Info", 4) != 0 && std::memcmp(&b[p], "Xing", 4) != 0)
        return std::nullopt;
    const std::uint32_t flags = bigEndian(&b[p + 4]);
    p += 8;
    if (!(flags & 1))
        return std::nullopt;
    const long frames = bigEndian(&b[p]);
    p += 4;
    if (flags & 2)
        p += 4;
    if (flags & 4)
        p += 100;
    if (flags & 8)
        p += 4;
    // p is at most 156 here, with stereo and every optional field, so the earlier 200-byte check
    // covers the reads up to this point.
    if (p + 24 > b.size() || std::memcmp(&b[p], "LAME", 4) != 0)
        return std::nullopt;
    const std::uint8_t* d = &b[p + 21];
    // Two 12-bit values share three bytes: 24 05 00 in hex gives delay 576 and padding 1280, so 10
    // frames yield 11520 - 576 - 1280 = 9664 samples.
    const long delay = (d[0] << 4) | (d[1] >> 4);
    const long padding = ((d[1] & 0x0f) << 8) | d[2];
    return Mp3Facts{kRates[rateIndex], frames * 1152 - delay - padding};
}
