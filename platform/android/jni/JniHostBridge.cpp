#include "platform/android/jni/JniHostBridge.h"

namespace androidhost {
namespace {

// Every failed lookup leaves a NoClassDefFoundError or NoSuchMethodError pending, and so does a
// Java method that throws; the next JNI call made with one pending is undefined behaviour.
void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck())
        env->ExceptionClear();
}

} // namespace

JniHostBridge::JniHostBridge(JavaVM* vm) : _vm(vm) {}

void JniHostBridge::showAd() {
    callStaticVoid("showAd");
}

void JniHostBridge::callStaticVoid(const char* name) const {
    // The game calls from its frame callback, which Java entered through a native method of
    // the app, so the thread is attached and FindClass sees the app's class loader. Any other
    // thread could not find the app's classes anyway.
    JNIEnv* env = nullptr;
    if (_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return;

    const jclass host = env->FindClass(kHostClass);
    if (host == nullptr) {
        clearPendingException(env);
        return;
    }
    const jmethodID method = env->GetStaticMethodID(host, name, "()V");
    if (method == nullptr) {
        clearPendingException(env);
    } else {
        env->CallStaticVoidMethod(host, method);
        clearPendingException(env);
    }
    // The frame loop may stay inside one native call for the app's whole life.
    env->DeleteLocalRef(host);
}

} // namespace androidhost
