#pragma once
#include "engine/action/ActionInterval.h"

namespace engine {

// Turns the target by an angle in degrees (positive clockwise) over the duration.
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float deltaAngle);
    bool init(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float _delta = 0.0f;
    float _start = 0.0f;
};

} // namespace engine
