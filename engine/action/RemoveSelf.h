#pragma once
#include "engine/action/ActionInstant.h"

namespace engine {

// Removes the target from its parent (with cleanup by default) when reached.
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;

  private:
    bool _cleanup = true;
};

} // namespace engine
