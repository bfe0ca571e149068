/*
 * Turns moves into touch-began and touch-ended events on the engine's dispatcher. Flags record
 * which fingers are down, so a held duck is not pressed twice and a lifted finger is not lifted
 * again. liftTaps ends the last taps before new moves come in, while a duck stays held until
 * DuckUp or letGo.
 */
#include "game/run/autoplay/TouchHand.h"

#include "engine/runtime/Director.h"

namespace game {
namespace {

void touch(bool down, int id, engine::Vec2 at) {
    engine::EventDispatcher& input = engine::Director::getInstance()->getEventDispatcher();
    if (down) {
        input.touchesBegan({{id, at}});
    } else {
        input.touchesEnded({{id, at}});
    }
}

} // namespace

void TouchHand::liftTaps() {
    for (int i = 0; i < 2; ++i) {
        if (_tapDown[i]) {
            touch(false, kJumpFingers[i], kJumpSpot);
            _tapDown[i] = false;
        }
    }
    // The lift must land where the press did, and one finger serves both buttons, so the spot
    // saved at the press is used.
    if (_buttonDown) {
        touch(false, kButtonFinger, _buttonAt);
        _buttonDown = false;
    }
}

void TouchHand::perform(TouchMove move) {
    switch (move) {
    case TouchMove::Jump: {
        // Two fingers take turns, so a second tap never waits for the first to lift.
        const int finger = _nextJumpFinger;
        _nextJumpFinger = 1 - finger;
        // Still down after two more jumps without a liftTaps: a third jump takes finger 0 again,
        // which must lift before it can press anew.
        if (_tapDown[finger]) {
            touch(false, kJumpFingers[finger], kJumpSpot);
        }
        touch(true, kJumpFingers[finger], kJumpSpot);
        _tapDown[finger] = true;
        break;
    }
    case TouchMove::DuckDown:
        if (!_duckDown) {
            touch(true, kDuckFinger, kDuckSpot);
            _duckDown = true;
        }
        break;
    case TouchMove::DuckUp:
        if (_duckDown) {
            touch(false, kDuckFinger, kDuckSpot);
            _duckDown = false;
        }
        break;
    case TouchMove::Rockets:
    case TouchMove::Dash:
        // A second special before the next liftTaps is dropped, not queued.
        if (!_buttonDown) {
            _buttonAt = move == TouchMove::Rockets ? kRocketSpot : kDashSpot;
            touch(true, kButtonFinger, _buttonAt);
            _buttonDown = true;
        }
        break;
    }
}

void TouchHand::letGo() {
    liftTaps();
    perform(TouchMove::DuckUp);
}

} // namespace game
