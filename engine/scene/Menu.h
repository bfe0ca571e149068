#pragma once
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;

// A group of menu items sharing one swallowing one-touch-at-a-time listener. A touch that
// begins on an enabled, visible item selects it (and is claimed); moving onto another item
// selects that one instead, moving off every item unselects; lifting the finger over the
// selected item activates it once. A touch that begins elsewhere is not claimed, so it
// reaches whatever lies below. Like a layer, the menu covers the design size and is placed by
// its lower-left corner, at the screen centre unless moved.
class Menu : public Node {
  public:
    // An empty menu.
    static Menu* create();
    // A menu with these items; nulls are skipped, so the old habit of ending the list with a
    // null still works.
    template <typename First, typename... Rest> static Menu* create(First first, Rest... rest) {
        return createWithArray({static_cast<MenuItemSprite*>(first), static_cast<MenuItemSprite*>(rest)...});
    }
    static Menu* createWithItem(MenuItemSprite* item) { return createWithArray({item}); }
    static Menu* createWithArray(const std::vector<MenuItemSprite*>& items);

    // Adds another item.
    void addItem(MenuItemSprite* item);
    // A disabled menu ignores touches.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Lines the items up side by side / one above the other, centred on the menu's origin.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

    void onEnter() override;
    void onExit() override;

    Menu();
    bool init() override;
    bool init(const std::vector<MenuItemSprite*>& items);

  private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    // The topmost enabled, visible item under the touch, or null.
    MenuItemSprite* itemForTouch(const Touch* touch) const;
    // True when the menu and all its ancestors are visible.
    bool isShownOnScreen() const;

    bool _enabled = true;
    bool _tracking = false;
    int _trackedTouchId = -1;
    RefPtr<MenuItemSprite> _selectedItem;
};

} // namespace engine
