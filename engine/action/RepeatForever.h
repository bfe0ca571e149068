#pragma once
#include "engine/action/Action.h"

namespace engine {

class FiniteTimeAction;

// Runs an action again and again. The time left over when a pass ends starts the next
// pass, so after any number of passes the target is where the arithmetic says.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(FiniteTimeAction* action);
    RepeatForever() = default;
    ~RepeatForever() override;
    bool init(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void forgetTarget() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }

    // Most passes one frame may complete; a huge dt skips whole passes beyond this.
    static constexpr int MAX_PASSES_PER_STEP = 64;

  private:
    FiniteTimeAction* _inner = nullptr; // retained
    double _pass = 0.0;                 // the inner action's duration, fixed at creation
    double _inversePass = 0.0;
    double _passTime = 0.0; // game time into the current pass
};

} // namespace engine
