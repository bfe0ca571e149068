#pragma once
#include "engine/base/Ref.h"

namespace engine {

// The timing of a frame animation. The frames themselves (sprite frames) live in the
// implementing class; Animate only decides which index shows when.
class AnimationFrames : public Ref {
  public:
    // Number of frames in one loop.
    virtual int getFrameCount() const = 0;
    // Seconds each frame stays on screen.
    virtual float getDelayPerUnit() const = 0;
    // Loops played by one Animate (at least 1).
    virtual unsigned getLoops() const { return 1; }
    // True if the target gets back the frame it showed before the animation when it ends.
    virtual bool getRestoreOriginalFrame() const { return false; }
};

} // namespace engine
