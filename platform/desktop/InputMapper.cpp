/*
 * Translates SDL events into calls on the InputTarget and remembers what is down, so that each
 * touch it begins is ended once. Mouse positions pass through the supplied window mapping, while
 * finger positions are scaled directly to the design size. Keys become touches at fixed pad
 * positions, except the back keys, which are sent as a key release. releaseAll uses the remembered
 * state to end whatever is still held.
 */
#include "platform/desktop/InputMapper.h"

#include "engine/runtime/DesignSize.h"
#include "engine/runtime/EventListenerKeyboard.h"

namespace desktop {
namespace {

bool isJumpKey(SDL_Keycode key) {
    return key == SDLK_SPACE || key == SDLK_UP || key == SDLK_w;
}
bool isDuckKey(SDL_Keycode key) {
    return key == SDLK_DOWN || key == SDLK_s;
}
bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

} // namespace

// Only a reference to the target is kept, so it must outlive the mapper.
InputMapper::InputMapper(InputTarget& target, WindowToDesign windowToDesign)
    : _target(target), _windowToDesign(std::move(windowToDesign)) {}

bool InputMapper::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
        // SDL also reports touches as mouse events; the finger events already carry them.
        const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                             : event.button.which == SDL_TOUCH_MOUSEID;
        if (fromTouch)
            return true;
        if (event.type == SDL_MOUSEMOTION) {
            // Motion without a held button is hovering, which has no counterpart on a touch
            // screen.
            if (!_mouseDown)
                return false;
            _mousePoint =
                _windowToDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            _target.touchMoved(kMouseTouchId, _mousePoint);
            return true;
        }
        if (event.button.button != SDL_BUTTON_LEFT)
            return false;
        _mousePoint = _windowToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        // The flag pairs downs with ups: a second down, or an up after releaseAll, is consumed
        // without reaching the target.
        if (event.type == SDL_MOUSEBUTTONDOWN && !_mouseDown) {
            _mouseDown = true;
            _target.touchBegan(kMouseTouchId, _mousePoint);
        } else if (event.type == SDL_MOUSEBUTTONUP && _mouseDown) {
            _mouseDown = false;
            _target.touchEnded(kMouseTouchId, _mousePoint);
        }
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        return true;
    default:
        return false;
    }
}

int InputMapper::fingerId(SDL_FingerID finger, bool allocate) {
    if (const auto it = _fingers.find(finger); it != _fingers.end())
        return it->second;
    if (!allocate)
        return -1;
    // The lowest free id from 1 up, as a phone numbers the fingers that are down.
    int id = 1;
    // Lifted fingers free their ids. With fingers on 1 and 2, lifting the first and putting down a
    // third gives the new one id 1 again.
    while (_fingerPoints.count(id))
        ++id;
    _fingers[finger] = id;
    return id;
}

void InputMapper::handleFinger(const SDL_TouchFingerEvent& finger) {
    // Finger positions are fractions of the window, top left origin.
    const engine::Vec2 point{finger.x * engine::kDesignWidth, (1.0f - finger.y) * engine::kDesignHeight};
    // Only a finger going down may claim an id. A motion or lift from an unknown finger, such as
    // one releaseAll has already ended, gets -1 and is dropped.
    const int id = fingerId(finger.fingerId, finger.type == SDL_FINGERDOWN);
    if (id < 0)
        return;
    if (finger.type == SDL_FINGERDOWN) {
        _fingerPoints[id] = point;
        _target.touchBegan(id, point);
    } else if (finger.type == SDL_FINGERMOTION) {
        _fingerPoints[id] = point;
        _target.touchMoved(id, point);
    } else {
        _fingers.erase(finger.fingerId);
        _fingerPoints.erase(id);
        _target.touchEnded(id, point);
    }
}

void InputMapper::handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool down = key.type == SDL_KEYDOWN;
    if (isBackKey(code)) {
        // The game hears of the back key on release only, so holding it down cannot repeat the
        // action.
        if (!down)
            _target.keyReleased(engine::KEY_BACK);
        return;
    }
    if (isJumpKey(code) || code == SDLK_p) {
        const bool jump = code != SDLK_p;
        const int id = jump ? kJumpKeyTouchId : kPauseKeyTouchId;
        const engine::Vec2 point = jump ? kJumpPad : kPauseButton;
        // The whole tap is sent on the first press, so nothing stays down. Auto-repeat and the
        // release are swallowed.
        if (down && !key.repeat) {
            _target.touchBegan(id, point);
            _target.touchEnded(id, point);
        }
        return;
    }
    // Both duck keys share one touch. Pressing Down and then S begins it once; letting go of Down
    // leaves it held by S, and only releasing S ends it.
    if (isDuckKey(code) && !key.repeat) {
        const bool wasHeld = !_duckKeysHeld.empty();
        if (down)
            _duckKeysHeld.insert(code);
        else
            _duckKeysHeld.erase(code);
        const bool isHeld = !_duckKeysHeld.empty();
        if (isHeld && !wasHeld)
            _target.touchBegan(kDuckKeyTouchId, kDuckPad);
        if (!isHeld && wasHeld)
            _target.touchEnded(kDuckKeyTouchId, kDuckPad);
    }
}

// Jump and pause need no handling here because their touches end within the key press. Events that
// arrive later for the released input find no state and send nothing.
void InputMapper::releaseAll() {
    if (_mouseDown) {
        _mouseDown = false;
        _target.touchEnded(kMouseTouchId, _mousePoint);
    }
    for (const auto& [id, point] : _fingerPoints)
        _target.touchEnded(id, point);
    _fingers.clear();
    _fingerPoints.clear();
    if (!_duckKeysHeld.empty()) {
        _duckKeysHeld.clear();
        _target.touchEnded(kDuckKeyTouchId, kDuckPad);
    }
}

} // namespace desktop
