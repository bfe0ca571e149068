/*
 * Turns layer text into exactly `count` tile numbers, or fails with a reason. CSV is parsed
 * straight into numbers, while base64 goes through raw bytes, optional inflation, a size check and
 * assembly of four bytes per tile. Both routes strip the flip bits last, so callers get plain tile
 * numbers. The functions share no state, and the result counts only when true is returned.
 */
#include "engine/assets/TileDataDecoder.h"

#include <zlib.h>

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
// Gives the character's position in the alphabet A-Z, a-z, 0-9, +, /, so 'b' gives 1 + 26 = 27.
// Anything else, '=' included, gives -1.
int base64Digit(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Treats any run of commas and whitespace as one separator, so line breaks and a trailing comma do
// no harm. After a failure `out` may still hold the numbers read before the fault.
bool decodeCsv(const std::string& text, std::size_t count, std::vector<std::uint32_t>& out,
               std::string& fault) {
    out.clear();
    out.reserve(count);
    const char* p = text.c_str();
    while (*p != '\0') {
        while (*p == ',' || std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        if (*p == '\0')
            break;
        // strtoull would accept a sign and wrap "-1" to a huge value, so a digit is required
        // first. That also guarantees `end` lies past `p`, which keeps the loop moving.
        if (!std::isdigit(static_cast<unsigned char>(*p))) {
            fault = "csv data holds something other than tile numbers";
            return false;
        }
        char* end = nullptr;
        const unsigned long long value = std::strtoull(p, &end, 10);
        // Digits too long for 64 bits come back from strtoull as the largest unsigned long long,
        // so this test rejects them too.
        if (value > 0xFFFFFFFFull) {
            fault = "csv tile number out of range";
            return false;
        }
        // Checked before the push, so surplus text stops the parse at once instead of growing the
        // list past `count`.
        if (out.size() == count) {
            fault = "more tiles than the layer holds";
            return false;
        }
        // The range test comes before the mask: 2147483653 (0x80000005) fits in 32 bits and is
        // stored as 5.
        out.push_back(static_cast<std::uint32_t>(value) & ~TileDataDecoder::kFlipFlags);
        p = end;
    }
    if (out.size() != count) {
        fault = "fewer tiles than the layer holds";
        return false;
    }
    return true;
}
} // namespace

// Shifts six bits in per character and takes a byte out whenever eight are waiting. For "AQ==", A
// (0) and Q (16) leave 16 in 12 bits; the top eight give the byte 1, and the last four are dropped
// as filler.
bool TileDataDecoder::decodeBase64(const std::string& text, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    bool padding = false;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (std::isspace(c))
            continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int digit = base64Digit(c);
        // Once '=' has been seen only more '=' or whitespace may follow, so two encoded blocks
        // joined together are rejected.
        if (digit < 0 || padding)
            return false;
        // Bytes already written are never cleared from `bits`; they shift off the top, and the
        // 0xFF mask hides them until then.
        bits = (bits << 6) | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<std::uint8_t>((bits >> bitCount) & 0xFF));
        }
    }
    return true;
}

bool TileDataDecoder::inflateExact(const std::vector<std::uint8_t>& in, bool gzip, std::size_t expectedBytes,
                                   std::vector<std::uint8_t>& out, std::string& fault) {
    // One byte of room past the layer tells "exactly right" from "too long".
    out.assign(expectedBytes + 1, 0);
    // Zeroed allocator fields make zlib use its default allocation functions, so the braces are
    // required.
    z_stream stream{};
    // 15 selects the largest window with a zlib header; adding 16 makes zlib expect a gzip header
    // instead.
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) {
        fault = "cannot start the decompressor";
        out.clear();
        return false;
    }
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // All input and all output room are supplied at once, so a single Z_FINISH call either reaches
    // the end of the stream or fails.
    const int status = inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    out.resize(expectedBytes);
    // Length is tested before status because an overlong stream fills the buffer and may stop
    // short of Z_STREAM_END. For 2 tiles, 8 bytes are expected and 9 offered: a ninth byte means
    // too much data, not a broken stream.
    if (produced > expectedBytes) {
        fault = "more tile data than the layer holds";
    } else if (status != Z_STREAM_END) {
        fault = gzip ? "broken gzip data" : "broken zlib data";
    } else if (produced < expectedBytes) {
        fault = "fewer tiles than the layer holds";
    } else {
        return true;
    }
    out.clear();
    return false;
}

bool TileDataDecoder::decode(const std::string& text, const std::string& encoding,
                             const std::string& compression, std::size_t count,
                             std::vector<std::uint32_t>& out, std::string& fault) {
    out.clear();
    if (encoding == "csv") {
        if (!compression.empty()) {
            fault = "csv data cannot be compressed";
            return false;
        }
        return decodeCsv(text, count, out, fault);
    }
    if (encoding != "base64") {
        fault = "unknown data encoding \"" + encoding + "\"";
        return false;
    }
    std::vector<std::uint8_t> raw;
    if (!decodeBase64(text, raw)) {
        fault = "broken base64 data";
        return false;
    }
    const std::size_t expectedBytes = count * 4;
    std::vector<std::uint8_t> bytes;
    if (compression.empty()) {
        bytes = std::move(raw);
    } else if (compression == "zlib" || compression == "gzip") {
        if (!inflateExact(raw, compression == "gzip", expectedBytes, bytes, fault))
            return false;
    } else {
        fault = "unsupported compression \"" + compression + "\"";
        return false;
    }
    // Inflated data already has this size, so the test matters for uncompressed base64, and it
    // keeps the indexing below in range.
    if (bytes.size() != expectedBytes) {
        fault = bytes.size() < expectedBytes ? "fewer tiles than the layer holds"
                                             : "more tiles than the layer holds";
        return false;
    }
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // GIDs are stored little-endian, whatever the machine.
        const std::uint32_t gid = static_cast<std::uint32_t>(bytes[i * 4]) |
                                  static_cast<std::uint32_t>(bytes[i * 4 + 1]) << 8 |
                                  static_cast<std::uint32_t>(bytes[i * 4 + 2]) << 16 |
                                  static_cast<std::uint32_t>(bytes[i * 4 + 3]) << 24;
        // Bytes 05 00 00 80 assemble to 0x80000005 and are stored as 5.
        out[i] = gid & ~kFlipFlags;
    }
    return true;
}

} // namespace engine
