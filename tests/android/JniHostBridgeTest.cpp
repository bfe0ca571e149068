// The Android host bridge against a real JVM. Each suite runs in its own process whose class
// path holds one version of the host class (see CMakeLists.txt for which suite gets which).

#include <gtest/gtest.h>

#include "JavaStatics.h"
#include "TestJvm.h"
#include "game/app/CallJava.h"
#include "platform/android/jni/JniHostBridge.h"

namespace {

constexpr const char* kHostClass = androidhost::JniHostBridge::kHostClass;
constexpr const char* kActivity = "com/zorvan/jni/test/AdCounter";

bool exceptionPending() {
    return TestJvm::env()->ExceptionCheck() == JNI_TRUE;
}

} // namespace

// Class path: the app's own host class and a stand-in activity that counts what it shows.
TEST(HostClassPresent, EveryShowAdReachesTheJavaMethod) {
    java_statics::call(kActivity, "attachShowingAtOnce");
    androidhost::JniHostBridge bridge(TestJvm::vm());
    for (int i = 0; i < 3; ++i)
        bridge.showAd();
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(java_statics::readInt(kActivity, "shown"), 3);
}

TEST(HostClassPresent, ShowAdReturnsBeforeTheActivityShowsAnything) {
    java_statics::call(kActivity, "attachQueued");
    androidhost::JniHostBridge bridge(TestJvm::vm());
    bridge.showAd();
    EXPECT_EQ(java_statics::readInt(kActivity, "shown"), 0);
    java_statics::call(kActivity, "runUiThread");
    EXPECT_EQ(java_statics::readInt(kActivity, "shown"), 1);
}

TEST(HostClassPresent, ShowAdAfterTheActivityLeftShowsNothing) {
    java_statics::call(kActivity, "attachShowingAtOnce");
    java_statics::call(kHostClass, "detach");
    androidhost::JniHostBridge bridge(TestJvm::vm());
    bridge.showAd();
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(java_statics::readInt(kActivity, "shown"), 0);
}

TEST(HostClassPresent, TheGameReachesJavaOnceTheLibraryIsLoaded) {
    java_statics::call(kActivity, "attachShowingAtOnce");
    ASSERT_GE(JNI_OnLoad(TestJvm::vm(), nullptr), JNI_VERSION_1_6);
    game::CallJava::sharedInstace()->showAd();
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(java_statics::readInt(kActivity, "shown"), 1);

    JNI_OnUnload(TestJvm::vm(), nullptr);
    game::CallJava::sharedInstace()->showAd();
    EXPECT_EQ(java_statics::readInt(kActivity, "shown"), 1);
}

// Class path: no host class at all, or one whose showAd is not the static "()V" the game calls.
TEST(HostLookupFails, ShowAdIsSkippedAndLeavesNoExceptionPending) {
    androidhost::JniHostBridge bridge(TestJvm::vm());
    bridge.showAd();
    EXPECT_FALSE(exceptionPending());
    bridge.showAd();
    EXPECT_FALSE(exceptionPending());
    if (java_statics::hasClass(kHostClass)) {
        EXPECT_EQ(java_statics::readInt(kHostClass, "calls"), 0);
    }
    EXPECT_TRUE(java_statics::hasClass("java/lang/Object")) << "JNI unusable after the skipped call";
}

// Class path: a host class whose showAd throws.
TEST(HostMethodThrows, TheExceptionIsClearedAndTheNextCallStillGoesThrough) {
    androidhost::JniHostBridge bridge(TestJvm::vm());
    bridge.showAd();
    EXPECT_FALSE(exceptionPending());
    bridge.showAd();
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(java_statics::readInt(kHostClass, "calls"), 2);
}
