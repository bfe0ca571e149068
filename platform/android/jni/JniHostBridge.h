#pragma once
// The host bridge of the Android app: each request calls a static method of the app's Java host
// class over JNI. A class or method that is not there is not the game's problem: the request is
// dropped without a word and the JNI state is left clean for the next call.

#include <jni.h>

#include "engine/host/HostBridge.h"

namespace androidhost {

class JniHostBridge : public engine::HostBridge {
  public:
    /// The class every request goes to, as JNI names it.
    static constexpr const char* kHostClass = "com/zorvan/jni/NativeCallJava";

    /// Talks to the Java side through vm, which must outlive the bridge.
    explicit JniHostBridge(JavaVM* vm);

    /// Calls the host's static "showAd" "()V", or nothing when the host has none.
    void showAd() override;

  private:
    /// Calls the host's static void method name taking no arguments, if it has one.
    void callStaticVoid(const char* name) const;

    JavaVM* _vm;
};

} // namespace androidhost
