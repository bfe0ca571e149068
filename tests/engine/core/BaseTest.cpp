/*
 * Checks the engine's base types without a running director: reference counts and the autorelease
 * pool, rectangle and transform arithmetic, colour conversion, seeded random numbers and the
 * replaceable log sink. The lifetime tests share one pattern: read the global live-object count,
 * create objects, drop their owners, and expect the count to be back where it began. The pool, the
 * random state and the log sink are process-wide, so a test has to drain, seed or reset what it
 * relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

class Refusing : public Node {
  public:
    bool init() override { return false; }
};

// Its destructor creates another autoreleased object, as a node tearing down may do.
class LeavesAnOrphan : public Node {
  public:
    ~LeavesAnOrphan() override { Node::create(); }
};

TEST(RefCounting, PoolOwnsCreatedObjectsUntilDrained) {
    const long before = Ref::liveObjectCount();
    // The single reference a new node starts with belongs to the pool, not to this raw pointer.
    Node* node = Node::create();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(node));
    {
        RefPtr<Node> kept(node);
        EXPECT_EQ(node->getReferenceCount(), 2u);
        // Draining drops only the pool's reference, 2 to 1, so the node survives and the raw
        // pointer stays valid while the handle lives.
        AutoreleasePool::getInstance().clear();
        EXPECT_EQ(node->getReferenceCount(), 1u) << "the handle is the last owner now";
        EXPECT_EQ(Ref::liveObjectCount(), before + 1);
    }
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(RefCounting, FailedInitYieldsNullAndFreesTheObject) {
    const long before = Ref::liveObjectCount();
    // There is no clear() before the next check, so the refused object must be freed at once and
    // not wait in the pool.
    EXPECT_EQ(createAutoreleased<Refusing>(), nullptr);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(RefCounting, RefPtrCopiesMovesAndResetsBalanced) {
    const long before = Ref::liveObjectCount();
    {
        RefPtr<Node> a(Node::create());
        // With the pool's reference gone, the count equals the number of handles from here on.
        AutoreleasePool::getInstance().clear();
        RefPtr<Node> b = a;
        EXPECT_EQ(a->getReferenceCount(), 2u);
        // A move hands the reference over: b ends up empty and the count stays 2.
        RefPtr<Node> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        RefPtr<Node>& alias = c;
        c = alias; // assigning a handle to itself must not free the object
        EXPECT_EQ(a->getReferenceCount(), 2u);
        // c already holds this object, so taking the new reference and dropping the old one must
        // cancel out.
        c.reset(a.get());
        EXPECT_EQ(a->getReferenceCount(), 2u);
        // Three copies in the list plus a and c make 5.
        std::vector<RefPtr<Node>> list(3, a);
        EXPECT_EQ(a->getReferenceCount(), 5u);
    }
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(RefCounting, ObjectsAutoreleasedWhileDrainingAreDrainedToo) {
    const long before = Ref::liveObjectCount();
    createAutoreleased<LeavesAnOrphan>();
    // The orphan enters the pool while clear() is already running. A single pass over the old
    // contents would leave it there and the live count one too high.
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(Geometry, RectContainsAndIntersects) {
    const Rect r(10, 20, 30, 40); // x 10..40, y 20..60
    struct Case {
        Vec2 p;
        bool inside;
    };
    // Both edges belong to the rectangle, so (10, 20) and (40, 60) count as inside, while 9.9 and
    // 60.1 are just past them.
    const Case points[] = {{{10, 20}, true},    {{40, 60}, true},     {{25, 40}, true},
                           {{9.9f, 40}, false}, {{25, 60.1f}, false}, {{41, 21}, false}};
    for (const Case& c : points) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    struct Pair {
        Rect other;
        bool overlaps;
    };
    const Pair rects[] = {{{0, 0, 10, 20}, true}, // touches the corner
                          {{39, 59, 5, 5}, true},
                          {{41, 20, 5, 5}, false},
                          {{10, 61, 30, 5}, false},
                          {{15, 25, 1, 1}, true}}; // inside
    for (const Pair& c : rects) {
        EXPECT_EQ(r.intersectsRect(c.other), c.overlaps);
        EXPECT_EQ(c.other.intersectsRect(r), c.overlaps) << "must be symmetric";
    }
    // The union runs from the smaller minimum (0, 0) to the larger maximum (40, 60).
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 5, 5)), Rect(0, 0, 40, 60));
    EXPECT_FLOAT_EQ(r.getMidX(), 25.0f);
    EXPECT_FLOAT_EQ(r.getMaxY(), 60.0f);
}

TEST(Geometry, TransformConcatOrderAndInverse) {
    AffineTransform scale;
    scale.a = 2.0f;
    scale.d = 3.0f;
    const AffineTransform move = AffineTransform::translation(5, 7);
    const Vec2 p(1, 1);
    // scale first, then move: (2, 3) + (5, 7)
    EXPECT_EQ(AffineTransform::concat(scale, move).apply(p), Vec2(7, 10));
    // move first, then scale: (6, 8) scaled
    EXPECT_EQ(AffineTransform::concat(move, scale).apply(p), Vec2(12, 24));
    const AffineTransform both = AffineTransform::concat(scale, move);
    // The forward step takes (-3, 4) to (-6 + 5, 12 + 7) = (-1, 19), and the inverse must bring it
    // back within rounding.
    const Vec2 back = both.invert().apply(both.apply(Vec2(-3, 4)));
    EXPECT_NEAR(back.x, -3.0f, 1e-5f);
    EXPECT_NEAR(back.y, 4.0f, 1e-5f);
    AffineTransform singular;
    // A zero x scale makes the determinant zero, so a plain division by it would give infinity or
    // NaN.
    singular.a = 0.0f;
    EXPECT_TRUE(std::isfinite(singular.invert().apply(p).x)) << "zero scale must not yield NaN";
}

TEST(Geometry, ColorFloatToByteClamps) {
    // Out-of-range channels clamp to 0 or 255, 0.5 gives 127.5 and rounds up to 128, and NaN
    // becomes 0.
    EXPECT_EQ((Color4F{1.5f, -1.0f, 0.5f, NAN}.toColor4B()), Color4B(255, 0, 128, 0));
}

TEST(Randomness, RandDividedByTwoToTheThirtyOne) {
    seedRandom(42);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i)
        first.push_back(random01());
    // The same seed restarts the sequence, so std::rand() now returns the numbers random01() used
    // up, one for one.
    seedRandom(42);
    for (int i = 0; i < 100; ++i) {
        const float expected = static_cast<float>(std::rand() / 2147483648.0);
        EXPECT_FLOAT_EQ(first[i], expected);
        EXPECT_GE(first[i], 0.0f);
        EXPECT_LT(first[i], 1.0f);
    }
}

TEST(Logging, SinkReceivesFormattedLinesAndCanBeReset) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel level, const std::string& line) {
        lines.push_back(std::string(logLevelName(level)) + ":" + line);
    });
    log(LogLevel::Warn, "file %s: %d faults", "a.png", 2);
    log(LogLevel::Error, "%s", std::string(5000, 'x').c_str());
    // The sink refers to a local vector, so it has to go before the test returns. The debug line
    // below must then miss the vector, which stays at 2 entries.
    resetLogSink();
    testing::internal::CaptureStderr();
    log(LogLevel::Debug, "goes to stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[debug] goes to stderr\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "warn:file a.png: 2 faults");
    // The prefix "error:" has 6 characters, and 6 + 5000 = 5006.
    EXPECT_EQ(lines[1].size(), 5006u) << "long lines are not cut";
}

} // namespace
