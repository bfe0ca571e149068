/*
 * Runs a seeded random walk over the node tree, changing it between frames and from inside action,
 * timer and touch callbacks. Everything goes through mutate, which picks a node with anyNode and
 * may give it children that carry actions, listeners or timers, whose callbacks can call mutate
 * again later. Some nodes are also held in kept, so they can outlive their place in the tree and
 * be added back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CoreFixture.h"
#include "engine/action/Blink.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/render/NullRenderer.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::kFrame;

namespace {

// Thousands of frames of random tree surgery done from callbacks of every kind: the
// sanitizer run proves no use after free, the fixture proves nothing leaks.
class Soak : public CoreTest {
  protected:
    // Truncates, so 0.74 with n = 4 gives 2. anyNode uses the result as an index, which relies on
    // random01 staying below 1.
    int pick(int n) { return static_cast<int>(random01() * static_cast<float>(n)); }

    // Any node of the scene (the scene itself included).
    Node* anyNode() {
        // Collected afresh on each call because any callback may have changed the tree. The scene
        // is in the list, so it has at least one entry; the pointer returned owns nothing.
        std::vector<Node*> all;
        collect(scene, all);
        return all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
    }
    static void collect(Node* n, std::vector<Node*>& out) {
        out.push_back(n);
        for (Node* c : n->getChildren())
            collect(c, out);
    }

    Action* randomAction() {
        switch (pick(7)) {
        case 0:
            return MoveBy::create(random01(), Vec2(5, 5));
        case 1:
            return Sequence::create(DelayTime::create(random01() * 0.2f), RemoveSelf::create());
        case 2:
            return Sequence::create(DelayTime::create(random01() * 0.2f),
                                    CallFuncN::create([this](Node*) { mutate(); }));
        case 3:
            // After each 0.1 s hop there is a one in four chance that the callback stops the very
            // loop it is running in.
            return RepeatForever::create(
                Sequence::create(JumpBy::create(0.1f, Vec2(1, 0), 5, 1), CallFuncN::create([this](Node* n) {
                                     if (pick(4) == 0)
                                         n->stopAllActions();
                                 })));
        case 4:
            return Repeat::create(Spawn::create(Blink::create(0.1f, 2), MoveBy::create(0.05f, Vec2(1, 1))),
                                  3);
        case 5:
            return EaseBackOut::create(MoveBy::create(0.3f, Vec2(-3, 2)));
        default:
            // The node leaves the tree from within its own action, half the time without cleanup,
            // so its work stays registered.
            return CallFuncN::create([this](Node* n) { n->removeFromParentAndCleanup(pick(2) == 0); });
        }
    }

    void addListener(Node* node) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(pick(2) == 0);
        // May remove the node whose listener is being called, then still returns a value to the
        // dispatcher. Returning true claims the touch, which is what lets onTouchEnded follow.
        l->onTouchBegan = [this](Touch*, Event* e) {
            if (pick(3) == 0)
                e->getCurrentTarget()->removeFromParent();
            else
                mutate();
            return pick(2) == 0;
        };
        l->onTouchEnded = [this](Touch*, Event*) { mutate(); };
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
    }

    // One random change anywhere in the tree.
    void mutate() {
        Node* target = anyNode();
        // Four of the twelve values add a child, which outweighs the removals enough for the tree
        // to grow.
        switch (pick(12)) {
        case 0:
        case 1:
        case 10:
        case 11: {
            Node* child = LayerColor::create(Color4B::WHITE, 4, 4);
            target->addChild(child, pick(5) - 2);
            if (pick(2) == 0)
                child->runAction(randomAction());
            if (pick(3) == 0)
                addListener(child);
            if (pick(3) == 0)
                child->scheduleOnce([this](float) { mutate(); }, random01() * 0.1f, "m");
            break;
        }
        case 2: // whole subtrees go rarely, so the tree can grow
            // The scene is never removed. A leaf goes at once, but a node with children goes only
            // one time in ten.
            if (target != scene && (target->getChildrenCount() == 0 || pick(10) == 0)) {
                target->removeFromParentAndCleanup(pick(2) == 0);
            }
            break;
        case 3:
            target->runAction(randomAction());
            break;
        case 4:
            target->isPaused() ? target->resume() : target->pause();
            break;
        case 5:
            if (target->getParent())
                target->getParent()->reorderChild(target, pick(5) - 2);
            break;
        case 6:
            // Comes up about once in 240 calls, and the target may be the scene itself, which
            // empties the whole tree.
            if (pick(20) == 0)
                target->removeAllChildrenWithCleanup(pick(2) == 0);
            break;
        case 7:
            kept.emplace_back(target);
            break; // held outside the tree for a while
        default:
            if (!kept.empty()) {
                // Copied before pop_back so the node survives losing its place in kept. If it is
                // not added back and nothing else holds it, it is freed at the end of this block.
                RefPtr<Node> node = kept.back();
                kept.pop_back();
                // A kept node may still be in the tree, or have been kept twice and already added
                // back. Having no parent and not being the scene means it is outside the tree, so
                // the new parent cannot be one of its own descendants.
                if (node->getParent() == nullptr && node.get() != scene && pick(2) == 0)
                    anyNode()->addChild(node.get());
            }
        }
    }

    std::vector<RefPtr<Node>> kept;
};

TEST_F(Soak, RandomTreeSurgeryFromEveryKindOfCallback) {
    // A fixed seed starts each run from the same point, so a failure can be repeated.
    seedRandom(7);
    NullRenderer renderer;
    std::size_t largest = 0;
    director->setRenderer(&renderer);
    for (int frame = 0; frame < 3000; ++frame) {
        mutate();
        mutate();
        if (pick(4) == 0) {
            const int id = pick(3);
            director->getEventDispatcher().touchesBegan({{id, Vec2(random01() * 800, random01() * 480)}});
            director->getEventDispatcher().touchesEnded({{id, Vec2(1, 1)}});
        }
        if (frame % 500 == 0)
            director->setTimeScale(1.0f + static_cast<float>(pick(3)) * 0.5f);
        // Draws on every third frame, so tree changes also pile up between draws; 3000 frames give
        // the 1000 checked below.
        director->step(kFrame, frame % 3 == 0);
        std::vector<Node*> all;
        collect(scene, all);
        largest = std::max(largest, all.size());
    }
    EXPECT_GT(largest, 100u) << "the soak should exercise a sizeable tree";
    EXPECT_EQ(renderer.frameCount(), 1000u);
    // As a member, kept would hold its nodes until the fixture object is destroyed, which is after
    // TearDown has run.
    kept.clear();
}

} // namespace
