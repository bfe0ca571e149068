#pragma once
// The layer every screen and dialog that takes touches is built on: its own switch for one
// swallowing one-touch-at-a-time listener, and the build steps every such layer shares.

#include "engine/scene/Layer.h"
#include "game/core/ListenerSwitch.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace game {

/// Whether a layer's factory turns the touch switch on once the layer is built.
enum class TouchSwitch { Off, On };

class TouchLayer : public engine::Layer {
  public:
    /// Turns the layer's own touch listener on or off; asking for the current state does nothing.
    virtual void setAliksTouchEnabled(bool on);
    bool isAliksTouchEnabled() const { return _touch.isOn(); }

    /// Builds the layer's pictures, labels, buttons and actions.
    virtual void createItem() {}
    /// Starts the entry animation.
    virtual void runOut() {}
    /// Called with the node whose entry animation ended.
    virtual void runOutOver(engine::Node* node);

    /// The way every factory makes its layer: create(), the factory's arguments stored by
    /// storeArguments (before anything is built from them), createItem(), and the touch switch.
    /// Null when creation failed.
    template <class LayerType, class StoreArguments>
    static LayerType* assemble(TouchSwitch touch, StoreArguments storeArguments) {
        LayerType* layer = LayerType::create();
        if (layer == nullptr) {
            return nullptr;
        }
        storeArguments(*layer);
        layer->createItem();
        if (touch == TouchSwitch::On) {
            layer->setAliksTouchEnabled(true);
        }
        return layer;
    }
    template <class LayerType> static LayerType* assemble(TouchSwitch touch) {
        return assemble<LayerType>(touch, [](LayerType&) {});
    }

  protected:
    TouchLayer() = default;

    /// The swallowing listener for this layer, bound to the touch handlers below.
    engine::EventListener* createTouch();
    /// A touch began on the layer; true claims it (and, swallowed, nobody beneath hears it).
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    ListenerSwitch _touch;
};

} // namespace game
