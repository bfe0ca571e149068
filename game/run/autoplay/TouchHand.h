#pragma once
// The built-in player's fingers: it plays only by touching the screen where a player touches,
// through the engine's input dispatch, so the run cannot tell it from a person. A jump is a
// tap on the jump pad (down now, up a frame later); a duck is a finger held on the duck pad; a
// special is a tap on its button, which answers when the finger lifts.

#include "engine/base/Vec2.h"
#include "game/run/autoplay/PlayPlan.h"

namespace game {

class TouchHand {
  public:
    /// Where the fingers go: the middles of the jump and duck pads.
    static constexpr engine::Vec2 kJumpSpot{738.0f, 62.0f};
    static constexpr engine::Vec2 kDuckSpot{62.0f, 62.0f};
    /// Touch ids of the player's fingers, apart from any a person or a script uses.
    static constexpr int kJumpFingers[2] = {901, 902};
    static constexpr int kDuckFinger = 903;
    /// The rocket and dash buttons of the display, and the finger that taps them.
    static constexpr engine::Vec2 kRocketSpot{57.0f, 277.0f};
    static constexpr engine::Vec2 kDashSpot{57.0f, 187.0f};
    static constexpr int kButtonFinger = 904;

    /// Lifts the fingers that tapped last frame; call once a frame before any move.
    void liftTaps();
    /// Makes the move's touch.
    void perform(TouchMove move);
    /// Lifts every finger still down.
    void letGo();

  private:
    int _nextJumpFinger = 0;
    bool _tapDown[2] = {false, false};
    bool _duckDown = false;
    bool _buttonDown = false;
    engine::Vec2 _buttonAt;
};

} // namespace game
