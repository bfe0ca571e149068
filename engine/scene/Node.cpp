/*
 * Implements the scene tree: child lists, transforms between local, parent and world space, and
 * the way into actions, timers and listeners. A parent retains its children, while a child points
 * back without retaining. Children follow the parent's running state through onEnter() and
 * onExit(), and cleanup() stops managed work down the subtree. Calls that may run game code work
 * on retained copies of the child list, because that code can change the tree. Changed z orders
 * only mark the list dirty until sortChildrenIfNeeded() runs.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Touch.h"

namespace engine {

namespace {

// Children at equal z keep the order they arrived in, across reorders too.
std::uint64_t g_nextArrival = 1;

// A non-finite value would spread through every transform below the node; we drop the
// call instead and say so once per kind of setter, not once per frame.
enum FiniteKind { kPosition, kScale, kRotation, kSize, kKindCount };

// Returns whether the calling setter may go on. The flags are static, so one warning per kind
// covers all nodes together.
bool acceptFinite(bool finite, FiniteKind kind) {
    if (finite)
        return true;
    static bool warned[kKindCount] = {};
    // Indexed by FiniteKind, so the names must stay in the order of that enum.
    static const char* const names[kKindCount] = {"position", "scale", "rotation", "size"};
    if (!warned[kind]) {
        warned[kind] = true;
        log(LogLevel::Warn, "Node: ignored a non-finite %s", names[kind]);
    }
    return false;
}

Scheduler& scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager& actionManager() {
    return Director::getInstance()->getActionManager();
}

} // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() : _orderOfArrival(g_nextArrival++) {}

Node::~Node() {
    // A child may outlive its parent when something else retains it, so its back pointer is
    // cleared before the parent's reference is dropped.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    // The subclass part is gone already: actions must not call back into it (an animation
    // restoring its first frame would reach a half-destroyed sprite).
    if (_hasActions)
        actionManager().forgetTarget(this);
    // Cleared so that stopManagedWork() skips the actions and deals only with timers and
    // listeners.
    _hasActions = false;
    stopManagedWork();
}

bool Node::init() {
    return true;
}

// Runs from cleanup() and again from the destructor. Each flag is cleared after its work is
// removed, so the second run does nothing unless new work was started in between.
void Node::stopManagedWork() {
    if (_hasActions) {
        actionManager().removeAllActionsFromTarget(this);
        _hasActions = false;
    }
    if (_hasTimers) {
        scheduler().unscheduleAllForTarget(this);
        _hasTimers = false;
    }
    if (_hasListeners) {
        Director::getInstance()->getEventDispatcher().removeEventListenersForTarget(this);
        _hasListeners = false;
    }
}

// Keeps a z order that was set before the child had a parent. Null is passed on so that the
// overload below logs it.
void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child == nullptr || child == this) {
        log(LogLevel::Error, "Node: addChild of %s refused", child ? "a node to itself" : "null");
        return;
    }
    if (child->_parent != nullptr) {
        log(LogLevel::Error, "Node: addChild of a node that already has a parent refused");
        return;
    }
    // Adding an ancestor would close a loop in which walks up or down the tree never end. Only the
    // root can be caught here, since an ancestor with a parent was refused above.
    for (const Node* up = this; up != nullptr; up = up->_parent) {
        if (up == child) {
            log(LogLevel::Error, "Node: addChild of an ancestor refused");
            return;
        }
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The tag is set before insertion, so the child's onEnter() already sees it.
    if (child != nullptr && child->_parent == nullptr && child != this) {
        child->_tag = tag;
    }
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    // A fresh number places the child after the siblings that share its z order.
    child->_orderOfArrival = g_nextArrival++;
    beforeChildListChange();
    _children.push_back(child);
    _childrenOrderDirty = true;
    // Comes last, when the child is fully linked. Under a parent that is not running the child
    // waits for the parent's own onEnter().
    if (_running) {
        child->onEnter();
    }
}

// Looks at direct children only. If several share the tag, the first in the current list order
// wins, and sorting can change which one that is.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag)
            return child;
    }
    return nullptr;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent != nullptr) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    // A node that is not a child of this one is ignored without a message.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        detachChild(static_cast<std::size_t>(it - _children.begin()), cleanup);
    }
}

// Runs onExit() and cleanup() while the child is still linked, so both can reach the parent, and
// unlinks it afterwards.
void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = _children[index];
    // Keep the child alive through its own onExit/cleanup, which may run game code.
    child->retain();
    if (child->_running) {
        child->onExit();
    }
    // Without cleanup the child keeps its actions, timers and listeners, ready to be added again.
    if (cleanup) {
        child->cleanup();
    }
    // onExit may have changed the list; find the child again (usually still at `index`).
    auto it = (index < _children.size() && _children[index] == child)
                  ? _children.begin() + static_cast<std::ptrdiff_t>(index)
                  : std::find(_children.begin(), _children.end(), child);
    // If the child's own exit code has already removed it, its link and the list's reference are
    // gone and there is nothing more to undo.
    if (it != _children.end()) {
        beforeChildListChange();
        _children.erase(it);
        child->_parent = nullptr;
        // Drops the reference taken by insertChild(). The release below drops the temporary one
        // and may delete the child.
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log(LogLevel::Debug, "Node: removeChildByTag(%d) found no child", tag);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Game code run by onExit may add or remove children; work from a retained snapshot.
    std::vector<Node*> snapshot = _children;
    for (Node* child : snapshot)
        child->retain();
    // From the back, so each removal is a cheap erase at the end of the list.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Node* child = *it;
        // Skips a child that earlier exit code took away. Passing this test also means the list is
        // not empty, which the size minus one below relies on. Children added meanwhile are not in
        // the snapshot and stay.
        if (child->_parent != this)
            continue;
        const std::size_t last = _children.size() - 1;
        if (_children[last] == child) {
            detachChild(last, cleanup);
        } else {
            removeChild(child, cleanup);
        }
    }
    for (Node* child : snapshot)
        child->release();
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->_parent != this)
        return;
    child->_localZOrder = localZOrder;
    // The new number moves the child behind its equals even when z is unchanged: with A, B, C all
    // at 0, reordering A to 0 gives B, C, A.
    child->_orderOfArrival = g_nextArrival++;
    _childrenOrderDirty = true;
}

void Node::setLocalZOrder(int localZOrder) {
    if (_parent != nullptr) {
        _parent->reorderChild(this, localZOrder);
    } else {
        _localZOrder = localZOrder;
    }
}

void Node::sortChildrenIfNeeded() {
    if (!_childrenOrderDirty)
        return;
    beforeChildListChange();
    // std::sort is not stable, but arrival numbers are unique, so the tie-break leaves exactly one
    // possible order.
    std::sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder)
            return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _childrenOrderDirty = false;
}

void Node::refuseNonFinitePosition() {
    acceptFinite(false, kPosition);
}
void Node::setPositionX(float x) {
    setPosition(Vec2(x, _position.y));
}
void Node::setPositionY(float y) {
    setPosition(Vec2(_position.x, y));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    // Shares the warning slot of positions: a bad anchor is logged as a position, and not at all
    // if that warning was already given.
    if (!acceptFinite(anchor.isFinite(), kPosition))
        return;
    _anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the size: (0.5, 0.5) on 200 x 100 gives (100, 50).
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setContentSize(const Size& size) {
    if (!acceptFinite(size.isFinite(), kSize))
        return;
    _contentSize = size;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorForPosition = ignore;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    if (!acceptFinite(std::isfinite(degrees), kRotation))
        return;
    // Sine and cosine are kept beside the angle, so setting the same angle again skips the
    // trigonometry.
    if (degrees != _rotation) {
        const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
        _rotationCos = static_cast<float>(std::cos(radians));
        _rotationSin = static_cast<float>(std::sin(radians));
    }
    _rotation = degrees;
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    if (!acceptFinite(std::isfinite(scaleX) && std::isfinite(scaleY), kScale))
        return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, _scaleY);
}
void Node::setScaleY(float scaleY) {
    setScale(_scaleX, scaleY);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Applies the node's own transform first, then each parent's up to the root. Nothing is stored
    // here, so every conversion below repeats the walk.
    for (const Node* p = _parent; p != nullptr; p = p->_parent) {
        t = AffineTransform::concat(t, p->getNodeToParentTransform());
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Rect Node::getBoundingBox() const {
    // Covers the node's own content rectangle, in its parent's space; children that stick out do
    // not enlarge it.
    return getNodeToParentTransform().applyToRect(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
}

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        log(LogLevel::Error, "Node: runAction(null) ignored");
        return nullptr;
    }
    actionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    if (_hasActions)
        actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action running on another node is left alone, even if it is passed in here.
    if (_hasActions && action != nullptr && action->getTarget() == this) {
        actionManager().removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    if (_hasActions)
        actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return _hasActions ? actionManager().getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    return _hasActions ? actionManager().getNumberOfRunningActionsInTarget(this) : 0;
}

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (_hasTimers)
        scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // The wait goes in as the delay, with repeat 0 and no interval, so the callback is not run
    // again.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (_hasTimers)
        scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (_hasTimers)
        scheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return _hasTimers && scheduler().isScheduled(this, key);
}

// Sets the flag of this node only; neither pause() nor resume() walks down to the children.
void Node::pause() {
    _paused = true;
}

void Node::resume() {
    _paused = false;
}

void Node::onEnter() {
    // Set before the children enter, so a child added by their code is entered at once by
    // insertChild(). An override has to call this base method, as Menu::onEnter() does, or the
    // subtree never starts running.
    _running = true;
    std::vector<Node*> snapshot = _children;
    for (Node* child : snapshot)
        child->retain();
    for (Node* child : snapshot) {
        // A sibling's onEnter() may have removed this child or already started it, so both are
        // checked again just before the call.
        if (child->_parent == this && !child->_running)
            child->onEnter();
    }
    for (Node* child : snapshot)
        child->release();
}

void Node::onExit() {
    std::vector<Node*> snapshot = _children;
    for (Node* child : snapshot)
        child->retain();
    for (Node* child : snapshot) {
        if (child->_parent == this && child->_running)
            child->onExit();
    }
    for (Node* child : snapshot)
        child->release();
    // Cleared last, the reverse of onEnter(): the children leave while this node still counts as
    // running.
    _running = false;
}

void Node::cleanup() {
    // The node's own work stops first, then that of its children. A node used again after cleanup
    // must set its work up anew, as Menu does for its listener in onEnter().
    stopManagedWork();
    std::vector<Node*> snapshot = _children;
    for (Node* child : snapshot)
        child->retain();
    for (Node* child : snapshot)
        child->cleanup();
    for (Node* child : snapshot)
        child->release();
}

// Numbers the subtree: children with negative z first, then this node, then the rest. Starting
// from 5 with two leaf children at z -1 and 2, they get 5 and 7, the node gets 6, and 8 is
// returned for the next sibling.
std::uint32_t Node::assignEventOrder(std::uint32_t next) {
    // The first loop stops at the first child whose z is not negative, so the list must be sorted
    // before it.
    sortChildrenIfNeeded();
    std::size_t i = 0;
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        next = _children[i]->assignEventOrder(next);
    }
    _eventOrder = next++;
    for (; i < _children.size(); ++i) {
        next = _children[i]->assignEventOrder(next);
    }
    return next;
}

} // namespace engine
