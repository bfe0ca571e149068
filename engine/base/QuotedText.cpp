/*
 * Builds a quoted, escaped copy of a text by walking it from the front. At each position the loop
 * escapes a quote or backslash, copies a whole printable character, or writes a single byte as
 * hex. The decoder decides between the last two by returning a sequence length, where 0 means
 * escape.
 */
#include "engine/base/QuotedText.h"

#include <cstdio>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence of a printable character at text[i], or 0.
// C1 controls (U+0080..U+009F) count as unprintable: some terminals obey them.
std::size_t printableSequence(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead >= 0x20 && lead < 0x7f)
        return 1;
    std::size_t length = 0;
    unsigned codePoint = 0;
    // 0xc0 and 0xc1 are left out because they could only start overlong forms.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0u) != 0x80u)
            return 0;
        // Each continuation byte adds six bits: c3 a9 starts as 3, then becomes 0xc0 | 0x29 =
        // 0xe9.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3fu);
    }
    // Indexed by length: the lowest code point that really needs that many bytes.
    const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = codePoint < smallest[length];
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    if (overlong || surrogate || codePoint > 0x10ffff || codePoint < 0xa0)
        return 0;
    return length;
}

} // namespace

std::string quoteSafely(std::string_view text) {
    std::string out = "'";
    std::size_t i = 0;
    // The limit counts input bytes and is tested only between characters, so a four-byte character
    // starting at 119 is still copied whole and ends at 123.
    while (i < text.size() && i < kMaxQuotedBytes) {
        if (text[i] == '\'' || text[i] == '\\') {
            out += '\\';
            out += text[i++];
            continue;
        }
        const std::size_t length = printableSequence(text, i);
        if (length == 0) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += escape;
            // Skips one byte only, so a valid character right after a stray byte is still
            // recognised.
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    out += '\'';
    if (i < text.size())
        out += "...";
    return out;
}

} // namespace engine
