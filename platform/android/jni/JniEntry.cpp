// The library's JNI entry points: loading the library hands the game its host bridge.

#include <jni.h>

#include "engine/host/Services.h"
#include "platform/android/jni/JniHostBridge.h"

namespace {

// A library is loaded once per process, so the bridge made at load time serves until unload.
androidhost::JniHostBridge* loadedBridge(JavaVM* vm) {
    static androidhost::JniHostBridge bridge(vm);
    return &bridge;
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::Services::setHostBridge(loadedBridge(vm));
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    engine::Services::setHostBridge(nullptr);
}
