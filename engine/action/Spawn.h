#pragma once
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs its actions together; it lasts as long as the longest one.
class Spawn : public ActionInterval {
  public:
    template <typename... Actions> static Spawn* create(Actions... actions) {
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& actions);
    Spawn() = default;
    ~Spawn() override;
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void forgetTarget() override;
    void update(float t) override;

  private:
    std::vector<FiniteTimeAction*> _actions; // retained
    std::vector<bool> _finished;
};

} // namespace engine
