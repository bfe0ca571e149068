/*
 * Fills a rectangle with the node's display colour, without a texture. Both create() forms and
 * init() end in initWithColor(), which splits the given colour into the node's colour and opacity.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer == nullptr)
        return nullptr;
    // Until autorelease() is called nothing else owns the layer, so a failed init has to delete it
    // here.
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(Color4B::TRANSPARENT, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init())
        return false;
    // Layer::init() has just set the window size, so the requested size must be applied after it.
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    list.addRect(nodeToWorld, Rect(0.0f, 0.0f, size.width, size.height), DrawList::UvRect{},
                 getDisplayColor(), nullptr, _blendMode);
}

} // namespace engine
