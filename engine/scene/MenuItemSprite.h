#pragma once
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A button made of pictures: the normal one, the pressed one while a finger holds it, and an
// optional disabled one. Its content size is the normal picture's; anchor (0.5, 0.5).
class MenuItemSprite : public Node {
  public:
    // Called with the item itself when it is activated.
    using Callback = std::function<void(Ref* sender)>;

    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite,
                                  const Callback& callback = nullptr);
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                  const Callback& callback);

    // Shows the pressed picture (the menu calls it when a finger comes onto the item).
    virtual void selected();
    // Shows the normal picture again.
    virtual void unselected();
    // Runs the callback once (only while enabled).
    virtual void activate();
    bool isSelected() const { return _selected; }
    // A disabled item ignores touches and shows its disabled picture, if it has one.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setCallback(const Callback& callback) { _callback = callback; }

    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }
    // The item's content rectangle in its parent's space (where a touch hits it).
    Rect rect() const { return getBoundingBox(); }

    MenuItemSprite();
    using Node::init;
    bool init(Node* normalSprite, Node* selectedSprite, Node* disabledSprite, const Callback& callback);

  private:
    void adoptImage(Node* image);
    void updateImagesVisibility();

    Node* _normal = nullptr; // children: the node's child list holds them
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

} // namespace engine
