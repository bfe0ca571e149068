#pragma once
// Turns SDL input into the touches and keys the game reads: the mouse is finger 0, touch
// screen fingers get small stable ids from 1 up, and the keyboard stands in for the touch
// pads (Space, Up, W tap the jump pad; Down, S hold the duck pad) and the back key
// (Escape, Backspace); P taps the pause button.

#include <SDL.h>

#include <functional>
#include <map>
#include <set>

#include "engine/base/Vec2.h"
#include "platform/desktop/InputTarget.h"

namespace desktop {

class InputMapper {
  public:
    /// Maps window coordinates (SDL's, origin top left) to design coordinates.
    using WindowToDesign = std::function<engine::Vec2(float x, float y)>;

    static constexpr int kMouseTouchId = 0;
    // Keyboard pads use ids no real finger gets, so a key and a finger never mix.
    static constexpr int kJumpKeyTouchId = 1000;
    static constexpr int kDuckKeyTouchId = 1001;
    static constexpr int kPauseKeyTouchId = 1002;
    static constexpr engine::Vec2 kJumpPad{738.0f, 62.0f};
    static constexpr engine::Vec2 kDuckPad{62.0f, 62.0f};
    static constexpr engine::Vec2 kPauseButton{756.0f, 449.0f};

    InputMapper(InputTarget& target, WindowToDesign windowToDesign);

    /// Handles event if it is input the game reads; true when it was consumed.
    bool handle(const SDL_Event& event);
    /// Lifts every finger and key pad that is down (the window lost focus mid-touch).
    void releaseAll();

  private:
    void handleKey(const SDL_KeyboardEvent& key);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    int fingerId(SDL_FingerID finger, bool allocate);

    InputTarget& _target;
    WindowToDesign _windowToDesign;
    bool _mouseDown = false;
    engine::Vec2 _mousePoint;
    std::map<SDL_FingerID, int> _fingers;
    std::map<int, engine::Vec2> _fingerPoints;
    std::set<SDL_Keycode> _duckKeysHeld;
};

} // namespace desktop
