#pragma once
#include <functional>

#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function with the target node once when reached.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    bool init(std::function<void(Node*)> callback);
    void update(float t) override;

  private:
    std::function<void(Node*)> _callback;
};

} // namespace engine
