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
    template <typename... Actions> static Sequence* create(Actions... actions) {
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
    struct Part {
        FiniteTimeAction* action; // retained
        double start;             // game time into the sequence where it begins
        double end;
    };

    // Makes part `index` the current one (not started yet).
    void selectPart(std::size_t index);

    // The part running now, copied out of _parts: most frames touch nothing else.
    FiniteTimeAction* _currentAction = nullptr;
    double _currentStart = 0.0;
    double _currentEnd = 0.0;
    double _currentInverse = 0.0;
    bool _currentStarted = false;
    std::size_t _current = 0; // first part not finished yet
    std::vector<Part> _parts;
};

} // namespace engine
