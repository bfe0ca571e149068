#pragma once
#include "engine/action/ActionInstant.h"
#include "engine/base/Vec2.h"

namespace engine {

// Sets the target's position at once.
class Place : public ActionInstant {
  public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;

  private:
    Vec2 _position;
};

} // namespace engine
