/*
 * Holds one live element per target, walked in order through a list and looked up through a map.
 * addAction() takes a reference and starts the action, update() steps it, and dropActionAt() is
 * where it leaves, whether finished, removed or orphaned. Removals only empty slots and mark
 * elements, because they may come from a callback in the middle of update()'s loop. compact()
 * closes the gaps outside that loop, so until then lookups have to skip null slots.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    // The elements hold raw pointers, so the references taken in addAction() must be given back
    // here.
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (action == nullptr || target == nullptr)
        return;
    if (action->getTarget() != nullptr) {
        log(LogLevel::Error, "ActionManager: an action already running was started again; ignored");
        return;
    }
    Element* element = find(target);
    if (element == nullptr) {
        _elements.push_back(std::make_unique<Element>());
        element = _elements.back().get();
        element->target = target;
        _byTarget[target] = element;
    }
    target->markHasActions();
    // This reference belongs to the slot and is given back through dropActionAt().
    action->retain();
    // Added by a callback during this tick: it first steps on the next one, wherever its
    // target sits in the loop.
    action->_startedOnTick = _updating ? _tick : 0;
    // Listed before it starts, so code run by startWithTarget() can already find it.
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::dropActionAt(Element& element, std::size_t index, bool targetDying) {
    Action* action = element.actions[index];
    // Emptied, not erased, so indexes held by running loops stay valid. Doing it before stop()
    // keeps code called from there from finding and dropping the same action twice.
    element.actions[index] = nullptr;
    _needsCompaction = true;
    if (targetDying) {
        action->forgetTarget();
    } else {
        action->stop();
    }
    // An action dropped by its own callback is still running: free it after the loop.
    if (_updating) {
        _droppedWhileUpdating.push_back(action);
    } else {
        action->release();
    }
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr)
        return;
    // An action without a target finds nothing here, since addAction() never maps a null target.
    Element* element = find(action->getTarget());
    if (element == nullptr)
        return;
    // An action driven by a composite shares the target but is not in this list, so it is left
    // alone.
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it != element->actions.end()) {
        dropActionAt(*element, static_cast<std::size_t>(it - element->actions.begin()));
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (element == nullptr)
        return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (action != nullptr && action->getTag() == tag) {
            dropActionAt(*element, i);
            break;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    dropAllOf(target, false);
}

void ActionManager::forgetTarget(Node* target) {
    dropAllOf(target, true);
}

void ActionManager::dropAllOf(Node* target, bool targetDying) {
    Element* element = find(target);
    if (element == nullptr)
        return;
    // Forget the target first: stop() may run code that asks about this target again,
    // and a destroyed target must never be reached through a stale element.
    _byTarget.erase(target);
    element->removed = true;
    element->target = nullptr;
    _needsCompaction = true;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] != nullptr)
            dropActionAt(*element, i, targetDying);
    }
}

void ActionManager::removeAllActions() {
    // dropAllOf() erases the map entry it is given, so begin() is fetched anew on each pass
    // instead of advancing an iterator.
    while (!_byTarget.empty()) {
        removeAllActionsFromTarget(const_cast<Node*>(_byTarget.begin()->first));
    }
    if (!_updating)
        compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = find(target);
    if (element == nullptr)
        return nullptr;
    for (Action* action : element->actions) {
        if (action != nullptr && action->getTag() == tag)
            return action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    if (element == nullptr)
        return 0;
    // Slots emptied since the last compact() are still in the vector, so its size would count too
    // many.
    return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                  [](const Action* a) { return a != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t total = 0;
    // Goes through the map, which removed elements have already left, although they may still be
    // in the list.
    for (const auto& entry : _byTarget)
        total += getNumberOfRunningActionsInTarget(entry.first);
    return total;
}

void ActionManager::update(float dt) {
    // Removals outside a frame only mark entries; the list is tidied here, once.
    if (_needsCompaction)
        compact();
    // Counted up before the loop, so the first frame is tick 1 and the 0 given to actions added
    // between frames never matches a frame.
    ++_tick;
    _updating = true;
    // Elements added by callbacks land past this count. Growing the list moves only the owning
    // pointers, so the element in use stays where it is.
    const std::size_t elementCount = _elements.size();
    for (std::size_t i = 0; i < elementCount; ++i) {
        Element* element = _elements[i].get();
        // The removed flag has to be tested first, because a removed element has a null target.
        if (element->removed || !element->target->isActive())
            continue;
        Node* target = element->target;
        // A callback may drop the last other reference to the node, which is still asked for
        // isActive() after the step.
        target->retain();
        // Indexes are used because a callback may append and reallocate the vector. If A's
        // callback adds an action to B, later in the list, B's count includes it and the tick test
        // below holds it back.
        const std::size_t actionCount = element->actions.size();
        for (std::size_t j = 0; j < actionCount; ++j) {
            Action* action = element->actions[j];
            if (action == nullptr || action->_startedOnTick == _tick)
                continue;
            action->step(dt);
            // The step's callbacks may have cleaned up or paused the target, or removed
            // this action; the element itself stays valid until compact().
            if (element->removed)
                break;
            // A slot that no longer holds the action means its own callback removed it, and it has
            // already been stopped.
            if (element->actions[j] == action && action->isDone())
                dropActionAt(*element, j);
            // The actions after this one miss this frame's dt and stay in place until the target
            // is active again.
            if (!target->isActive())
                break;
        }
        target->release();
    }
    // Cleared before the releases, so a removal they set off frees its action directly instead of
    // growing the list being walked.
    _updating = false;
    for (Action* action : _droppedWhileUpdating)
        action->release();
    _droppedWhileUpdating.clear();
    if (_needsCompaction)
        compact();
}

void ActionManager::compact() {
    _needsCompaction = false;
    auto out = _elements.begin();
    // Moves kept elements down in order: with A, a removed B and C, C takes B's place and the tail
    // is cut. The elements keep their addresses, so the map's pointers stay good.
    for (auto it = _elements.begin(); it != _elements.end(); ++it) {
        Element& element = **it;
        auto& actions = element.actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (element.removed || actions.empty()) {
            auto mapped = _byTarget.find(element.target);
            // Only an element that ran empty still has a map entry to erase; a removed one lost
            // its entry in dropAllOf().
            if (!element.removed && mapped != _byTarget.end() && mapped->second == &element) {
                _byTarget.erase(mapped);
            }
            continue;
        }
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    _elements.erase(out, _elements.end());
}

} // namespace engine
