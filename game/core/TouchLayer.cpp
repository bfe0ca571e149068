#include "game/core/TouchLayer.h"

#include "engine/runtime/Director.h"

namespace game {

void TouchLayer::setAliksTouchEnabled(bool on) {
    if (on == _touchEnabled) {
        return;
    }
    _touchEnabled = on;
    if (on) {
        createTouch();
        return;
    }
    if (_touchListener && _touchListener->isRegistered()) {
        engine::Director::getInstance()->getEventDispatcher().removeEventListener(_touchListener.get());
    }
    _touchListener.reset();
}

void TouchLayer::runOutOver(engine::Node*) {}

void TouchLayer::createTouch() {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return;
    }
    listener->setSwallowTouches(true);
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
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                 this);
    _touchListener = listener;
}

bool TouchLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return false;
}
void TouchLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void TouchLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
void TouchLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

} // namespace game
