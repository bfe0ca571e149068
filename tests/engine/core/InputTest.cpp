/*
 * Checks how touches and keys travel from the dispatcher to listeners, and how window points map
 * to design points. Input calls put events in a queue and a director step delivers them, so the
 * tests queue, step, and then compare what the listeners recorded. Listeners are attached to
 * nodes, and the drawing order of those nodes decides who is asked first. One-at-a-time listeners
 * may claim a finger and hide it from those below, and all-at-once listeners receive what is left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "LogCapture.h"
#include "Watched.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/View.h"
#include "engine/scene/Node.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::LogCapture;
using enginetest::Watched;

namespace {

// Adds helpers that build nodes and listeners on the fixture's scene. The listeners write to one
// shared journal, so its order is the order in which they were called.
class Input : public CoreTest {
  protected:
    EventDispatcher& dispatcher() { return director->getEventDispatcher(); }

    // A one-at-a-time listener on `node` that writes "<name> <phase>" to the journal.
    EventListenerTouchOneByOne* oneByOne(Node* node, const std::string& name, bool claims, bool swallows) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // The name and the claim are captured by value, because the parameters are gone by the
        // time a step delivers the touch.
        l->onTouchBegan = [=, this](Touch*, Event*) {
            journal.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [=, this](Touch*, Event*) { journal.push_back(name + " moved"); };
        l->onTouchEnded = [=, this](Touch*, Event*) { journal.push_back(name + " ended"); };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // Records how many touches arrive together, which shows whether another listener swallowed
    // some of them. It has no moved handler, so expected journals contain no "all moved".
    void allAtOnce(Node* node, const std::string& name) {
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [=, this](const std::vector<Touch*>& t, Event*) {
            journal.push_back(name + " began " + std::to_string(t.size()));
        };
        l->onTouchesEnded = [=, this](const std::vector<Touch*>& t, Event*) {
            journal.push_back(name + " ended " + std::to_string(t.size()));
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
    }

    // Queues a whole began, moved, ended sequence and delivers it in one step. The points do not
    // matter here: nodes from addNode have no size, and the journalling listeners do not test the
    // position.
    void tap(int id = 1) {
        dispatcher().touchesBegan({{id, Vec2(10, 10)}});
        dispatcher().touchesMoved({{id, Vec2(12, 10)}});
        dispatcher().touchesEnded({{id, Vec2(12, 10)}});
        stepFrames(1);
    }

    Node* addNode(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    // Tests clear it between cases, since adding up entries from an earlier tap would spoil the
    // comparison.
    std::vector<std::string> journal;
};

TEST_F(Input, TopmostListenersAreAskedFirstAndSwallowingHidesTheTouch) {
    struct Case {
        const char* what;
        bool topClaims, topSwallows;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"claimed and swallowed: nobody below hears it", true, true, {"top began", "top moved", "top ended"}},
        {"claimed, not swallowed: passes on",
         true,
         false,
         {"top began", "bottom began", "all began 1", "top moved", "bottom moved", "top ended",
          "bottom ended", "all ended 1"}},
        {"not claimed though swallowing: passes on",
         false,
         true,
         {"top began", "bottom began", "all began 1", "bottom moved", "bottom ended", "all ended 1"}},
    };
    // Hiding a touch takes both flags: the top listener must claim it and be set to swallow.
    // Claiming alone decides who hears the later phases, so in the third case "top" gets a began
    // but no moved or ended. Within a phase the all-at-once listener comes after the one-at-a-time
    // ones.
    for (const Case& c : cases) {
        Node* bottom = addNode(scene);
        // It has the same z as "bottom" but is added later, so it draws above and is asked first.
        Node* top = addNode(scene);
        allAtOnce(scene, "all");
        oneByOne(bottom, "bottom", true, false);
        oneByOne(top, "top", c.topClaims, c.topSwallows);
        journal.clear();
        tap();
        EXPECT_EQ(journal, c.expected) << c.what;
        // Listeners and nodes are both removed, so the next case starts with an empty scene.
        dispatcher().removeAllEventListeners();
        scene->removeAllChildren();
    }
}

TEST_F(Input, PriorityFollowsDrawingOrder) {
    struct Case {
        const char* what;
        int zFirst, zSecond;
        bool secondIsChildOfFirst;
        std::string firstAsked;
    };
    const Case cases[] = {
        {"later sibling is on top", 0, 0, false, "second"},
        {"higher z is on top", 5, 0, false, "first"},
        {"a child draws over its parent", 0, 0, true, "second"},
        {"a child below z 0 draws under its parent", 0, -1, true, "first"},
    };
    for (const Case& c : cases) {
        Node* first = addNode(scene, c.zFirst);
        // For a child, z is compared with its parent's own drawing: at -1 it draws before the
        // parent, so the parent is asked first.
        Node* second = addNode(c.secondIsChildOfFirst ? first : scene, c.zSecond);
        // Both listeners claim and swallow, so whoever is asked first hides the touch from the
        // other.
        oneByOne(first, "first", true, true);
        oneByOne(second, "second", true, true);
        journal.clear();
        tap();
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), c.firstAsked + " began") << c.what;
        dispatcher().removeAllEventListeners();
        scene->removeAllChildren();
    }
}

TEST_F(Input, EachFingerIsClaimedOnItsOwn) {
    Node* node = addNode(scene);
    int claimed = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // The count goes up only for finger 1, and its new value 1 also serves as the true result.
    // Finger 2 stops at the id test and is not claimed.
    l->onTouchBegan = [&](Touch* t, Event*) { return t->getId() == 1 && ++claimed; };
    dispatcher().addEventListenerWithSceneGraphPriority(l, node);
    allAtOnce(scene, "all");
    // Both fingers arrive in one event. Finger 1 is swallowed, so the all-at-once listener gets a
    // list of one.
    dispatcher().touchesBegan({{1, Vec2(1, 1)}, {2, Vec2(2, 2)}});
    stepFrames(1);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"all began 1"})) << "only finger 2 is left over";
}

TEST_F(Input, ListenersMayRemoveThemselvesOrTheirNodeWhileCalled) {
    bool freed = false;
    Watched* button = Watched::create(&freed);
    scene->addChild(button);
    bool aliveInCallback = false;
    auto* l = EventListenerTouchOneByOne::create();
    // Removing the node drops the scene's reference in the middle of its own callback. The event's
    // target must still be usable on the next line, and the node must be freed by the end of the
    // step.
    l->onTouchBegan = [&](Touch*, Event* e) {
        e->getCurrentTarget()->removeFromParent();
        aliveInCallback = !freed && e->getCurrentTarget()->getParent() == nullptr;
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, button);
    // With z -1 this node lies under the button, so its listener is asked second.
    Node* other = addNode(scene, -1);
    EventListenerTouchOneByOne* selfRemoving = oneByOne(other, "other", true, false);
    // Replaces the began handler from oneByOne but leaves the moved and ended ones. They must stay
    // silent although the touch was claimed, because the listener has been removed by then.
    selfRemoving->onTouchBegan = [&, selfRemoving](Touch*, Event*) {
        journal.push_back("other began");
        dispatcher().removeEventListener(selfRemoving);
        // A listener added now hears the next touch, not this one.
        oneByOne(scene, "late", false, false);
        return true;
    };
    tap();
    EXPECT_TRUE(aliveInCallback);
    EXPECT_TRUE(freed);
    EXPECT_EQ(journal, (std::vector<std::string>{"other began"}));
    // The first two listeners are gone, so only "late" is left. It does not claim the touch, so
    // its entry is a began and nothing more.
    tap(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"other began", "late began"}));
}

TEST_F(Input, KeyReleasesReachKeyboardListenersOfActiveNodes) {
    std::vector<int> keys;
    Node* node = addNode(scene);
    auto* l = EventListenerKeyboard::create();
    l->onKeyReleased = [&](int code, Event*) { keys.push_back(code); };
    dispatcher().addEventListenerWithSceneGraphPriority(l, node);
    // The listener has no handler for presses, so this event must pass without a record.
    dispatcher().keyPressed(KEY_BACK);
    dispatcher().keyReleased(KEY_BACK);
    stepFrames(1);
    // Three releases are sent: one to an active node, one while the node is paused, and one while
    // the listener is disabled. Only the first is recorded.
    node->pause();
    dispatcher().keyReleased(KEY_BACK);
    stepFrames(1);
    node->resume();
    l->setEnabled(false);
    dispatcher().keyReleased(KEY_BACK);
    stepFrames(1);
    EXPECT_EQ(keys, (std::vector<int>{6}));
}

TEST_F(Input, TouchesOfUnknownFingersAndNonFinitePointsAreDropped) {
    Node* node = addNode(scene);
    oneByOne(node, "n", true, true);
    // Finger 9 never began, so its move and end have no claim to follow.
    dispatcher().touchesMoved({{9, Vec2(1, 1)}});
    dispatcher().touchesEnded({{9, Vec2(1, 1)}});
    dispatcher().touchesBegan({{3, Vec2(std::nanf(""), 1)}});
    // The same finger appears twice in one event and counts as one begin, which is the single
    // entry expected below.
    dispatcher().touchesBegan({{4, Vec2(1, 1)}, {4, Vec2(2, 2)}});
    stepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"n began"}));
}

TEST_F(Input, AFingerThatBeginsAgainBelongsToWhoeverClaimsItThen) {
    Node* node = addNode(scene);
    int begins = 0;
    EventListenerTouchOneByOne* l = oneByOne(node, "n", true, true);
    // Claims the first begin and refuses the second.
    l->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("n began");
        return ++begins == 1;
    };
    dispatcher().touchesBegan({{5, Vec2(1, 1)}});
    dispatcher().touchesBegan({{5, Vec2(2, 2)}}); // the host lost the end of the first one
    // The second begin cancels the first claim, and nobody claimed the finger again. Had the old
    // claim survived, "n moved" would be in the journal.
    dispatcher().touchesMoved({{5, Vec2(3, 3)}});
    stepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"n began", "n began"}));
}

TEST(ViewMapping, ExactFitStretchesEachAxis) {
    struct Case {
        float frameW, frameH, windowX, windowY, designX, designY;
    };
    const Case cases[] = {
        {800, 480, 0, 0, 0, 480}, // window top-left is design top-left
        {800, 480, 800, 480, 800, 0},
        {1600, 480, 800, 240, 400, 240}, // wider window: x squeezed only
        {400, 960, 100, 960, 200, 0},
    };
    // Window y grows downwards and design y upwards, so y is 480 - windowY * 480 / frameH, and x
    // is windowX * 800 / frameW. For the 1600 wide frame, 800 * 800 / 1600 = 400 and 480 - 240 =
    // 240.
    for (const Case& c : cases) {
        View view;
        view.setDesignResolutionSize(800, 480);
        view.setFrameSize(c.frameW, c.frameH);
        const Vec2 d = view.convertToDesign(c.windowX, c.windowY);
        EXPECT_FLOAT_EQ(d.x, c.designX);
        EXPECT_FLOAT_EQ(d.y, c.designY);
        // Converting back must return the starting point, which checks the two directions against
        // each other.
        const Vec2 w = view.convertToWindow(d);
        EXPECT_FLOAT_EQ(w.x, c.windowX);
        EXPECT_FLOAT_EQ(w.y, c.windowY);
    }
    LogCapture captured;
    View view;
    view.setFrameSize(0, 100); // refused, keeps a usable size
    // One NaN side is enough to refuse the whole size. Each of the two refusals logs one line.
    view.setDesignResolutionSize(NAN, 480);
    EXPECT_EQ(view.getFrameSize(), Size(800, 480));
    EXPECT_EQ(view.getDesignResolutionSize(), Size(800, 480));
    EXPECT_EQ(captured.lines.size(), 2u);
}

} // namespace
