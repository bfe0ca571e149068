#pragma once
#include "engine/action/ActionInterval.h"

namespace engine {

class AnimationFrames;
class IFrameTarget;

// Shows the frames of an animation in turn, each for the animation's delay; lasts
// frames x delay x loops. A target that cannot show frames is left alone (timing still runs).
class Animate : public ActionInterval {
  public:
    static Animate* create(AnimationFrames* animation);
    Animate() = default;
    ~Animate() override;
    bool init(AnimationFrames* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void forgetTarget() override;
    void update(float t) override;
    AnimationFrames* getAnimation() const { return _animation; }

    // Frame index shown at progress t for a given frame count and loop count.
    static int frameIndexAt(float t, int frameCount, unsigned loops);

  private:
    AnimationFrames* _animation = nullptr; // retained
    IFrameTarget* _frameTarget = nullptr;
    int _shownIndex = -1;
};

} // namespace engine
