/*
 * Draws a string by cutting one rectangle per character out of a glyph picture. init() fetches the
 * picture and works out how many cells fit, setString() stores the text and resizes the node, and
 * draw() maps each byte to its cell anew. No picture is built per text, so changing the string is
 * cheap.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
    return createAutoreleased<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startCharMap);
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      int startCharMap) {
    if (!Node::init())
        return false;
    // Both sizes are divisors further down, so zero has to be refused before the picture is
    // measured.
    if (itemWidth <= 0 || itemHeight <= 0) {
        log(LogLevel::Error, "%s: glyph cell %dx%d is not positive", charMapFile.c_str(), itemWidth,
            itemHeight);
        return false;
    }
    _texture = TextureCache::getInstance()->addImage(charMapFile);
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startCharMap;
    // Integer division counts whole cells only: a 100 x 40 picture with 12 x 16 cells has 8
    // columns and 2 rows, so 16 cells.
    _columns = _texture->getWidth() / itemWidth;
    _cellCount = _columns * (_texture->getHeight() / itemHeight);
    // Must follow the cell sizes, which setString() multiplies into the content size.
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    _text = text;
    setContentSize(Size(static_cast<float>(_text.size()) * _itemWidth, static_cast<float>(_itemHeight)));
}

void LabelAtlas::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!_texture || _columns <= 0)
        return;
    const float tw = static_cast<float>(_texture->getWidth());
    const float th = static_cast<float>(_texture->getHeight());
    const Color4B color = getDisplayColor();
    for (std::size_t i = 0; i < _text.size(); ++i) {
        // The cast keeps bytes above 127 positive. With a start character of 48, the digit '7'
        // (55) gives cell 7.
        const int cell = static_cast<unsigned char>(_text[i]) - _startChar;
        if (cell < 0 || cell >= _cellCount)
            continue;
        // With 4 columns of 12 x 16 cells, cell 7 is column 3 of row 1, so x = 36 and y = 16.
        const float x = static_cast<float>((cell % _columns) * _itemWidth);
        const float y = static_cast<float>((cell / _columns) * _itemHeight);
        list.addRect(nodeToWorld,
                     Rect(static_cast<float>(i) * _itemWidth, 0.0f, static_cast<float>(_itemWidth),
                          static_cast<float>(_itemHeight)),
                     DrawList::UvRect{x / tw, y / th, (x + _itemWidth) / tw, (y + _itemHeight) / th}, color,
                     _texture.get(), BlendMode::Normal);
    }
}

} // namespace engine
