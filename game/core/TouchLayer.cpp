/*
 * Connects a layer's touch switch to its virtual touch handlers: switching on lets ListenerSwitch
 * call createTouch, whose listener forwards its callbacks to the layer.
 */
#include "game/core/TouchLayer.h"

#include "engine/runtime/EventListenerTouchOneByOne.h"

namespace game {

void TouchLayer::setAliksTouchEnabled(bool on) {
    _touch.set(on, this, [this] { return createTouch(); });
}

void TouchLayer::runOutOver(engine::Node*) {}

engine::EventListener* TouchLayer::createTouch() {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return nullptr;
    }
    listener->setSwallowTouches(true);
    // The callbacks hold a bare this and do not keep the layer alive, so the listener must not
    // deliver touches once the layer is gone.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    return listener;
}

// Claims nothing by default; a layer that wants touches overrides this, as DialogLayer does.
bool TouchLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return false;
}
void TouchLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void TouchLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
void TouchLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

} // namespace game
