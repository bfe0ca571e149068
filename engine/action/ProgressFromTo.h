#pragma once
#include "engine/action/ActionInterval.h"

namespace engine {

class IPercentTarget;

// Moves a progress target's percentage from one value to another over the duration.
class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void forgetTarget() override;

  private:
    float _from = 0.0f;
    float _to = 100.0f;
    IPercentTarget* _percentTarget = nullptr;
};

} // namespace engine
