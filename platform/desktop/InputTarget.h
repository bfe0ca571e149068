#pragma once
// Where the desktop host delivers touches and keys, already in design coordinates: the
// window's input mapper and the script driver both speak to the game through this.

#include "engine/base/Vec2.h"

namespace desktop {

class InputTarget {
  public:
    virtual ~InputTarget() = default;

    /// A finger went down at point (design coordinates, y up).
    virtual void touchBegan(int id, engine::Vec2 point) = 0;
    /// A finger that is down moved to point.
    virtual void touchMoved(int id, engine::Vec2 point) = 0;
    /// A finger was lifted at point.
    virtual void touchEnded(int id, engine::Vec2 point) = 0;
    /// A key with the engine's code was released (6 is the back key).
    virtual void keyReleased(int code) = 0;
};

} // namespace desktop
