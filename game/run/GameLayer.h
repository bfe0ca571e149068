#pragma once
// The run: reports 2 to play again and any other code to leave.

#include "game/core/ScreenLayer.h"

namespace game {

class GameLayer : public ScreenLayer {
  public:
    static GameLayer* createTun();
    static GameLayer* create();

    /// Pauses the run and opens the pause dialog.
    void showLPause();
};

} // namespace game
