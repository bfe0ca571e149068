/*
 * Runs actions on scene nodes one frame at a time and compares the nodes with values worked out by
 * hand. A test hands an action to runAction, steps the director, usually by kFrame (1/60 s, so 60
 * frames make one second), and then reads position, opacity, visibility or the count of running
 * actions. Tests that loop over cases share one node, so they put its state back and stop leftover
 * actions between cases. Frames and FramePicture replace a real sprite and record the calls that
 * animation and progress actions make.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "CoreFixture.h"
#include "LogCapture.h"
#include "Watched.h"
#include "engine/action/Animate.h"
#include "engine/action/AnimationFrames.h"
#include "engine/action/Blink.h"
#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Hide.h"
#include "engine/action/IFrameTarget.h"
#include "engine/action/IPercentTarget.h"
#include "engine/action/JumpBy.h"
#include "engine/action/JumpTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Place.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/action/Spawn.h"
#include "engine/action/TintTo.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::kFrame;
using enginetest::LogCapture;
using enginetest::Watched;

namespace {

// Gives each test a plain node at (10, 20) in the running scene. The base SetUp has to go first,
// because the scene comes from it.
class Actions : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        node = Node::create();
        node->setPosition(10, 20);
        scene->addChild(node);
    }
    Node* node = nullptr;
};

// Each case lasts one second and is read at frame 30 and frame 60. Frame 59 is checked as well, so
// an action that finishes a frame early is caught.
TEST_F(Actions, EachTimedActionIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    struct Case {
        const char* what;
        std::function<Action*()> make;
        std::function<float(const Node*)> read;
        float half, end;
    };
    const auto x = [](const Node* n) { return n->getPositionX(); };
    const auto y = [](const Node* n) { return n->getPositionY(); };
    // The halves follow from the start values set in the loop. Move to: x goes from 10 to 110, so
    // 60. Jump by: y is 20 + 50 = 70 with no added height, because the first of two hops has just
    // landed. Fade to: from 255 to 55, so 155.
    const Case cases[] = {
        {"move to", [] { return MoveTo::create(1, Vec2(110, 0)); }, x, 60, 110},
        {"move by", [] { return MoveBy::create(1, Vec2(-10, 5)); }, x, 5, 0},
        {"jump to lands on the target", [] { return JumpTo::create(1, Vec2(50, 20), 40, 2); }, x, 30, 50},
        {"jump by returns to the line", [] { return JumpBy::create(1, Vec2(0, 100), 40, 2); }, y, 70, 120},
        {"scale to", [] { return ScaleTo::create(1, 3); }, [](const Node* n) { return n->getScaleY(); }, 2,
         3},
        {"scale x and y", [] { return ScaleTo::create(1, 5, 0); },
         [](const Node* n) { return n->getScaleX(); }, 3, 5},
        {"rotate by", [] { return RotateBy::create(1, 90); }, [](const Node* n) { return n->getRotation(); },
         45, 90},
        {"fade to", [] { return FadeTo::create(1, 55); },
         [](const Node* n) { return float(n->getOpacity()); }, 155, 55},
        {"fade out", [] { return FadeOut::create(1); }, [](const Node* n) { return float(n->getOpacity()); },
         128, 0},
        {"tint to", [] { return TintTo::create(1, 55, 0, 0); },
         [](const Node* n) { return float(n->getColor().r); }, 155, 55},
        {"delay", [] { return DelayTime::create(1); }, x, 10, 10},
    };
    for (const Case& c : cases) {
        // The cases share one node, so each property an earlier case may have changed goes back to
        // the start value the table assumes.
        node->setPosition(10, 20);
        node->setScale(1);
        node->setRotation(0);
        node->setOpacity(255);
        node->setColor(Color3B::WHITE);
        node->runAction(c.make());
        stepFrames(30);
        // Halfway may be off by about half a unit, which leaves room for opacity and colour being
        // whole numbers. The end value below must match exactly.
        EXPECT_NEAR(c.read(node), c.half, 0.51f) << c.what;
        stepFrames(29);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << c.what << " must not end early";
        stepFrames(1);
        EXPECT_EQ(c.read(node), c.end) << c.what;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.what << " is done after 60 frames";
    }
}

TEST_F(Actions, InstantActionsApplyOnTheirFrame) {
    // Starts transparent so that the fade of no duration has something to change. The three
    // actions in the sequence must all take effect within one frame.
    node->setOpacity(0);
    node->runAction(Sequence::create(Hide::create(), Place::create(Vec2(7, 8)), FadeIn::create(0)));
    stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_EQ(node->getOpacity(), 255);
    node->runAction(Show::create());
    stepFrames(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, SequenceFiresInstantsAtTheirTimeEvenInsideOneLongFrame) {
    struct Case {
        float dt;
        int framesToFirst;
        int framesToSecond;
    };
    // At kFrame the first call is due after 0.05 s, which is frame 3, and the second after 0.15 s,
    // which is frame 9. A single 0.5 s step covers both, so both calls land on frame 1.
    const Case cases[] = {{kFrame, 3, 9}, {0.5f, 1, 1}};
    for (const Case& c : cases) {
        node->setPosition(0, 0);
        std::vector<std::pair<int, float>> seen; // frame, x at the call
        // Declared outside the loop below because record captures it by reference and notes the
        // frame in which it is called.
        int frame = 0;
        auto record = [&](Node* n) { seen.emplace_back(frame, n->getPositionX()); };
        // The closing delay stretches the sequence to 1.15 s, so the 0.5 s step that fires both
        // calls ends inside the sequence and not past it.
        node->runAction(Sequence::create(DelayTime::create(0.05f), CallFuncN::create(record),
                                         MoveBy::create(0.1f, Vec2(100, 0)), CallFuncN::create(record),
                                         DelayTime::create(1.0f), nullptr));
        for (frame = 1; frame <= 10; ++frame)
            director->step(c.dt, false);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], std::make_pair(c.framesToFirst, 0.0f));
        EXPECT_EQ(seen[1], std::make_pair(c.framesToSecond, 100.0f)) << "the move ends before the call";
        // After ten short frames the closing delay is still running and would overlap the next
        // case.
        node->stopAllActions();
    }
}

TEST_F(Actions, RepeatForeverDoesNotDriftOverTenThousandFrames) {
    node->setPosition(0, 0);
    node->runAction(RepeatForever::create(Sequence::create(MoveTo::create(1.0f, Vec2(100, 0)),
                                                           JumpTo::create(0.5f, Vec2(100, 50), 30, 1),
                                                           MoveTo::create(1.0f, Vec2(0, 0)))));
    stepFrames(10000);
    // 10 000 frames of the float 1/60 s, 2.5 s a pass: 1.6667 s into the 67th pass, which
    // is 0.1667 of the way back from (100, 50) to the origin.
    const double elapsed = 10000.0 * static_cast<double>(kFrame);
    // Drops whole passes, then the 1.5 s of the first two legs. The last leg takes one second, so
    // the rest is directly the fraction travelled: about 0.1667, which puts the node near (83.33,
    // 41.67).
    const double intoLastMove = std::fmod(elapsed, 2.5) - 1.5;
    EXPECT_NEAR(node->getPositionX(), 100.0 * (1.0 - intoLastMove), 0.01);
    EXPECT_NEAR(node->getPositionY(), 50.0 * (1.0 - intoLastMove), 0.01);
}

TEST_F(Actions, JumpRisesToItsHeightMidHop) {
    struct Case {
        int jumps;
        int frame;
        float y;
    };
    // Each hop is a parabola, so a quarter of the way through a single 80-high jump the height is
    // 4 * 80 * 0.25 * 0.75 = 60. With two jumps a hop takes 30 frames: the peaks fall on frames 15
    // and 45, and the node is back down at 30.
    const Case cases[] = {{1, 30, 80}, {1, 15, 60}, {1, 60, 0}, {2, 15, 80}, {2, 30, 0}, {2, 45, 80}};
    for (const Case& c : cases) {
        node->setPosition(0, 0);
        node->runAction(JumpBy::create(1.0f, Vec2(60, 0), 80, c.jumps));
        stepFrames(c.frame);
        EXPECT_NEAR(node->getPositionY(), c.y, 0.01f) << c.jumps << " jumps, frame " << c.frame;
        // 60 units over 60 frames is one unit a frame, so x equals the frame number.
        EXPECT_NEAR(node->getPositionX(), c.frame, 0.01f);
        node->stopAllActions();
    }
}

TEST_F(Actions, BackOutOvershootsThenSettles) {
    EXPECT_EQ(EaseBackOut::ease(0), 0.0f);
    EXPECT_NEAR(EaseBackOut::ease(1), 1.0f, 1e-6f);
    node->setPosition(0, 0);
    node->runAction(EaseBackOut::create(MoveTo::create(1.0f, Vec2(100, 0))));
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        stepFrames(1);
        highest = std::max(highest, node->getPositionX());
    }
    // The move is 100 long, so the peak has to lie about a tenth beyond the target.
    EXPECT_GT(highest, 109.0f);
    EXPECT_LT(highest, 111.0f);
    // ease(1) is only held to a tolerance above, but the finished move must land exactly on the
    // target.
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(Actions, BlinkEndsVisibleWhetherFinishedOrStopped) {
    node->runAction(Blink::create(1.0f, 3));
    int hiddenFrames = 0;
    for (int i = 0; i < 60; ++i) {
        stepFrames(1);
        if (!node->isVisible())
            ++hiddenFrames;
    }
    // The node is hidden for about half of the time. The slack of 3 allows one frame for each of
    // the three blinks.
    EXPECT_NEAR(hiddenFrames, 30, 3);
    EXPECT_TRUE(node->isVisible());
    Action* blink = node->runAction(Blink::create(1.0f, 1));
    blink->setTag(5);
    stepFrames(10);
    // Makes sure the action is stopped while the node is hidden, otherwise the last check would
    // prove nothing.
    ASSERT_FALSE(node->isVisible());
    node->stopActionByTag(5);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, DegenerateDurationsFinishOnTheFirstFrame) {
    // NaN compares false with everything, so a plain test for zero or less would not catch it.
    const float durations[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                               -std::numeric_limits<float>::infinity()};
    for (float d : durations) {
        node->setPosition(0, 0);
        node->runAction(MoveTo::create(d, Vec2(5, 6)));
        stepFrames(1);
        EXPECT_EQ(node->getPosition(), Vec2(5, 6)) << d;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << d;
    }
    int calls = 0;
    // A counted repeat of an instant action does all its passes in one frame, unlike the endless
    // repeat below.
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    stepFrames(1);
    EXPECT_EQ(calls, 3);
    calls = 0;
    // A pass of no time runs once a frame instead of spinning forever.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }))));
    stepFrames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(Actions, RepeatAndSpawnAddUpTheirParts) {
    node->setPosition(0, 0);
    // Both actions move the same node at once, so each has to add its own change instead of
    // writing an absolute position. After 30 frames one pass of the repeat gives x = 10, half of
    // the spawned move gives y = 30, and the 0.5 s fade is over.
    node->runAction(Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 3));
    node->runAction(Spawn::create(MoveBy::create(1.0f, Vec2(0, 60)), FadeTo::create(0.5f, 0)));
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3) << "moves of two actions add up";
    EXPECT_EQ(node->getOpacity(), 0);
    // Frame 90 is 1.5 s, when the third pass ends. The spawn, which lasts as long as its longest
    // part, ended at 1 s.
    stepFrames(60);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 60, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, StopByTagStopsOnlyThatAction) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)))->setTag(1);
    node->runAction(RotateBy::create(1.0f, 60))->setTag(2);
    stepFrames(10);
    ASSERT_NE(node->getActionByTag(1), nullptr);
    node->stopActionByTag(1);
    // No action carries this tag, and the call must leave the rotation running.
    node->stopActionByTag(99);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    stepFrames(10);
    // Both actions advance one unit a frame. The move stopped after 10 frames, while the rotation
    // went on to 20.
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getRotation(), 20, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// The callback stops the action while that action is being stepped. The sequence must not carry on
// to its move, and the endless repeat must not begin another pass.
TEST_F(Actions, StoppingFromInsideItsOwnCallbackEndsTheAction) {
    struct Case {
        const char* what;
        std::function<void(Node*)> stopper;
    };
    const Case cases[] = {
        {"stop all", [](Node* n) { n->stopAllActions(); }},
        {"stop own tag", [](Node* n) { n->stopActionByTag(3); }},
        {"stop and start another",
         [](Node* n) {
             n->stopAllActions();
             // Starts a new action while the stopped one is still on the call stack.
             n->runAction(DelayTime::create(1));
         }},
    };
    for (const Case& c : cases) {
        node->setPosition(0, 0);
        int after = 0;
        node->runAction(RepeatForever::create(Sequence::create(CallFuncN::create(c.stopper),
                                                               MoveBy::create(0.1f, Vec2(10, 0)),
                                                               CallFunc::create([&] { ++after; }))))
            ->setTag(3);
        // Twenty frames are 0.33 s, enough for three passes of 0.1 s, so an action that kept going
        // would show in both x and the counter.
        stepFrames(20);
        EXPECT_EQ(node->getPositionX(), 0.0f) << c.what;
        EXPECT_EQ(after, 0) << c.what;
        node->stopAllActions();
    }
}

TEST_F(Actions, NodeRemovedByItsOwnCallbackIsFreedAfterTheCallback) {
    bool freed = false;
    Watched* watched = Watched::create(&freed);
    scene->addChild(watched);
    bool aliveDuringCallback = false;
    watched->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                            n->removeFromParent();
                                            // Read straight after the removal, when the scene no
                                            // longer holds the node and only the running action
                                            // step can be keeping it alive.
                                            aliveDuringCallback = !freed;
                                            n->setPosition(1, 1); // still a valid object here
                                        }),
                                        MoveBy::create(1, Vec2(1, 1))));
    // The callback is due at 0.1 s, which is frame 6, so nothing may be freed after five frames.
    // Two more frames take it past that point.
    stepFrames(5);
    EXPECT_FALSE(freed);
    stepFrames(2);
    EXPECT_TRUE(aliveDuringCallback);
    EXPECT_TRUE(freed);

    freed = false;
    watched = Watched::create(&freed);
    scene->addChild(watched);
    watched->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
    stepFrames(7);
    EXPECT_TRUE(freed);
    // Only the fixture's own node is left in the scene.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// An action has a single target, so starting it on a second node would take it from the first. The
// refusal logs one line and leaves the first run as it was.
TEST_F(Actions, StartingARunningActionAgainIsRefused) {
    LogCapture captured;
    Node* other = Node::create();
    scene->addChild(other);
    Action* move = node->runAction(MoveBy::create(1, Vec2(60, 0)));
    other->runAction(move);
    EXPECT_EQ(captured.lines.size(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(move->getTarget(), node);
}

// Frame timing for a sprite stand-in.
class Frames : public AnimationFrames {
  public:
    // Carries timing only, no pictures, which is enough to work out which index is due.
    Frames(int count, float delay, bool restore) : _count(count), _delay(delay), _restore(restore) {}
    int getFrameCount() const override { return _count; }
    float getDelayPerUnit() const override { return _delay; }
    bool getRestoreOriginalFrame() const override { return _restore; }

  private:
    int _count;
    float _delay;
    bool _restore;
};

// Records what the actions ask for instead of drawing it, so a test can compare the whole order of
// calls, including a repeated one.
class FramePicture : public Node, public IFrameTarget, public IPercentTarget {
  public:
    static FramePicture* create() { return createAutoreleased<FramePicture>(); }
    void showAnimationFrame(const AnimationFrames&, int index) override { shown.push_back(index); }
    void saveFrameForRestore() override { saved = shown.empty() ? -1 : shown.back(); }
    // Logs the restore as 100 plus the saved index, which keeps it apart from ordinary frames. A
    // save made before any frame was shown gives 99.
    void restoreSavedFrame() override { shown.push_back(100 + saved); }
    void setPercentage(float p) override { percentage = p; }
    float getPercentage() const override { return percentage; }

    std::vector<int> shown;
    // -2 means no save was asked for, and -1 means it was asked for before any frame was shown.
    int saved = -2;
    float percentage = 0;
};

TEST_F(Actions, AnimateShowsEachFrameForItsDelayAndRestores) {
    struct Case {
        float t;
        int frames;
        unsigned loops;
        int index;
    };
    // The index is the whole part of t * loops * frames, wrapped by the frame count: 0.34 * 3 =
    // 1.02 gives 1, and 0.5 with two loops is the start of the second loop, so 0. From t = 1 on
    // the last frame stays, and an empty animation gives -1.
    const Case indexes[] = {{0, 3, 1, 0},    {0.34f, 3, 1, 1}, {0.99f, 3, 1, 2}, {1, 3, 1, 2},
                            {0.5f, 3, 2, 0}, {1.5f, 3, 1, 2},  {0.5f, 0, 1, -1}};
    for (const Case& c : indexes) {
        EXPECT_EQ(Animate::frameIndexAt(c.t, c.frames, c.loops), c.index) << c.t;
    }
    FramePicture* picture = FramePicture::create();
    scene->addChild(picture);
    RefPtr<Frames> frames(new Frames(3, 0.1f, true));
    // new already counts one reference and the RefPtr adds its own, so dropping the first leaves
    // the RefPtr as the owner.
    frames->release();
    picture->runAction(Animate::create(frames.get()));
    // Five frames are 0.083 s, still within the first 0.1 s delay. Seventeen frames are 0.283 s,
    // inside the third, and the eighteenth reaches the end at 0.3 s.
    stepFrames(5);
    EXPECT_EQ(picture->shown, (std::vector<int>{0}));
    stepFrames(12);
    EXPECT_EQ(picture->shown, (std::vector<int>{0, 1, 2})) << "frame 2 from 0.2 s";
    stepFrames(1);
    EXPECT_EQ(picture->shown, (std::vector<int>{0, 1, 2, 99})) << "restored when done";
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, AnimateOnANodeWithoutFramesOnlyKeepsTime) {
    RefPtr<Frames> frames(new Frames(2, 0.25f, true));
    frames->release();
    bool ended = false;
    {
        LogCapture captured;
        // The plain node cannot show frames, yet the action must still take 2 * 0.25 s = 30 frames
        // before the call that follows it.
        node->runAction(
            Sequence::create(Animate::create(frames.get()), CallFunc::create([&] { ended = true; })));
        stepFrames(29);
        EXPECT_FALSE(ended);
        stepFrames(1);
        EXPECT_LE(captured.lines.size(), 1u) << "said once at most per process";
    }
    EXPECT_TRUE(ended);
}

TEST_F(Actions, ProgressMovesThePercentage) {
    FramePicture* bar = FramePicture::create();
    scene->addChild(bar);
    bar->runAction(ProgressFromTo::create(1.0f, 100, 20));
    stepFrames(30);
    // Halfway from 100 down to 20 is 60, so the range may run backwards.
    EXPECT_NEAR(bar->percentage, 60, 1e-3);
    stepFrames(30);
    EXPECT_EQ(bar->percentage, 20);
}

} // namespace
