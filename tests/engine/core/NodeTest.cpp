/*
 * Checks nodes inside a running scene: coordinate conversion, drawing order, parenting rules,
 * rejected input, and changes made to the tree while it is being drawn. The drawing tests give
 * each box its own red value and read the reds back from the draw list, so an expected list such
 * as 1, 100, 2 is the drawing order itself. A parent owns its children, but a new node also
 * belongs to the autorelease pool until that is drained. Tests that remove nodes mid-draw
 * therefore clear the pool first, so that removal drops the tree's reference, the last one outside
 * the drawing code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "LogCapture.h"
#include "engine/action/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::LogCapture;

namespace {

// Rotation and nested transforms leave small rounding errors, so points are compared per axis
// within 0.001.
void expectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The quads' red channels name the nodes that drew them, in order.
std::vector<int> drawnReds(const DrawList& list) {
    std::vector<int> reds;
    for (const Quad& q : list.quads())
        reds.push_back(q.color.r);
    return reds;
}

// The id becomes the red channel, so it must fit in a byte and differ from the other boxes in the
// same test.
LayerColor* box(std::uint8_t id) {
    return LayerColor::create(Color4B(id, 0, 0, 255), 10, 10);
}

using NodeTestF = CoreTest;

TEST_F(NodeTestF, ConversionsFollowAnchorRotationScaleAndParents) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float rotation, scaleX, scaleY;
        bool ignoreAnchor;
        Vec2 local, world;
    };
    // A 100 x 50 node at (200, 100) inside a parent at (10, 20).
    const Case cases[] = {
        {"plain", {0, 0}, 0, 1, 1, false, {10, 10}, {220, 130}},
        {"centre anchor", {0.5f, 0.5f}, 0, 1, 1, false, {50, 25}, {210, 120}},
        {"lower-left with centre anchor", {0.5f, 0.5f}, 0, 1, 1, false, {0, 0}, {160, 95}},
        {"clockwise 90: right of the anchor goes down", {0.5f, 0.5f}, 90, 1, 1, false, {100, 25}, {210, 70}},
        {"clockwise 90 about the lower-left", {0, 0}, 90, 1, 1, false, {0, 10}, {220, 120}},
        {"scale 2 about the anchor", {0.5f, 0.5f}, 0, 2, 2, false, {100, 50}, {310, 170}},
        {"scale x only", {0, 0}, 0, 3, 1, false, {10, 10}, {240, 130}},
        {"mirror", {0.5f, 0.5f}, 0, -1, 1, false, {100, 25}, {160, 120}},
        {"placed by lower-left, scaled about centre",
         {0.5f, 0.5f},
         0,
         0.5f,
         0.5f,
         true,
         {0, 0},
         {235, 132.5f}},
    };
    // A world point is (10, 20) + (200, 100) + the rotated and scaled offset from the anchor. For
    // the clockwise 90 case with a centre anchor, (100, 25) lies (50, 0) from the anchor, which
    // turns to (0, -50) and lands at (210, 70).
    for (const Case& c : cases) {
        Node* parent = Node::create();
        parent->setPosition(10, 20);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setAnchorPoint(c.anchor);
        // When set, the position places the unscaled lower-left corner, but scaling still pivots
        // on the anchor. In the last case the pivot is at (250, 125) in the parent. The corner's
        // offset (-50, -25) halves to (-25, -12.5), giving (225, 112.5), and the parent adds (10,
        // 20).
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setPosition(200, 100);
        node->setRotation(c.rotation);
        node->setScale(c.scaleX, c.scaleY);
        parent->addChild(node);
        scene->addChild(parent);
        expectNear(node->convertToWorldSpace(c.local), c.world, c.what);
        // The reverse conversion must recover the local point, which also covers the negative
        // scale of the mirror case.
        expectNear(node->convertToNodeSpace(c.world), c.local, c.what);
        scene->removeAllChildren();
    }
}

TEST_F(NodeTestF, RotatedParentCarriesItsChildren) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setRotation(-90); // counter-clockwise: +x turns to +y
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    scene->addChild(parent);
    // The parent scales (10, 0) to (20, 0), turns it to (0, 20) and adds (100, 100). The next
    // check starts from child x 5, so 15 becomes 30 in the same way.
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 120), "child origin");
    expectNear(child->convertToWorldSpace(Vec2(5, 0)), Vec2(100, 130), "along child x");
}

TEST_F(NodeTestF, BoundingBoxIsInParentSpace) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200, 100);
    node->setRotation(90);
    const Rect box = node->getBoundingBox();
    // The quarter turn swaps the sides to 50 x 100 around the centre (200, 100), so the minimum is
    // (200 - 25, 100 - 50).
    EXPECT_NEAR(box.getMinX(), 175, 1e-3);
    EXPECT_NEAR(box.getMinY(), 50, 1e-3);
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
}

TEST_F(NodeTestF, ChildrenDrawByZThenArrivalAroundTheirParent) {
    LayerColor* parent = box(100);
    scene->addChild(parent);
    parent->addChild(box(4), 1);
    parent->addChild(box(2), 0);
    LayerColor* moved = box(3);
    parent->addChild(moved, 0);
    parent->addChild(box(1), -1);
    parent->addChild(box(5), 0);
    // Children with negative z come before the parent's own quad, and the rest follow it in rising
    // z. Equal z keeps the order of arrival, so 2, 3, 5 precede 4, which was added first but has z
    // 1.
    EXPECT_EQ(drawnReds(director->buildDrawList()), (std::vector<int>{1, 100, 2, 3, 5, 4}));
    parent->reorderChild(moved, 0); // same z again: goes after its equals
    EXPECT_EQ(drawnReds(director->buildDrawList()), (std::vector<int>{1, 100, 2, 5, 3, 4}));
    // -5 is below the -1 of box 1, so box 3 now comes first of all, even before its parent.
    moved->setLocalZOrder(-5);
    EXPECT_EQ(drawnReds(director->buildDrawList()), (std::vector<int>{3, 1, 100, 2, 5, 4}));
}

TEST_F(NodeTestF, InvisibleNodeHidesItsWholeSubtree) {
    LayerColor* parent = box(1);
    // This child draws before its parent does, so visibility has to be checked before the negative
    // children are visited.
    parent->addChild(box(2), -1);
    parent->addChild(box(3));
    scene->addChild(parent);
    scene->addChild(box(4));
    parent->setVisible(false);
    EXPECT_EQ(drawnReds(director->buildDrawList()), (std::vector<int>{4}));
}

TEST_F(NodeTestF, SolidQuadCornersColourAndTextureCoordinates) {
    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 40), 100, 50);
    layer->setPosition(5, 6);
    scene->addChild(layer);
    const DrawList& list = director->buildDrawList();
    ASSERT_EQ(list.size(), 1u);
    const Quad& q = list.quads()[0];
    EXPECT_EQ(q.color, Color4B(10, 20, 30, 40));
    EXPECT_EQ(q.texture, nullptr);
    // The corners run lower-left, lower-right, upper-left, upper-right: the position (5, 6) plus
    // the size 100 x 50.
    const Vec2 expected[4] = {{5, 6}, {105, 6}, {5, 56}, {105, 56}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}}; // v = 0 is the picture's top row
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.v[i].x, expected[i].x, 1e-4);
        EXPECT_NEAR(q.v[i].y, expected[i].y, 1e-4);
        EXPECT_EQ(q.v[i].u, uv[i].x);
        EXPECT_EQ(q.v[i].v, uv[i].y);
    }
}

TEST_F(NodeTestF, LayersFillTheDesignSizeFromTheLowerLeft) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(800, 480));
    EXPECT_EQ(scene->getContentSize(), Size(800, 480));
    // The position sets the lower-left corner. Were it tied to the centre of the 800 x 480 area,
    // the corner would land at (-370, -200).
    layer->setPosition(30, 40);
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(30, 40), "lower-left corner");
}

TEST_F(NodeTestF, TagsLookupAndRemoval) {
    scene->addChild(Node::create(), 0, 7);
    scene->addChild(Node::create(), 0, 8);
    scene->addChild(Node::create(), 0, 7);
    ASSERT_NE(scene->getChildByTag(8), nullptr);
    EXPECT_EQ(scene->getChildByTag(8)->getParent(), scene);
    EXPECT_EQ(scene->getChildByTag(9), nullptr);
    // Tags need not be unique, and removal takes one match per call, so three children become two.
    scene->removeChildByTag(7);
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    ASSERT_NE(scene->getChildByTag(7), nullptr) << "the second one with tag 7 stays";
    {
        LogCapture captured;
        scene->removeChildByTag(42); // nothing to remove: no effect
    }
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTestF, BadParentingIsRefused) {
    LogCapture captured;
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    a->addChild(b);
    scene->addChild(b); // already has a parent
    a->addChild(a);     // itself
    // A check for an existing parent would let this through and close the loop scene, a, b, scene.
    // Walking such a tree would never end.
    b->addChild(scene); // an ancestor... the scene has no parent, so guard the cycle
    a->addChild(nullptr);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(scene->getParent(), nullptr);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    // The four are a second parent, a node added to itself, an ancestor, and null.
    EXPECT_EQ(captured.lines.size(), 4u) << "one line per refusal";
}

TEST_F(NodeTestF, NonFiniteInputsAreIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    LogCapture captured;
    Node* node = Node::create();
    node->setPosition(1, 2);
    node->setScale(3);
    node->setRotation(4);
    node->setContentSize(Size(5, 6));
    // One bad coordinate rejects the whole call: the good y of 0 must not be stored, so the
    // position stays (1, 2). The same holds for setScale(inf, 1), which leaves the y scale at 3.
    node->setPosition(nan, 0);
    node->setPositionY(inf);
    node->setScale(inf, 1);
    node->setScaleY(nan);
    node->setRotation(-inf);
    node->setContentSize(Size(nan, 1));
    node->setAnchorPoint(Vec2(nan, 0));
    EXPECT_EQ(node->getPosition(), Vec2(1, 2));
    EXPECT_EQ(node->getScaleX(), 3);
    EXPECT_EQ(node->getScaleY(), 3);
    EXPECT_EQ(node->getRotation(), 4);
    EXPECT_EQ(node->getContentSize(), Size(5, 6));
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    // A NaN that slipped into any field would spread through the transform and show up here.
    EXPECT_TRUE(std::isfinite(node->convertToWorldSpace(Vec2(1, 1)).x));
}

// Removes a sibling (or itself) while the parent's children are being drawn.
class SiblingRemover : public LayerColor {
  public:
    // The victim is held as a plain pointer that does not keep it alive, so it must still exist
    // when this node is first drawn.
    static SiblingRemover* create(Node* victim) {
        auto* node = new SiblingRemover();
        node->initWithColor(Color4B(9, 0, 0, 255), 1, 1);
        node->autorelease();
        node->_victim = victim;
        return node;
    }
    void setVictim(Node* victim) { _victim = victim; }
    void draw(DrawList& list, const AffineTransform& m) override {
        LayerColor::draw(list, m);
        if (_victim != nullptr) {
            // The victim may be this very node, and the next line still writes to it. The code
            // that walks the children must therefore keep a node alive until its draw returns.
            _victim->removeFromParent();
            // Clearing the pointer makes the removal happen once. A later draw would otherwise
            // touch a node that may already be freed.
            _victim = nullptr;
        }
    }

  private:
    Node* _victim = nullptr;
};

TEST_F(NodeTestF, RemovingNodesWhileTheirParentIsDrawnIsSafe) {
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* later = box(1);
    Node* remover = SiblingRemover::create(later);
    parent->addChild(remover);
    parent->addChild(later);
    AutoreleasePool::getInstance().clear(); // the parent is the only owner of both now
    // The remover draws first and frees the sibling that is next in line, so the walk must not
    // follow a pointer to it. `later` must not be used after this call.
    director->buildDrawList();
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // A node that removes itself from inside its own draw, before a sibling.
    SiblingRemover* selfRemover = SiblingRemover::create(nullptr);
    // The node does not exist yet while create's argument is evaluated, so it is made its own
    // victim afterwards.
    selfRemover->setVictim(selfRemover);
    parent->addChild(selfRemover, -1);
    parent->addChild(box(2));
    AutoreleasePool::getInstance().clear();
    const DrawList& list = director->buildDrawList();
    // Of three children, the first remover and box 2 remain. The self-remover had already added
    // its quad before leaving, hence 3 quads in the list.
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(list.size(), 3u) << "the remover drew once, the others still drew";
}

// Runs game code once, from inside its own draw.
class DrawHook : public LayerColor {
  public:
    static DrawHook* create(std::uint8_t id, std::function<void()> onDraw) {
        auto* node = new DrawHook();
        node->initWithColor(Color4B(id, 0, 0, 255), 1, 1);
        node->autorelease();
        node->_onDraw = std::move(onDraw);
        return node;
    }
    void draw(DrawList& list, const AffineTransform& m) override {
        LayerColor::draw(list, m);
        // The function is moved out of the member before it runs. It therefore runs once, and it
        // does not depend on the member while it changes the tree around this node.
        if (_onDraw)
            std::exchange(_onDraw, nullptr)();
    }

  private:
    std::function<void()> _onDraw;
};

// The rule tested here has two halves. Additions and new z values wait for the next frame, while a
// removal counts at once for nodes that have not been drawn yet. Quads already in the list stay
// there.
TEST_F(NodeTestF, ChildListChangesMadeMidDrawShowFromTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(Node* parent, Node* later)> change;
        std::vector<int> thisFrame, nextFrame;
    };
    const Case cases[] = {
        {"adds a sibling",
         [](Node* parent, Node*) { parent->addChild(box(9), 0); },
         {1, 100, 2, 3, 4},
         {1, 100, 2, 3, 9, 4}},
        {"removes a later sibling",
         [](Node*, Node* later) { later->removeFromParent(); },
         {1, 100, 2, 4},
         {1, 100, 2, 4}},
        {"moves a later sibling to the back",
         [](Node* parent, Node* later) { parent->reorderChild(later, -5); },
         {1, 100, 2, 3, 4},
         {3, 1, 100, 2, 4}},
        {"empties the parent, itself included",
         [](Node* parent, Node*) { parent->removeAllChildren(); },
         {1, 100, 2},
         {100}},
        {"adds then removes a sibling",
         [](Node* parent, Node* later) {
             Node* extra = box(9);
             parent->addChild(extra, 0);
             // Both changes fall into the same draw, so 3 is skipped in this frame and 9 appears
             // in neither.
             later->removeFromParent();
             extra->removeFromParent();
         },
         {1, 100, 2, 4},
         {1, 100, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = box(100);
        scene->addChild(parent);
        parent->addChild(box(1), -1);
        Node* later = box(3);
        // The hook has id 2, so 1 and 100 are already drawn when the change is made, and 3 and 4
        // are still to come. The captured references stay valid because the hook fires within this
        // pass of the loop.
        parent->addChild(DrawHook::create(2, [&] { c.change(parent, later); }), 0);
        parent->addChild(later, 0);
        parent->addChild(box(4), 1);
        AutoreleasePool::getInstance().clear(); // the tree is the only owner now
        EXPECT_EQ(drawnReds(director->buildDrawList()), c.thisFrame);
        // The hook is spent by now, so this second build shows the settled tree. After the parent
        // is emptied, that is just its own quad, 100.
        EXPECT_EQ(drawnReds(director->buildDrawList()), c.nextFrame);
        // Takes the whole subtree out of the scene, so its quads do not appear in the next case.
        parent->removeFromParent();
    }
}

TEST_F(NodeTestF, RemovalWithCleanupStopsActionsWithoutItKeepsThem) {
    struct Case {
        bool cleanup;
        std::size_t actionsAfter;
        float xAfterReadding;
    };
    const Case cases[] = {{true, 0, 0.0f}, {false, 1, 10.0f}};
    // The action covers 60 units in one second, so ten frames of a sixtieth of a second move the
    // node by 10.
    for (const Case& c : cases) {
        // The handle keeps the node alive between its removal and the moment it is added again.
        RefPtr<Node> node(Node::create());
        scene->addChild(node.get());
        node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
        node->removeFromParentAndCleanup(c.cleanup);
        EXPECT_FALSE(node->isRunning());
        EXPECT_EQ(node->getNumberOfRunningActions(), c.actionsAfter);
        // These frames must not count towards the action. If they did, the kept action would reach
        // 20 below and not 10.
        stepFrames(10);
        EXPECT_EQ(node->getPositionX(), 0.0f) << "off the scene nothing runs";
        // Coming back to the scene lets a kept action carry on. After a cleanup there is nothing
        // to resume, and x stays 0.
        scene->addChild(node.get());
        stepFrames(10);
        EXPECT_NEAR(node->getPositionX(), c.xAfterReadding, 1e-3);
        node->removeFromParent();
    }
}

} // namespace
