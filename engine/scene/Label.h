#pragma once
#include <string>

#include "engine/assets/TextRasterizer.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// System-font text. Every family name maps to the bundled DejaVu Sans, so text looks the same
// on every host. The text is rasterised into a picture of its own whenever it changes; the
// content size is that picture's size (the box, when dimensions are set). Anchor (0.5, 0.5).
class Label : public Node {
  public:
    // Text in `fontName` (ignored) at `fontSize`, optionally in a box with alignments.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);

    void setString(const std::string& text);
    const std::string& getString() const { return _request.text; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return _request.fontSize; }
    // Accepted for the call shape; every family is DejaVu Sans.
    void setSystemFontName(const std::string& fontName) { _fontName = fontName; }
    const std::string& getSystemFontName() const { return _fontName; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _request.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return _request.hAlign; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return _request.vAlign; }
    // The glyphs' own colour (the node colour tints on top of it).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _request.color; }
    // The rasterised text (for tests and screenshots).
    Texture* getTexture() const { return _texture.get(); }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

    Label();
    using Node::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
              TextHAlignment hAlign, TextVAlignment vAlign);

  private:
    void rasterize();

    TextRasterizer::Request _request;
    std::string _fontName;
    RefPtr<Texture> _texture;
};

} // namespace engine
