#pragma once
#include "engine/action/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration: each step adds the frame's time and applies the
// progress elapsed / duration. The first step already counts its dt, so a 1 s action
// stepped at 1/60 s ends on the 60th frame.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Game time since the start.
    double getElapsed() const { return _elapsed; }

    // Slack for float time sums: 60 frames of 1/60 s count as one second.
    static constexpr double TIME_EPSILON = 1e-6;

  protected:
    bool initWithDuration(float duration);

  private:
    double _elapsed = 0.0;
};

} // namespace engine
