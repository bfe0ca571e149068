#pragma once
#include "engine/action/ActionInterval.h"

namespace engine {

// Runs an action n times back to back (n * its duration).
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat() = default;
    ~Repeat() override;
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void forgetTarget() override;
    void update(float t) override;

  private:
    FiniteTimeAction* _inner = nullptr; // retained
    unsigned _times = 1;
    unsigned _completed = 0;
    bool _innerStarted = false;
};

} // namespace engine
