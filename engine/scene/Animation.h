#pragma once
#include <string>
#include <vector>

#include "engine/action/AnimationFrames.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"

namespace engine {

// A flip-book of sprite frames for the Animate action: a delay per frame, a loop count and
// whether the sprite gets its original frame back at the end.
class Animation : public AnimationFrames {
  public:
    // An animation with no frames yet.
    static Animation* create();
    // The frames in order, each shown `delayPerUnit` seconds, played `loops` times.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.0f, unsigned loops = 1);

    // Appends a frame (null ignored).
    void addSpriteFrame(SpriteFrame* frame);
    // Appends a cached frame by name (unknown names log once and add nothing).
    void addSpriteFrameWithName(const std::string& frameName);
    // Appends the whole picture at `path`.
    void addSpriteFrameWithFile(const std::string& path);

    // The frame at `index` (wraps around; null when empty).
    SpriteFrame* getFrameAt(int index) const;
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }

    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds > 0.0f ? seconds : 0.0f; }
    void setLoops(unsigned loops) { _loops = loops > 0 ? loops : 1; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

    int getFrameCount() const override { return static_cast<int>(_frames.size()); }
    float getDelayPerUnit() const override { return _delayPerUnit; }
    unsigned getLoops() const override { return _loops; }
    bool getRestoreOriginalFrame() const override { return _restoreOriginalFrame; }
    // Length of one Animate of this animation in seconds.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()) * _loops; }

    Animation() = default;
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

  private:
    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delayPerUnit = 0.0f;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace engine
