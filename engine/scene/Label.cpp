/*
 * Keeps the text and its layout settings in one request and turns that request into a texture,
 * which draw() puts out as a single rectangle. Setters that alter the request store their value
 * and call rasterize(), which refreshes the texture and the content size together. Several changes
 * in a row therefore cost one rasterisation each.
 */
#include "engine/scene/Label.h"

#include "engine/render/DrawList.h"

namespace engine {

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createAutoreleased<Label>(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                 TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!Node::init())
        return false;
    // The fields are filled directly and not through the setters, so creation rasterises once
    // instead of once per value.
    _fontName = fontName;
    _request.text = text;
    _request.fontSize = fontSize;
    _request.dimensions = dimensions;
    _request.hAlign = hAlign;
    _request.vAlign = vAlign;
    rasterize();
    return true;
}

void Label::rasterize() {
    DecodedImage image;
    TextRasterizer::getInstance().rasterize(_request, image);
    // An existing texture object is refilled rather than replaced, so a pointer taken from
    // getTexture() stays valid across text changes.
    if (_texture) {
        _texture->setPixels(image.width, image.height, std::move(image.pixels));
    } else {
        _texture = Texture::createWithPixels(image.width, image.height, std::move(image.pixels), "<label>");
    }
    // An empty string still rasterises to one pixel; it takes no room.
    const bool empty = _request.text.empty() && _request.dimensions.width <= 0.0f;
    // Width 0 makes draw() skip the label. With empty text and no box width, a picture 24 pixels
    // high gives 0 x 24, and one of height 1 gives 0 x 0.
    setContentSize(empty ? Size(0.0f, image.height > 1 ? static_cast<float>(image.height) : 0.0f)
                         : Size(static_cast<float>(image.width), static_cast<float>(image.height)));
}

void Label::setString(const std::string& text) {
    // The same text again costs nothing; the other setters rasterise even when their value is
    // unchanged.
    if (text == _request.text)
        return;
    _request.text = text;
    rasterize();
}

void Label::setSystemFontSize(float fontSize) {
    _request.fontSize = fontSize;
    rasterize();
}

void Label::setDimensions(float width, float height) {
    _request.dimensions = Size(width, height);
    rasterize();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    _request.hAlign = alignment;
    rasterize();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    _request.vAlign = alignment;
    rasterize();
}

void Label::setTextColor(const Color4B& color) {
    _request.color = color;
    rasterize();
}

void Label::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!_texture || getContentSize().width <= 0.0f)
        return;
    list.addRect(nodeToWorld, Rect(Vec2::ZERO, getContentSize()), DrawList::UvRect{}, getDisplayColor(),
                 _texture.get(), BlendMode::Normal);
}

} // namespace engine
