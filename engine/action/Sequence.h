#pragma once
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs its actions one after another; an instant action runs at the moment the ones
// before it end, even if that falls inside a frame. Null entries are skipped, so the
// classic trailing nullptr is harmless.
class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c) with any action pointers.
    template <typename... Actions>
    static Sequence* create(Actions... actions) {
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithList(const std::vector<FiniteTimeAction*>& actions);
    Sequence() = default;
    ~Sequence() override;
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void forgetTarget() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> _actions;  // retained
    std::vector<double> _ends;                // end time of each action
    std::size_t _current = 0;                 // first action not finished yet
    bool _currentStarted = false;
};

}  // namespace engine
