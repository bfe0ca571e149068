#pragma once
// The missions dialog: the three current missions with their progress, and a claim button on
// each finished one whose reward is still waiting. Reports 0 when closed.

#include <array>

#include "game/core/ImageButton.h"
#include "game/screens/PaperDialog.h"

namespace engine {
class MenuItemSprite;
}

namespace game {

/// Node tag of slot i's row inside the panel: kRowTagBase + i.
inline constexpr int kRowTagBase = 10;

class LRenWu : public PaperDialog {
  public:
    static LRenWu* createTun();
    static LRenWu* create();

    void createItem() override;

    void menu_OkCallback(engine::Ref* sender);
    void menu_get1Callback(engine::Ref* sender);
    void menu_get2Callback(engine::Ref* sender);
    void menu_get3Callback(engine::Ref* sender);

    engine::MenuItemSprite* getCloseButton() const { return _closeButton; }
    /// Slot 1..3's row, or null.
    engine::Node* getRow(int slot) const;
    /// Slot 1..3's claim button, or null when the slot offers none.
    engine::MenuItemSprite* getClaimButton(int slot) const;

    const char* dumpName() const override { return "LRenWu"; }

  private:
    void createRow(int slot);
    void addProgress(engine::Node* row, int progress);
    void addClaimButton(engine::Node* row, int slot);
    /// Claims slot's reward; button is the claim button pressed.
    void claim(int slot, engine::Ref* button);

    static const std::array<ButtonRow<LRenWu>, 1> kCloseButton;

    std::array<engine::MenuItemSprite*, 3> _claimButtons{}; // per slot, null when none
    engine::MenuItemSprite* _closeButton = nullptr;
};

} // namespace game
