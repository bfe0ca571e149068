/*
 * Reaches static Java members by name through the JNI environment of the test JVM. The functions
 * look up the class first, then the member, and clear the exception a failed lookup raises before
 * going on. readInt and call also record a test failure, while hasClass just answers false.
 */
#include "JavaStatics.h"

#include <gtest/gtest.h>

#include "TestJvm.h"

namespace java_statics {
namespace {

// Clears a pending exception; true when there was one.
bool thrown(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

} // namespace

bool hasClass(const char* className) {
    JNIEnv* env = TestJvm::env();
    const jclass found = env->FindClass(className);
    if (found == nullptr) {
        thrown(env);
        return false;
    }
    env->DeleteLocalRef(found);
    return true;
}

int readInt(const char* className, const char* field) {
    JNIEnv* env = TestJvm::env();
    const jclass found = env->FindClass(className);
    if (found == nullptr) {
        thrown(env);
        ADD_FAILURE() << "no class " << className;
        return -1;
    }
    // Stays -1 if the field is missing, so the caller still gets a value after the recorded
    // failure.
    int value = -1;
    const jfieldID id = env->GetStaticFieldID(found, field, "I");
    if (id == nullptr) {
        thrown(env);
        ADD_FAILURE() << "no static int " << className << "." << field;
    } else {
        value = env->GetStaticIntField(found, id);
    }
    env->DeleteLocalRef(found);
    return value;
}

void call(const char* className, const char* method) {
    JNIEnv* env = TestJvm::env();
    const jclass found = env->FindClass(className);
    if (found == nullptr) {
        thrown(env);
        ADD_FAILURE() << "no class " << className;
        return;
    }
    const jmethodID id = env->GetStaticMethodID(found, method, "()V");
    if (id == nullptr) {
        thrown(env);
        ADD_FAILURE() << "no static void " << className << "." << method << "()";
    } else {
        env->CallStaticVoidMethod(found, id);
        // A Java exception does not unwind C++ code; it stays pending until it is checked for and
        // cleared here.
        if (thrown(env))
            ADD_FAILURE() << className << "." << method << "() threw";
    }
    // Native code that no Java method called has no return to free its local references, so each
    // is deleted by hand.
    env->DeleteLocalRef(found);
}

} // namespace java_statics
