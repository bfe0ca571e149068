#pragma once
#include "engine/action/FiniteTimeAction.h"

namespace engine {

// An action that does its whole work on its first step (or when a sequence reaches it).
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

  private:
    bool _done = false;
};

} // namespace engine
