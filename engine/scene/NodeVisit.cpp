// Building the draw list: the walk over the scene graph.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// A frame's walk meets each node once, long after the actions touched it: ask for the
// lines a visit and a plain draw read a few siblings ahead, so they arrive in time.
constexpr std::size_t kPrefetchAhead = 3;

void prefetchNode(const Node* node) {
    const char* bytes = reinterpret_cast<const char*>(node);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
    __builtin_prefetch(bytes + 128);
}

} // namespace

// A draw() may add or remove nodes anywhere, this node's children and itself included. The
// walk goes straight over the child list until that list changes; from then on it walks a
// retained copy of the entries it had not started, taken just before the first change, and
// skips whoever has left this parent by its turn. So each frame draws the children as they
// were when the visit began, children added meanwhile draw from the next frame on, and
// nobody is freed while the walk may still reach it, without copying the list every frame.
struct Node::ChildWalk {
    std::size_t next = 0;    // first entry of the live list not started yet
    std::vector<Node*> rest; // retained entries from `next` on, once the list changed
    bool listChanged = false;
};

void Node::keepRestOfWalk() {
    ChildWalk& walk = *_walk;
    if (walk.listChanged)
        return;
    walk.listChanged = true;
    walk.rest.assign(_children.begin() + static_cast<std::ptrdiff_t>(walk.next), _children.end());
    for (Node* child : walk.rest)
        child->retain();
}

// Here rather than with the other transform code: the walk computes one per moved node
// every frame, and in this file the compiler can fold it into visit().
const AffineTransform& Node::computeNodeToParentTransform() const {
    // x_parent = pivot + R*S*(x - anchor), where pivot is the anchor's place in the parent.
    // Clockwise-positive degrees in a y-up space: x' = x cos + y sin, y' = -x sin + y cos.
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 pivot = _ignoreAnchorForPosition ? _position + anchor : _position;
    const float a = _rotationCos * _scaleX;
    const float b = -_rotationSin * _scaleX;
    const float c = _rotationSin * _scaleY;
    const float d = _rotationCos * _scaleY;
    _transform = AffineTransform{
        a, b, c, d, pivot.x - (a * anchor.x + c * anchor.y), pivot.y - (b * anchor.x + d * anchor.y)};
    _transformDirty = false;
    return _transform;
}

void Node::visit(DrawList& list, const AffineTransform& parentToWorld) {
    if (!_visible)
        return;
    const AffineTransform nodeToWorld = AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    // Most nodes are leaves: they skip the walk's set-up entirely.
    if (_children.empty()) {
        draw(list, nodeToWorld);
        return;
    }
    visitChildren(list, nodeToWorld);
}

void Node::visitChildren(DrawList& list, const AffineTransform& nodeToWorld) {
    sortChildrenIfNeeded();
    ChildWalk walk;
    ChildWalk* const outerWalk = _walk;
    _walk = &walk;
    bool drewSelf = false;
    const std::size_t count = _children.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* child = _children[i];
        if (i + kPrefetchAhead < count)
            prefetchNode(_children[i + kPrefetchAhead]);
        if (!drewSelf && child->_localZOrder >= 0) {
            walk.next = i;
            draw(list, nodeToWorld);
            drewSelf = true;
            if (walk.listChanged)
                break;
        }
        walk.next = i + 1;
        // Kept alive through its own visit: its draw may remove it from this parent.
        child->retain();
        child->visit(list, nodeToWorld);
        child->release();
        if (walk.listChanged)
            break;
    }
    if (walk.listChanged) {
        // Each entry is let go right after its turn: nothing touches it again in this walk.
        for (Node* child : walk.rest) {
            if (!drewSelf && child->_localZOrder >= 0) {
                draw(list, nodeToWorld);
                drewSelf = true;
            }
            if (child->_parent == this)
                child->visit(list, nodeToWorld);
            child->release();
        }
    }
    if (!drewSelf)
        draw(list, nodeToWorld);
    _walk = outerWalk;
}

void Node::draw(DrawList&, const AffineTransform&) {}

} // namespace engine
