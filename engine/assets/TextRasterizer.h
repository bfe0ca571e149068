#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ImageDecoder.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Lays out and rasterises text with the bundled DejaVu Sans through stb_truetype: UTF-8 in,
// an RGBA picture out (the colour in every pixel, coverage in alpha).
class TextRasterizer {
  public:
    struct Request {
        std::string text;
        float fontSize = 12.0f; // em size in design units
        Size dimensions;        // box to fit; zero width: no wrapping; zero height: as tall as the text
        TextHAlignment hAlign = TextHAlignment::LEFT;
        TextVAlignment vAlign = TextVAlignment::TOP;
        Color4B color = Color4B::WHITE;
    };

    // The process-wide rasteriser (loads the font file on first use).
    static TextRasterizer& getInstance();

    // Rasterises a request. The picture is at least 1 x 1; false (one log line, once) when
    // the font cannot be read, with an empty picture of the box's size.
    bool rasterize(const Request& request, DecodedImage& out);
    // True once the font file was read.
    bool hasFont();

  private:
    TextRasterizer() = default;
    bool loadFont();

    std::vector<unsigned char> _fontData;
    std::vector<unsigned char> _fontInfo; // storage for stb_truetype's font record
    bool _tried = false;
    bool _loaded = false;
};

} // namespace engine
