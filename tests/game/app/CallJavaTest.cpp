// The game's host bridge object: one for the whole process, and every request goes to the host
// bridge installed at that moment.

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/host/HostBridge.h"
#include "engine/host/Services.h"
#include "engine/runtime/ResetAll.h"
#include "game/app/CallJava.h"

namespace {

class CallJavaTest : public ::testing::Test {
  protected:
    // Resetting on both sides keeps engine state from passing between this test and its
    // neighbours.
    void SetUp() override { engine::resetAll(); }
    void TearDown() override { engine::resetAll(); }
};

TEST_F(CallJavaTest, IsOneObjectThatOutlivesEveryFrameAndReset) {
    game::CallJava* first = game::CallJava::sharedInstace();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(engine::AutoreleasePool::getInstance().contains(first));
    // Clearing the pool releases whatever waits in it. The shared object must not be there, or it
    // would lose its only reference, the one counted at the end.
    engine::AutoreleasePool::getInstance().clear();
    engine::resetAll();
    EXPECT_EQ(game::CallJava::sharedInstace(), first);
    EXPECT_EQ(first->getReferenceCount(), 1u);
}

TEST_F(CallJavaTest, ShowAdReachesTheBridgeInstalledAtTheTimeOfTheCall) {
    engine::NullHostBridge before;
    engine::NullHostBridge after;
    engine::Services::setHostBridge(&before);
    game::CallJava::sharedInstace()->showAd();
    engine::Services::setHostBridge(&after);
    game::CallJava::sharedInstace()->showAd();
    game::CallJava::sharedInstace()->showAd();

    // Had the object kept the bridge from its first use, all three requests would have been
    // counted on the first one.
    EXPECT_EQ(before.adRequests(), 1);
    EXPECT_EQ(after.adRequests(), 2);
}

} // namespace
