/*
 * Draws a text label into an RGBA picture with stb_truetype. The first rasterize or hasFont call
 * loads one font file, and the singleton keeps the result of that single attempt. rasterize
 * decodes the UTF-8 text, breaks it into lines, sizes the picture from the box or the text,
 * gathers glyph coverage in an 8-bit buffer and at the end combines that with the request's
 * colour. Without a font it still delivers a blank picture but returns false.
 */
#include "engine/assets/TextRasterizer.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"

#ifndef RUNNER_FONT_PATH
#define RUNNER_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace engine {

namespace {
// Labels are short; the bound keeps a runaway string from asking for a huge picture.
constexpr int kMaxSide = 4096;

std::vector<std::uint32_t> decodeUtf8(const std::string& text) {
    std::vector<std::uint32_t> codepoints;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the sequence length; 0 marks a byte that cannot start one. Such a
        // byte, or a sequence cut off by the end of the text, becomes U+FFFD and the scan moves on
        // one byte.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            codepoints.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask leaves the lead byte's payload bits. For the bytes C3 A9: length 2, mask 1F, C3
        // gives 3; shifted by 6 and joined with 29 that is E9, the letter é.
        std::uint32_t value = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        codepoints.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return codepoints;
}

struct Line {
    std::vector<std::uint32_t> codepoints;
    float width = 0.0f;
};
} // namespace

TextRasterizer& TextRasterizer::getInstance() {
    static TextRasterizer instance;
    return instance;
}

bool TextRasterizer::loadFont() {
    if (_tried)
        return _loaded;
    // Set before the attempt, so a missing font is opened and logged once, not for each label.
    _tried = true;
    std::FILE* file = std::fopen(RUNNER_FONT_PATH, "rb");
    if (file != nullptr) {
        unsigned char buffer[65536];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            _fontData.insert(_fontData.end(), buffer, buffer + got);
        std::fclose(file);
    }
    // The stbtt_fontinfo lives in these bytes and, after stbtt_InitFont, points into _fontData, so
    // _fontData must not grow or move once the font is loaded.
    _fontInfo.assign(sizeof(stbtt_fontinfo), 0);
    auto* info = reinterpret_cast<stbtt_fontinfo*>(_fontInfo.data());
    _loaded = !_fontData.empty() &&
              stbtt_InitFont(info, _fontData.data(), stbtt_GetFontOffsetForIndex(_fontData.data(), 0)) != 0;
    if (!_loaded)
        log(LogLevel::Error, "%s: cannot read the label font; labels stay blank", RUNNER_FONT_PATH);
    return _loaded;
}

bool TextRasterizer::hasFont() {
    return loadFont();
}

