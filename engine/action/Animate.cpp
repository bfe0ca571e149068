/*
 * Turns progress into a frame index and shows it on targets that implement IFrameTarget. init()
 * fixes the duration from the animation's timing, and startWithTarget() looks up the frame
 * interface once for the later updates. If the animation asks for it, the frame on show is saved
 * at the start and put back by stop().
 */
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/action/AnimationFrames.h"
#include "engine/action/IFrameTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Animate* Animate::create(AnimationFrames* animation) {
    return createAutoreleased<Animate>(animation);
}

Animate::~Animate() {
    if (_animation != nullptr)
        _animation->release();
}

bool Animate::init(AnimationFrames* animation) {
    if (animation == nullptr) {
        log(LogLevel::Error, "Animate: no animation");
        return false;
    }
    animation->retain();
    _animation = animation;
    const double frames = std::max(0, animation->getFrameCount());
    const double loops = std::max(1u, animation->getLoops());
    // 4 frames of 0.1 s in 2 loops give 0.8 s; no frames give 0, so the action ends on its first
    // step.
    initWithDuration(static_cast<float>(frames * animation->getDelayPerUnit() * loops));
    return true;
}

int Animate::frameIndexAt(float t, int frameCount, unsigned loops) {
    if (frameCount <= 0)
        return -1;
    const long total = static_cast<long>(frameCount) * std::max(1u, loops);
    const float clamped = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
    // With 4 frames and 2 loops, t = 0.6 gives floor(4.8) = 4, which is frame 0 of the second
    // loop. At t = 1 the product is 8, and the cap at 7 keeps the last frame on show instead of
    // wrapping to the first.
    const long shown = std::min(total - 1, static_cast<long>(std::floor(clamped * total)));
    return static_cast<int>(shown % frameCount);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No valid index is -1, so the first update of each run shows its frame.
    _shownIndex = -1;
    _frameTarget = dynamic_cast<IFrameTarget*>(target);
    if (_frameTarget == nullptr && target != nullptr) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            log(LogLevel::Warn, "Animate: target cannot show frames; only the timing runs");
        }
    }
    if (_frameTarget != nullptr && _animation->getRestoreOriginalFrame()) {
        _frameTarget->saveFrameForRestore();
    }
}

void Animate::stop() {
    // Restores while the target is still bound; clearing the pointer afterwards keeps a second
    // stop() from restoring again.
    if (_target != nullptr && _frameTarget != nullptr && _animation->getRestoreOriginalFrame()) {
        _frameTarget->restoreSavedFrame();
    }
    _frameTarget = nullptr;
    ActionInterval::stop();
}

void Animate::forgetTarget() {
    // Points into the same dying node as _target, so both are dropped without a restore.
    _frameTarget = nullptr;
    ActionInterval::forgetTarget();
}

void Animate::update(float t) {
    if (_target == nullptr || _frameTarget == nullptr)
        return;
    const int index = frameIndexAt(t, _animation->getFrameCount(), _animation->getLoops());
    if (index >= 0 && index != _shownIndex) {
        _shownIndex = index;
        _frameTarget->showAnimationFrame(*_animation, index);
    }
}

} // namespace engine
