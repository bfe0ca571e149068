#pragma once
#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager steps it once a frame with
// the frame's game time until isDone(); composite actions drive their parts by update(t).
// An action runs on one target at a time.
//
// Every concrete action is made by its static create(...), which returns an autoreleased
// action (or null); its init(...) is the second construction phase behind create() and is
// public only so the shared create helper can reach it.
class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    // Binds to the target and captures its starting state.
    virtual void startWithTarget(Node* target);
    // Unbinds from the target; called when the action ends or is stopped.
    virtual void stop();
    // Lets go of a target that is being destroyed, without touching it again.
    virtual void forgetTarget() { _target = nullptr; }
    // Advances by dt seconds of game time.
    virtual void step(float dt) = 0;
    // Applies the state at progress t (0 = start, 1 = end; easing may go slightly beyond).
    virtual void update(float t) = 0;
    // True when the manager should stop and drop the action.
    virtual bool isDone() const { return true; }

    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

  protected:
    Node* _target = nullptr;

  private:
    friend class ActionManager;
    int _tag = INVALID_TAG;
    std::uint64_t _startedOnTick = 0; // the manager's tick it was added in, if added mid-tick
};

} // namespace engine
