#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once a frame, per target in the order targets first got an
// action. Targets that are not active (off the running scene, or paused) are skipped.
// While an action steps, it and its target are retained, so a node removed by its own
// callback is freed after the callback returns. Actions started during a frame first step
// on the next frame.
class ActionManager {
  public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Retains the action and starts it on the target.
    void addAction(Action* action, Node* target);
    // Stops and drops one action.
    void removeAction(Action* action);
    // Stops and drops the target's first action carrying the tag.
    void removeActionByTag(int tag, Node* target);
    // Stops and drops all actions of the target.
    void removeAllActionsFromTarget(Node* target);
    // Drops the actions of a target that is being destroyed, without calling back into it.
    void forgetTarget(Node* target);
    // Stops and drops everything (director reset).
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Total number of actions held.
    std::size_t getNumberOfRunningActions() const;

    // Steps every action of active targets by dt (already time-scaled).
    void update(float dt);

  private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions; // retained; null once removed during a frame
        bool removed = false;
    };

    Element* find(const Node* target) const;
    void dropActionAt(Element& element, std::size_t index, bool targetDying = false);
    void dropAllOf(Node* target, bool targetDying);
    void compact();

    std::vector<std::unique_ptr<Element>> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    std::vector<Action*> _droppedWhileUpdating; // released once the frame's loop is over
    std::uint64_t _tick = 0;
    bool _updating = false;
    bool _needsCompaction = false;
};

} // namespace engine
