#pragma once
// The garage: reports 0 to go back and a non-zero code to start the run.

#include "game/core/ScreenLayer.h"

namespace game {

class LZhuangBei : public ScreenLayer {
  public:
    static LZhuangBei* createTun();
    static LZhuangBei* create();
};

} // namespace game
