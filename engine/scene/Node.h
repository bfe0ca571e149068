#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class DrawList;
class Touch;

// A scene-graph element: a transform, children ordered by z then insertion, and the hooks
// that let actions, timers, per-frame updates and input listeners follow its life.
//
// Position is where the anchor point lies in the parent; rotation (degrees, clockwise on
// screen) and scale turn about the anchor. Colour and opacity belong to this node only.
// Non-finite positions, scales, rotations and sizes are ignored (one warning per kind).
//
// A node's actions, timers, update and listeners run only while it is in the running scene
// and not paused.
class Node : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    // A plain node (anchor (0, 0), no content).
    static Node* create();
    Node();
    ~Node() override;
    // Second construction phase; subclasses call the base and return false on failure.
    virtual bool init();

    // Adds and retains a child at its own z (0 unless set), or at the given z and tag; a
    // child that already has a parent, null, this node or an ancestor is refused with a log line.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    // First child carrying the tag, or null.
    Node* getChildByTag(int tag) const;
    // The children in drawing order once drawn (z, then insertion); each one is retained.
    const std::vector<Node*>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // Detaches from the parent with cleanup (stops actions, timers, listeners).
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // Detaches a child of this node; ignored if it is not one.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    // Moves a child to another z; it goes after the children already at that z.
    void reorderChild(Node* child, int localZOrder);

    // Inline: moving actions call it for every node every frame.
    void setPosition(const Vec2& position) {
        if (!position.isFinite())
            return refuseNonFinitePosition();
        _position = position;
        _transformDirty = true;
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x);
    void setPositionY(float y);
    // Anchor as a fraction of the content size.
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    // Anchor in node units (anchor fraction times content size).
    Vec2 getAnchorPointInPoints() const;
    void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    // With true the position names the lower-left corner, while rotation and scale still turn
    // about the anchor (layers and scenes).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorForPosition; }
    // Degrees, clockwise on screen.
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale (meaningful when both are equal).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    // Changes z within the parent (the node goes after the siblings already at that z).
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    virtual void setOpacity(std::uint8_t opacity) { _opacity = opacity; }
    std::uint8_t getOpacity() const { return _opacity; }
    // Colour and opacity as one quad colour.
    Color4B getDisplayColor() const { return Color4B(_color, _opacity); }

    // Node space to parent space.
    const AffineTransform& getNodeToParentTransform() const {
        return _transformDirty ? computeNodeToParentTransform() : _transform;
    }
    // Node space to world (scene) space, through every parent.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // A touch's location in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle's bounds in the parent's space.
    Rect getBoundingBox() const;

    // Starts an action on this node (the action manager retains it); returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // Stops the first running action carrying the tag.
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Calls update(dt) every frame, after actions, in scheduling order.
    void scheduleUpdate();
    void unscheduleUpdate();
    // Called each frame once scheduleUpdate() was called.
    virtual void update(float dt);
    // Calls `callback` every `interval` seconds of game time (0: every frame), under `key`,
    // with the time since its previous call. Scheduling the same key again replaces the timer.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Same with a repeat count after the first call (REPEAT_FOREVER for none) and a first delay.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    // Calls `callback` once after `delay` seconds of game time.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;

    // Freezes this node's actions, timers, update and listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }
    // True while the node is in the running scene.
    bool isRunning() const { return _running; }
    // True when its actions, timers and listeners may run: running and not paused.
    bool isActive() const { return _running && !_paused; }
    // Called when the node enters / leaves the running scene (recursively); overrides must
    // call the base, which walks the children.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and all descendants (listeners are
    // removed, so a node re-added after a cleanup must register them again).
    virtual void cleanup();

    // Appends this subtree to the list: children with z < 0, this node's draw, then the rest.
    void visit(DrawList& list, const AffineTransform& parentToWorld);
    // Appends this node's own quads; `nodeToWorld` maps its content to the world.
    virtual void draw(DrawList& list, const AffineTransform& nodeToWorld);

    // Order of this node in the last input walk (higher = drawn later = on top); the event
    // dispatcher sets it.
    std::uint32_t getEventOrder() const { return _eventOrder; }
    // Walks the subtree in drawing order numbering nodes; returns the next free number.
    std::uint32_t assignEventOrder(std::uint32_t next);

    // Set by the managers when they take on work for this node, so that destruction and
    // cleanup visit only the managers the node used.
    void markHasActions() { _hasActions = true; }
    void markHasTimers() { _hasTimers = true; }
    void markHasListeners() { _hasListeners = true; }

  protected:
    // Sorts children by (z, arrival) if something changed since the last sort.
    void sortChildrenIfNeeded();

  private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(std::size_t index, bool cleanup);
    void markTransformDirty() { _transformDirty = true; }
    void refuseNonFinitePosition();
    const AffineTransform& computeNodeToParentTransform() const;
    void stopManagedWork();
    // A drawing walk over this node's children; lives on the stack of visit().
    struct ChildWalk;
    // Called before this node's child list changes, so a walk in progress keeps its rest.
    void beforeChildListChange() {
        if (_walk != nullptr)
            keepRestOfWalk();
    }
    void keepRestOfWalk();
    // visit() past the leaf case: this node's draw among its children's, by z.
    void visitChildren(DrawList& list, const AffineTransform& nodeToWorld);

    // Grouped by use. First what a moving action touches with the reference count (they
    // usually share one cache line), then the rest of what the drawing walk reads.
    Vec2 _position;
    bool _running = false;
    bool _paused = false;
    mutable bool _transformDirty = true;
    bool _visible = true;
    bool _childrenOrderDirty = false;
    bool _ignoreAnchorForPosition = false;
    Color3B _color;
    std::uint8_t _opacity = 255;
    int _localZOrder = 0;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    mutable AffineTransform _transform;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _rotationCos = 1.0f; // cached: positions change every frame, rotations rarely
    float _rotationSin = 0.0f;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;

    float _rotation = 0.0f;
    int _tag = INVALID_TAG;
    std::uint64_t _orderOfArrival = 0;
    std::uint32_t _eventOrder = 0;
    bool _hasActions = false;
    bool _hasTimers = false;
    bool _hasListeners = false;
    ChildWalk* _walk = nullptr; // set while visit() walks the children
};

} // namespace engine
