#pragma once
#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one solid colour (its colour and opacity).
class LayerColor : public Layer {
  public:
    // Design-size layer of the colour.
    static LayerColor* create(const Color4B& color);
    // Layer of the colour and size.
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& func) {
        _blendFunc = func;
        _blendMode = blendModeFor(func);
    }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

  private:
    BlendMode _blendMode = BlendMode::Normal; // first: draw() reads it next to the node's fields
    BlendFunc _blendFunc;
};

} // namespace engine
