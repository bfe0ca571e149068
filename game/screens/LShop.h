#pragma once
// The one offer dialog: its kind picks the title, the item and the ruby cost it shows. It buys
// nothing itself; it reports OK (0, or 1 for the not-enough-rubies notice) or close (1), and
// the opener, which reads the kind first, decides what confirming does and removes it.

#include <array>

#include "game/core/DialogLayer.h"
#include "game/core/ImageButton.h"

namespace game {

/// Offer kinds as the openers name them.
inline constexpr int kShopRockets = 0;
inline constexpr int kShopDashes = 1;
inline constexpr int kShopHero3 = 2;
inline constexpr int kShopCar2 = 3;
inline constexpr int kShopCar3 = 4;
inline constexpr int kShopRubies = 5;
inline constexpr int kShopCarRepair = 10;
inline constexpr int kShopCar1 = 11;
inline constexpr int kShopHero2 = 12;
inline constexpr int kShopLeaveGame = 13;
inline constexpr int kShopTooFewRubies = 17;

/// The shop's answers: OK, and close (which is also what both buttons of the notice send).
inline constexpr int kShopConfirm = 0;
inline constexpr int kShopDecline = 1;

/// Node tag of the dark shade behind the panel.
inline constexpr int kShopShadeTag = 7;

class LShop : public DialogLayer {
  public:
    /// The dialog for offer kind, built, swallowing touches.
    static LShop* createTun(int kind);
    static LShop* create();

    void createItem() override;

    void menu_OkCallback(engine::Ref* sender);
    void menu_CloseCallback(engine::Ref* sender);

    engine::MenuItemSprite* getOkButton() const { return _okButton; }
    engine::MenuItemSprite* getCloseButton() const { return _closeButton; }
    engine::Sprite* getPanel() const { return _bg; }

    /// The kind the dialog was made with.
    int getKind() const { return _kind; }
    /// The kind of the dialog that sent event, or -1 when the sender is no shop dialog. Openers
    /// call it before they remove the dialog.
    static int kindOf(const IEventListener::Event& event);

    const char* dumpName() const override { return "LShop"; }
    int dumpKind() const override { return _kind; }

  protected:
    /// Half a second of real time, whatever speed the run plays at.
    float dropSeconds() const override;

  private:
    static const std::array<ButtonRow<LShop>, 2> kButtons;

    int _kind = 0; // the offer shown
    engine::MenuItemSprite* _okButton = nullptr;
    engine::MenuItemSprite* _closeButton = nullptr;
};

} // namespace game
