/*
 * Turns touches into presses of the item children. onEnter() registers one listener whose
 * callbacks run a press cycle: began picks an item and tracks that touch, moved shifts the
 * selection, ended activates the item and cancelled drops it. _tracking, _trackedTouchId and
 * _selectedItem hold the state of the press, so a second finger is ignored until the first is
 * done.
 */
#include "engine/scene/Menu.h"

#include <algorithm>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"

namespace engine {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithArray(const std::vector<MenuItemSprite*>& items) {
    return createAutoreleased<Menu>(items);
}

Menu::Menu() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Menu::init() {
    return init({});
}

bool Menu::init(const std::vector<MenuItemSprite*>& items) {
    if (!Node::init())
        return false;
    const Size win = Director::getInstance()->getWinSize();
    setContentSize(win);
    // In an 800 x 600 window the menu's origin lands at (400, 300), so an item left at (0, 0)
    // shows in the middle of the screen.
    setPosition(win.width * 0.5f, win.height * 0.5f);
    for (MenuItemSprite* item : items)
        addItem(item);
    return true;
}

void Menu::addItem(MenuItemSprite* item) {
    if (item != nullptr)
        addChild(item);
}

void Menu::onEnter() {
    Node::onEnter();
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    // onExit() leaves the listener registered, so a menu that enters again without a cleanup must
    // not add a second one.
    if (dispatcher.getListenerCountForTarget(this) != 0)
        return;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    dispatcher.addEventListenerWithSceneGraphPriority(listener, this);
    // Lets stopManagedWork() remove the listener on cleanup or destruction. The callbacks hold a
    // bare this pointer and must not outlive the menu.
    markHasListeners();
}

void Menu::onExit() {
    // A menu taken off screen mid-press forgets the press, so it never fires later.
    if (_selectedItem)
        _selectedItem->unselected();
    _selectedItem = nullptr;
    _tracking = false;
    Node::onExit();
}

// Hiding a node does not remove the listener, so each new touch has to check visibility up to the
// root.
bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

MenuItemSprite* Menu::itemForTouch(const Touch* touch) const {
    const std::vector<Node*>& children = getChildren();
    // Later children draw on top, so they are asked first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemSprite*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled())
            continue;
        // Testing in the item's own space means a rotated or scaled item is hit by its true shape,
        // not by the upright box around it.
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        const Size& size = item->getContentSize();
        if (Rect(Vec2::ZERO, size).containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (_tracking || !_enabled || !isShownOnScreen())
        return false;
    MenuItemSprite* item = itemForTouch(touch);
    if (item == nullptr)
        return false;
    _tracking = true;
    _trackedTouchId = touch->getId();
    _selectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!_tracking || touch->getId() != _trackedTouchId)
        return;
    MenuItemSprite* item = itemForTouch(touch);
    if (item == _selectedItem.get())
        return;
    if (_selectedItem)
        _selectedItem->unselected();
    // May become null. Tracking goes on, so sliding back onto an item selects it again before the
    // finger lifts.
    _selectedItem = item;
    if (item != nullptr)
        item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!_tracking || touch->getId() != _trackedTouchId)
        return;
    _tracking = false;
    // The press state is emptied before the callback runs, so an onExit() set off by that callback
    // finds nothing left to unselect. The local reference keeps the item alive meanwhile.
    const RefPtr<MenuItemSprite> item = std::move(_selectedItem);
    _selectedItem = nullptr;
    if (!item)
        return;
    // Keep the menu alive too: the callback may close the screen that holds it.
    const RefPtr<Menu> keepAlive(this);
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!_tracking || touch->getId() != _trackedTouchId)
        return;
    _tracking = false;
    if (_selectedItem)
        _selectedItem->unselected();
    _selectedItem = nullptr;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at minus one padding cancels the one added after the last item. Widths 100 and 50
    // with padding 10 give a total of 160, so x starts at -80 and the items are placed at -30 and
    // 55.
    float total = -padding;
    for (Node* child : getChildren())
        total += child->getContentSize().width * child->getScaleX() + padding;
    float x = -total * 0.5f;
    for (Node* child : getChildren()) {
        const float width = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + width * 0.5f, 0.0f);
        x += width + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float total = -padding;
    for (Node* child : getChildren())
        total += child->getContentSize().height * child->getScaleY() + padding;
    // Starts at the top and works down. Two items 40 high with padding 10 total 90, so they are
    // placed at 25 and -25.
    float y = total * 0.5f;
    for (Node* child : getChildren()) {
        const float height = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.0f, y - height * 0.5f);
        y -= height + padding;
    }
}

} // namespace engine
