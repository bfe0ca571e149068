#pragma once
// The pause dialog over a frozen run: go on, or leave the run.

#include "game/core/DialogLayer.h"

namespace engine {
class MenuItemSprite;
}

namespace game {

class Pause : public DialogLayer {
  public:
    static constexpr int kGoOnCode = 0;
    static constexpr int kBackCode = 1;

    /// The argument is not used.
    static Pause* createTun(int kind);
    static Pause* create();
    /// The shade and the two buttons, waiting just off the left and right edges.
    void createItem() override;
    /// Both buttons slide to the middle of the screen.
    void runOut() override;
    const char* dumpName() const override { return "Pause"; }

    void menu_GoOnCallback(engine::Ref* sender);
    void menu_BackCallback(engine::Ref* sender);

    engine::MenuItemSprite* _goOnItem = nullptr;
    engine::MenuItemSprite* _backItem = nullptr;
};

} // namespace game
