#pragma once
// The level select: reports 0 to go back and 1 once a course level is chosen.

#include "game/core/ScreenLayer.h"

namespace game {

class LLev : public ScreenLayer {
  public:
    static LLev* createTun();
    static LLev* create();
};

} // namespace game
