#pragma once

namespace engine {

class AnimationFrames;

// A node that can show the frames of an animation (a sprite implements it).
class IFrameTarget {
  public:
    virtual ~IFrameTarget() = default;
    // Shows frame `index` (0-based) of the animation.
    virtual void showAnimationFrame(const AnimationFrames& frames, int index) = 0;
    // Remembers the frame on show now, for a later restoreSavedFrame().
    virtual void saveFrameForRestore() = 0;
    // Shows the remembered frame again.
    virtual void restoreSavedFrame() = 0;
};

} // namespace engine
