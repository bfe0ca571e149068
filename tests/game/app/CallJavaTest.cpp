// The game's host bridge object: one for the whole process, and every request goes to the host
// bridge installed at that moment.

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/host/HostBridge.h"
#include "engine/host/Services.h"
#include "game/app/CallJava.h"

namespace {

TEST(CallJava, IsOneObjectThatNoFrameEndFrees) {
    game::CallJava* first = game::CallJava::sharedInstace();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(engine::AutoreleasePool::getInstance().contains(first));
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(game::CallJava::sharedInstace(), first);
    EXPECT_EQ(first->getReferenceCount(), 1u);
}

TEST(CallJava, ShowAdReachesTheBridgeInstalledAtTheTimeOfTheCall) {
    engine::NullHostBridge before;
    engine::NullHostBridge after;
    engine::Services::setHostBridge(&before);
    game::CallJava::sharedInstace()->showAd();
    engine::Services::setHostBridge(&after);
    game::CallJava::sharedInstace()->showAd();
    game::CallJava::sharedInstace()->showAd();
    engine::Services::setHostBridge(nullptr);

    EXPECT_EQ(before.adRequests(), 1);
    EXPECT_EQ(after.adRequests(), 2);
}

} // namespace
