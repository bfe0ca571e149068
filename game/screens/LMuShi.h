#pragma once
// The mode select: where the player picks classic, course or speed and reports the choice.

#include "game/core/ScreenLayer.h"

namespace game {

class LMuShi : public ScreenLayer {
  public:
    static LMuShi* createTun();
    static LMuShi* create();

    /// Opens the offer dialog of the given kind (the leave-the-game dialog is kind 13).
    void showLShop(int kind);
};

} // namespace game
