#pragma once
#include "engine/action/ActionInterval.h"

namespace engine {

// Waits for the duration.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
};

} // namespace engine
