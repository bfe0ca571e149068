#pragma once
#include "engine/action/ActionInterval.h"

namespace engine {

// Plays an action with back-out easing: it overshoots its end by about 10 % and settles.
class EaseBackOut : public ActionInterval {
  public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut() = default;
    ~EaseBackOut() override;
    bool init(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void forgetTarget() override;
    void update(float t) override;

    // The easing curve itself: 0 -> 0, 1 -> 1, peaking near 1.1 on the way.
    static float ease(float t);

  private:
    ActionInterval* _inner = nullptr; // retained
};

} // namespace engine
