#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// Text drawn from a strip of equal glyph cells in one picture (digits for scores and gold).
// Cell i shows the character startChar + i, cells read left to right, then down. The content
// size is the character count times the cell width by the cell height; a character the strip
// has no cell for leaves its place empty. Anchor (0, 0).
class LabelAtlas : public Node {
  public:
    // `text` drawn from the strip picture at `charMapFile` with cells of itemWidth x itemHeight.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startCharMap);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    Texture* getTexture() const { return _texture.get(); }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

    LabelAtlas() = default;
    using Node::init;
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
              int startCharMap);

  private:
    std::string _text;
    RefPtr<Texture> _texture;
    int _itemWidth = 0;
    int _itemHeight = 0;
    int _startChar = 0;
    int _columns = 0;
    int _cellCount = 0;
};

} // namespace engine