bool TextRasterizer::rasterize(const Request& request, DecodedImage& out) {
    // Clamping alone would let NaN through, so non-finite values get a fixed value instead. For
    // the box, 0 means that side follows the text.
    const float fontSize =
        std::isfinite(request.fontSize) ? std::clamp(request.fontSize, 1.0f, 512.0f) : 12.0f;
    const float boxWidth = std::isfinite(request.dimensions.width)
                               ? std::clamp(request.dimensions.width, 0.0f, float(kMaxSide))
                               : 0.0f;
    const float boxHeight = std::isfinite(request.dimensions.height)
                                ? std::clamp(request.dimensions.height, 0.0f, float(kMaxSide))
                                : 0.0f;
    if (!loadFont()) {
        // At least 1x1, then zeroed so that the label is transparent rather than showing the
        // placeholder's pixels.
        out = ImageDecoder::placeholder(std::max(1, int(boxWidth)), std::max(1, int(boxHeight)));
        std::fill(out.pixels.begin(), out.pixels.end(), 0);
        return false;
    }
    const auto* font = reinterpret_cast<const stbtt_fontinfo*>(_fontInfo.data());
    const float scale = stbtt_ScaleForMappingEmToPixels(font, fontSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(font, &ascent, &descent, &lineGap);
    // stb_truetype gives a descent below the baseline as a negative number, so subtracting adds
    // it: ascent 1900, descent -500 and gap 0 at scale 0.01 make 24 pixels.
    const float lineHeight = (ascent - descent + lineGap) * scale;

    auto advanceOf = [&](std::uint32_t codepoint, std::uint32_t next) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(font, static_cast<int>(codepoint), &advance, &bearing);
        const int kern = next != 0 ? stbtt_GetCodepointKernAdvance(font, static_cast<int>(codepoint),
                                                                   static_cast<int>(next))
                                   : 0;
        return (advance + kern) * scale;
    };
    auto measure = [&](const std::vector<std::uint32_t>& codepoints) {
        float width = 0.0f;
        for (std::size_t i = 0; i < codepoints.size(); ++i)
            width += advanceOf(codepoints[i], i + 1 < codepoints.size() ? codepoints[i + 1] : 0);
        return width;
    };

    // Split on newlines, then wrap at spaces (or anywhere, for a word wider than the box).
    std::vector<Line> lines(1);
    for (const std::uint32_t codepoint : decodeUtf8(request.text)) {
        if (codepoint == '\n') {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        line.codepoints.push_back(codepoint);
        // A line of one codepoint is never split, so a box narrower than a single glyph still gets
        // one glyph per line.
        if (boxWidth > 0.0f && line.codepoints.size() > 1 && measure(line.codepoints) > boxWidth) {
            std::vector<std::uint32_t>& cps = line.codepoints;
            auto space = std::find(cps.rbegin(), cps.rend(), static_cast<std::uint32_t>(' '));
            Line carried;
            if (space != cps.rend() && space != cps.rbegin()) {
                // For "ab cd" overflowing at d, rend - space is 3: "cd" moves to the next line and
                // resize(2) keeps "ab", dropping the space.
                const std::size_t cut = static_cast<std::size_t>(cps.rend() - space); // index after the space
                carried.codepoints.assign(cps.begin() + static_cast<long>(cut), cps.end());
                cps.resize(cut - 1);
            } else {
                carried.codepoints.push_back(cps.back());
                cps.pop_back();
            }
            // Has to come last: push_back can move the vector's elements, after which line and cps
            // no longer refer to anything valid.
            lines.push_back(std::move(carried));
        }
    }
    float widest = 0.0f;
    for (Line& line : lines) {
        line.width = measure(line.codepoints);
        widest = std::max(widest, line.width);
    }
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    // A box side that is set fixes the picture's side, otherwise the text does, rounded up; the
    // minimum of 1 gives empty text a picture too.
    const int width =
        std::clamp(static_cast<int>(std::ceil(boxWidth > 0.0f ? boxWidth : widest)), 1, kMaxSide);
    const int height =
        std::clamp(static_cast<int>(std::ceil(boxHeight > 0.0f ? boxHeight : textHeight)), 1, kMaxSide);

    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height, 0);
    float top = 0.0f;
    // top turns negative when the text is taller than the picture: 60 pixels of text in 40 give
    // -10 centred and -20 at the bottom. Rows outside are skipped below.
    if (request.vAlign == TextVAlignment::CENTER)
        top = (height - textHeight) * 0.5f;
    if (request.vAlign == TextVAlignment::BOTTOM)
        top = height - textHeight;
    std::vector<unsigned char> glyph;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = 0.0f;
        if (request.hAlign == TextHAlignment::CENTER)
            x = (width - line.width) * 0.5f;
        if (request.hAlign == TextHAlignment::RIGHT)
            x = width - line.width;
        const float baseline = top + static_cast<float>(l) * lineHeight + ascent * scale;
        for (std::size_t i = 0; i < line.codepoints.size(); ++i) {
            const int codepoint = static_cast<int>(line.codepoints[i]);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBox(font, codepoint, scale, scale, &x0, &y0, &x1, &y1);
            const int gw = x1 - x0, gh = y1 - y0;
            if (gw > 0 && gh > 0 && gw <= kMaxSide && gh <= kMaxSide) {
                glyph.assign(static_cast<std::size_t>(gw) * gh, 0);
                stbtt_MakeCodepointBitmap(font, glyph.data(), gw, gh, gw, scale, scale, codepoint);
                // Only the drawing position is rounded; x keeps its fraction, so rounding errors
                // do not add up along the line.
                const int left = static_cast<int>(std::lround(x)) + x0;
                const int upper = static_cast<int>(std::lround(baseline)) + y0;
                // The glyph renderer overwrites its box, and neighbouring boxes overlap:
                // keep the stronger coverage so one glyph never erases part of another.
                for (int gy = 0; gy < gh; ++gy) {
                    const int py = upper + gy;
                    if (py < 0 || py >= height)
                        continue;
                    for (int gx = 0; gx < gw; ++gx) {
                        const int px = left + gx;
                        if (px < 0 || px >= width)
                            continue;
                        std::uint8_t& cell = coverage[static_cast<std::size_t>(py) * width + px];
                        cell = std::max(cell, glyph[static_cast<std::size_t>(gy) * gw + gx]);
                    }
                }
            }
            x += advanceOf(line.codepoints[i], i + 1 < line.codepoints.size() ? line.codepoints[i + 1] : 0);
        }
    }
    out.width = width;
    out.height = height;
    out.pixels.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // Colour goes into every pixel, also uncovered ones, and only alpha varies: coverage 128
        // with alpha 200 gives 25600 / 255 = 100.
        out.pixels[i * 4] = request.color.r;
        out.pixels[i * 4 + 1] = request.color.g;
        out.pixels[i * 4 + 2] = request.color.b;
        out.pixels[i * 4 + 3] = static_cast<std::uint8_t>(coverage[i] * request.color.a / 255);
    }
    return true;
}

} // namespace engine
