/*
 * Steps a director frame by frame and checks when actions, per-frame updates and timers run, which
 * time they see, and what becomes of their work when nodes are removed, paused or kept off the
 * scene. The tests share the scene and director of the CoreTest fixture. Callbacks write to locals
 * captured by reference, which the test compares after stepping. Most expected values follow from
 * 60 frames per second: 0.1 s is six frames, and a move of 60 units in one second advances one
 * unit a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "LogCapture.h"
#include "Watched.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/render/NullRenderer.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::kFrame;

namespace {

// Records every per-frame update it gets.
class Ticker : public Node {
  public:
    // The node is autoreleased, so the caller must add it to a parent or hold it in a RefPtr to
    // keep it. A null journal is allowed and leaves totalDt as the only record; otherwise the
    // journal is borrowed and must outlive the updates.
    static Ticker* create(std::vector<std::string>* journal, std::string name) {
        auto* t = createAutoreleased<Ticker>();
        t->_journal = journal;
        t->_name = std::move(name);
        return t;
    }
    void update(float dt) override {
        totalDt += dt;
        if (_journal)
            _journal->push_back("update " + _name);
    }
    // Sums float steps in a double, so rounding stays far below the tolerances used in the checks.
    double totalDt = 0;

  private:
    std::vector<std::string>* _journal = nullptr;
    std::string _name;
};

using Timing = CoreTest;

TEST_F(Timing, EachFrameRunsActionsThenUpdatesInScheduleOrderThenTimers) {
    std::vector<std::string> journal;
    Ticker* a = Ticker::create(&journal, "a");
    Ticker* b = Ticker::create(&journal, "b");
    scene->addChild(a);
    scene->addChild(b);
    // Scheduled in an order that tells the rules apart: the timer comes first yet must run last,
    // and b asks for updates before a although a was added to the scene first.
    b->schedule([&](float) { journal.push_back("timer b"); }, 0, "t");
    b->scheduleUpdate();
    a->scheduleUpdate();
    a->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { journal.push_back("action a"); }), DelayTime::create(1.0f))));
    stepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"action a", "update b", "update a", "timer b"}));
}

TEST_F(Timing, WorkStartedByACallbackFirstRunsOnTheNextFrame) {
    Node* early = Node::create();
    Node* late = Node::create();
    scene->addChild(early);
    scene->addChild(late);
    late->runAction(DelayTime::create(10)); // late's actions are stepped after early's
    // The callback runs in the middle of the action pass, when early is being stepped and late is
    // still to come. A move begun at once on late would already show 1 unit after this frame, so
    // both must still read 0.
    early->runAction(CallFunc::create([&] {
        early->runAction(MoveBy::create(1, Vec2(60, 0)));
        late->runAction(MoveBy::create(1, Vec2(60, 0)));
    }));
    int timerCalls = 0;
    // Timers run after actions within a frame, so without the wait this one would fire in the very
    // frame that scheduled it and timerCalls would be 1.
    late->runAction(CallFunc::create([&] { late->schedule([&](float) { ++timerCalls; }, 0, "t"); }));
    stepFrames(1);
    EXPECT_EQ(early->getPositionX(), 0.0f);
    EXPECT_EQ(late->getPositionX(), 0.0f) << "whether its target comes before or after";
    EXPECT_EQ(timerCalls, 0) << "a timer scheduled by an action waits a frame too";
    stepFrames(1);
    EXPECT_NEAR(early->getPositionX(), 1, 1e-3);
    EXPECT_NEAR(late->getPositionX(), 1, 1e-3);
    EXPECT_EQ(timerCalls, 1);
}

TEST_F(Timing, TimeScaleStretchesActionsTimersAndUpdatesAlike) {
    struct Case {
        float scale;
        int frames;
    };
    // 1.4 s of game time: 84 frames at 1.0, 60 at 1.4, 42 at 2.0.
    const Case cases[] = {{1.0f, 84}, {1.4f, 60}, {2.0f, 42}};
    // Each frame adds scale / 60 seconds of game time. At scale 1.4, 59 frames give about 1.377 s,
    // just short of 1.4, and the 60th reaches it, which is why the checks sit one frame before the
    // end and on it.
    for (const Case& c : cases) {
        Ticker* node = Ticker::create(nullptr, "n");
        scene->addChild(node);
        director->setTimeScale(c.scale);
        bool timerFired = false, sequenceFired = false;
        node->scheduleOnce([&](float) { timerFired = true; }, 1.4f, "once");
        node->runAction(MoveBy::create(1.4f, Vec2(140, 0)));
        node->runAction(
            Sequence::create(DelayTime::create(1.4f), CallFunc::create([&] { sequenceFired = true; })));
        node->scheduleUpdate();
        stepFrames(c.frames - 1);
        EXPECT_FALSE(timerFired || sequenceFired) << c.scale;
        EXPECT_LT(node->getPositionX(), 140.0f) << c.scale;
        stepFrames(1);
        EXPECT_TRUE(timerFired && sequenceFired) << c.scale;
        // Compared exactly, not nearly: a finished move must land on its end value whatever
        // rounding the frame steps brought.
        EXPECT_EQ(node->getPositionX(), 140.0f) << c.scale;
        EXPECT_NEAR(node->totalDt, 1.4, 1e-4) << "update sees scaled dt at " << c.scale;
        // Takes this case's node out before the time scale changes, so the next case measures its
        // own node alone.
        node->removeFromParent();
    }
}

TEST_F(Timing, TimersFireOnTheirGridWithTheTimeSinceTheLastCall) {
    std::vector<int> onceFrames, repeatFrames;
    std::vector<float> repeatDts;
    int everyTenth = 0;
    // Declared outside the loop because the callbacks read it to record the frame they fire in.
    int frame = 0;
    Node* node = Node::create();
    scene->addChild(node);
    node->scheduleOnce([&](float) { onceFrames.push_back(frame); }, 0.05f, "once");
    // The repeat count of 2 comes on top of the first call, giving three calls in all, at frames
    // 6, 12 and 18.
    node->schedule(
        [&](float dt) {
            repeatFrames.push_back(frame);
            repeatDts.push_back(dt);
        },
        0.1f, 2, 0.0f, "thrice");
    // Exposes drift: if each call came one frame late and the next interval started from there,
    // 600 frames would hold only 85 calls instead of 100.
    node->schedule([&](float) { ++everyTenth; }, 0.1f, "forever");
    for (frame = 1; frame <= 600; ++frame)
        director->step(kFrame, false);
    EXPECT_EQ(onceFrames, (std::vector<int>{3}));
    EXPECT_EQ(repeatFrames, (std::vector<int>{6, 12, 18}));
    for (float dt : repeatDts)
        EXPECT_NEAR(dt, 0.1f, 1e-5f);
    EXPECT_EQ(everyTenth, 100) << "ten seconds of 0.1 s calls, no drift";
    EXPECT_FALSE(node->isScheduled("once"));
    EXPECT_TRUE(node->isScheduled("forever"));
}

TEST_F(Timing, TimersMayUnscheduleOrReplaceThemselves) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0, replacementCalls = 0;
    node->schedule(
        [&](float) {
            ++calls;
            node->unschedule("self");
        },
        0, "self");
    // Replaces its own entry under the same key while that entry's callback is still running.
    // Frame 1 goes to the outer callback and frames 2 to 5 to the replacement, hence four calls.
    node->schedule([&](float) { node->schedule([&](float) { ++replacementCalls; }, 0, "swap"); }, 0, "swap");
    stepFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(replacementCalls, 4) << "the replacement starts on the next frame";
}

TEST_F(Timing, NodeRemovedByItsOwnTimerOrUpdateIsFreedAfterTheCall) {
    bool freed = false;
    bool aliveInCallback = false;
    enginetest::Watched* node = enginetest::Watched::create(&freed);
    scene->addChild(node);
    node->schedule(
        [&](float) {
            // The scene held the node, so after this line it lives only if the step itself keeps
            // it until the callback returns. The flag read and setTag that follow would otherwise
            // touch freed memory.
            node->removeFromParent();
            aliveInCallback = !freed;
            node->setTag(3);
        },
        0.1f, "bye");
    stepFrames(6);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_TRUE(freed);
}

TEST_F(Timing, NodesFreedWithWorkScheduledDirectlyLeaveNothingDangling) {
    int calls = 0;
    {
        // The RefPtr and the scene are the node's owners here. Removal drops one and the end of
        // the block drops the other, so the node dies while its timer, update and action are still
        // registered.
        RefPtr<Node> node(Node::create());
        scene->addChild(node.get());
        director->getScheduler().schedule(
            node.get(), "direct", [&](float) { ++calls; }, 0, Node::REPEAT_FOREVER, 0);
        director->getScheduler().scheduleUpdate(node.get());
        director->getActionManager().addAction(MoveBy::create(1, Vec2(1, 0)), node.get());
        stepFrames(1);
        node->removeFromParentAndCleanup(false); // keeps its work, but the node dies now
    }
    stepFrames(3);
    // The single call comes from the frame stepped inside the block; the three later frames must
    // add none.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(director->getActionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(Timing, OffSceneNodesWaitUntilTheyAreAdded) {
    // Nothing else owns the node while it is off the scene, so the RefPtr keeps it alive through
    // the first ten frames.
    RefPtr<Ticker> node(Ticker::create(nullptr, "n"));
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0, "t");
    node->scheduleUpdate();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    stepFrames(10);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->totalDt, 0);
    EXPECT_EQ(node->getPositionX(), 0);
    scene->addChild(node.get());
    stepFrames(10);
    EXPECT_EQ(fired, 10);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    node->removeFromParent();
}

// Pauses or resumes a node and all its descendants, as the game does.
void setSubtreePaused(Node* root, bool paused) {
    paused ? root->pause() : root->resume();
    for (Node* child : root->getChildren())
        setSubtreePaused(child, paused);
}

TEST_F(Timing, PausingASubtreeFreezesEverythingButNewcomers) {
    std::vector<Ticker*> nodes;
    int timerCalls = 0, touches = 0;
    Node* parent = scene;
    for (int i = 0; i < 3; ++i) {
        Ticker* t = Ticker::create(nullptr, "n");
        // Each node is the child of the one before and moves one unit in the first frame, so they
        // end up shifted by 1, 2 and 3 units in total. A touch at x = 5 still falls on all three.
        t->setContentSize(Size(800, 480));
        parent->addChild(t);
        t->scheduleUpdate();
        t->schedule([&](float) { ++timerCalls; }, 0, "t");
        t->runAction(MoveBy::create(10, Vec2(600, 0)));
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&](Touch*, Event*) {
            ++touches;
            // Returning false leaves the touch unclaimed, so the other two listeners get it as
            // well and one touch can count three times.
            return false;
        };
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, t);
        nodes.push_back(t);
        parent = t;
    }
    stepFrames(1);
    setSubtreePaused(nodes[0], true);
    const int timerCallsAtPause = timerCalls;
    // Pausing is not inherited: the newcomer's parent is paused, yet its own action runs for all
    // 30 frames.
    Ticker* newcomer = Ticker::create(nullptr, "new");
    nodes[2]->addChild(newcomer);
    newcomer->runAction(MoveBy::create(1, Vec2(60, 0)));
    director->getEventDispatcher().touchesBegan({{1, Vec2(5, 5)}});
    stepFrames(30);
    for (Ticker* t : nodes) {
        EXPECT_NEAR(t->getPositionX(), 1, 1e-3) << "actions frozen";
        EXPECT_NEAR(t->totalDt, kFrame, 1e-6) << "updates frozen";
    }
    EXPECT_EQ(timerCalls, timerCallsAtPause);
    EXPECT_EQ(touches, 0);
    EXPECT_NEAR(newcomer->getPositionX(), 30, 1e-3) << "a node added after the pause runs";

    setSubtreePaused(nodes[0], false);
    director->getEventDispatcher().touchesBegan({{2, Vec2(5, 5)}});
    stepFrames(1);
    EXPECT_EQ(touches, 3);
    EXPECT_EQ(timerCalls, timerCallsAtPause + 3);
    EXPECT_NEAR(nodes[2]->getPositionX(), 2, 1e-3);
}

TEST_F(Timing, PausedMainLoopStillDrawsAndResumesWhereItStopped) {
    NullRenderer renderer;
    director->setRenderer(&renderer);
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    director->step(kFrame);
    director->pause();
    // Paused steps still draw: one running step and these ten make 11 frames, while the node stays
    // at 1.
    for (int i = 0; i < 10; ++i)
        director->step(kFrame);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-3);
    EXPECT_EQ(renderer.frameCount(), 11u);
    director->resume();
    director->step(kFrame);
    EXPECT_NEAR(node->getPositionX(), 2, 1e-3);
    director->step(kFrame, false);
    EXPECT_EQ(renderer.frameCount(), 12u) << "a step without drawing renders nothing";
    EXPECT_FALSE(director->isEnded());
    director->end();
    EXPECT_TRUE(director->isEnded());
}

TEST_F(Timing, BadTimeInputsAreHarmless) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    enginetest::LogCapture captured;
    director->setTimeScale(-1);
    director->setTimeScale(std::numeric_limits<float>::quiet_NaN());
    // Both bad scales are refused, and the earlier value of 1 stays in force.
    EXPECT_EQ(director->getTimeScale(), 1.0f);
    // An infinite step let through would finish the move at 60, so the position of 0 shows that
    // the step was dropped.
    director->step(std::numeric_limits<float>::infinity(), false);
    director->step(-5, false);
    director->step(std::numeric_limits<float>::quiet_NaN(), false);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    // Zero, unlike -1, is a valid scale: five frames that would have moved the node 5 units leave
    // it in place.
    director->setTimeScale(0);
    stepFrames(5);
    EXPECT_EQ(node->getPositionX(), 0.0f) << "time scale 0 freezes game time";
}

} // namespace
