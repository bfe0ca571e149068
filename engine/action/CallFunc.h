#pragma once
#include <functional>

#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function once when reached.
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> callback);
    bool init(std::function<void()> callback);
    void update(float t) override;

  private:
    std::function<void()> _callback;
};

} // namespace engine
