/*
 * Shows one of up to three child pictures, chosen from the enabled and selected flags, and runs a
 * callback on activation. selected(), unselected() and setEnabled() change the flags and then call
 * updateImagesVisibility(), which alone decides what is seen.
 */
#include "engine/scene/MenuItemSprite.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, const Callback& callback) {
    return createAutoreleased<MenuItemSprite>(normalSprite, selectedSprite, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                       const Callback& callback) {
    return createAutoreleased<MenuItemSprite>(normalSprite, selectedSprite, disabledSprite, callback);
}

MenuItemSprite::MenuItemSprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool MenuItemSprite::init(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                          const Callback& callback) {
    if (!Node::init())
        return false;
    // The normal picture is required because it gives the item its size and stands in for the
    // optional ones.
    if (normalSprite == nullptr) {
        log(LogLevel::Error, "menu item: no normal picture");
        return false;
    }
    _normal = normalSprite;
    _selectedImage = selectedSprite;
    _disabled = disabledSprite;
    _callback = callback;
    adoptImage(_normal);
    adoptImage(_selectedImage);
    adoptImage(_disabled);
    // Read once here; resizing the picture later does not change the item's touch area.
    setContentSize(_normal->getContentSize());
    updateImagesVisibility();
    return true;
}

void MenuItemSprite::adoptImage(Node* image) {
    if (image == nullptr)
        return;
    // The pictures fill the item from its lower-left corner.
    image->setAnchorPoint(Vec2::ZERO);
    image->setPosition(Vec2::ZERO);
    addChild(image);
}

void MenuItemSprite::updateImagesVisibility() {
    // The fallback: a disabled item without a disabled picture shows the normal one, and so does a
    // pressed item without a pressed picture.
    Node* shown = _normal;
    if (!_enabled && _disabled != nullptr)
        shown = _disabled;
    else if (_enabled && _selected && _selectedImage != nullptr)
        shown = _selectedImage;
    for (Node* image : {_normal, _selectedImage, _disabled}) {
        if (image != nullptr)
            image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    if (!_enabled)
        return;
    _selected = true;
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    _selected = false;
    updateImagesVisibility();
}

void MenuItemSprite::activate() {
    if (!_enabled || !_callback)
        return;
    // The callback may remove this item (or its whole screen); it lives until the call returns.
    const RefPtr<MenuItemSprite> keepAlive(this);
    // A copy is called because the callback may use setCallback() on this item, which would
    // otherwise replace the function while it is running.
    const Callback callback = _callback;
    callback(this);
}

void MenuItemSprite::setEnabled(bool enabled) {
    _enabled = enabled;
    // Disabling ends a press, and selected() refuses a disabled item, so the two states never hold
    // together. Enabling the item again shows the normal picture.
    if (!enabled)
        _selected = false;
    updateImagesVisibility();
}

} // namespace engine
