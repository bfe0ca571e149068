#pragma once
// The level select of the course mode: the nine levels along a winding path on a strip the
// player drags sideways, with their best stars and locks. Reports 0 to go back and 1 once an
// unlocked level is chosen.

#include "game/screens/MenuScreen.h"

namespace game {

/// Node tag of the lock inside a level button that may not be played yet.
inline constexpr int kLevLockTag = 321;
/// How far the strip may be dragged: right, and left (where level 9 sits at x 292).
inline constexpr float kLevStripMaxX = 100.0f;
inline constexpr float kLevStripMinX = -1127.0f;

class LLev : public MenuScreen {
  public:
    static LLev* createTun();
    static LLev* create();

    void createItem() override;
    /// Builds level lev's button (tagged lev) and the path piece towards the next level.
    void createIntoLevItem(int lev);

    void menu_LevCallback(engine::Ref* sender);
    void menu_BackCallback(engine::Ref* sender);
    void menu_RubyCallback(engine::Ref* sender);
    void onEvent_LShop(const Event& event, const EventResult* result) override;

    /// The strip holding the level buttons and the path.
    engine::Node* getLevNode() const { return _levNode; }
    /// Level lev's button, or null.
    engine::MenuItemSprite* getLevButton(int lev) const;

  protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

  private:
    void addStars(engine::Node* button, int stars);

    engine::Node* _levNode = nullptr; // the draggable strip
    float _touchX = 0.0f;             // x of the last touch seen while dragging
};

} // namespace game
