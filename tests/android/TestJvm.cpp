#include "TestJvm.h"

#include <vector>

namespace {

JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;

} // namespace

TestJvm::TestJvm(std::string classPath) : _classPath(std::move(classPath)) {}

void TestJvm::SetUp() {
    // -Xcheck:jni turns JNI misuse (a call made with an exception pending, a missing null
    // check) into "WARNING in native method" lines, which ctest counts as a failure.
    std::vector<std::string> options = {
        "-Djava.class.path=" + _classPath,
        "-Xcheck:jni",
        "-Xmx64m",
        "-XX:+UseSerialGC",
    };
    std::vector<JavaVMOption> jvmOptions;
    for (std::string& option : options)
        jvmOptions.push_back({option.data(), nullptr});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&g_env), &args), JNI_OK);
}

void TestJvm::TearDown() {
    if (g_vm != nullptr)
        g_vm->DestroyJavaVM();
    g_vm = nullptr;
    g_env = nullptr;
}

JavaVM* TestJvm::vm() {
    return g_vm;
}

JNIEnv* TestJvm::env() {
    return g_env;
}
