#pragma once
// The one JVM of a JNI test process. A process can create a JVM only once, ever, so each ctest
// entry runs this binary with its own class path and the JVM lives for the whole run.

#include <jni.h>

#include <string>

#include <gtest/gtest.h>

class TestJvm : public ::testing::Environment {
  public:
    /// A JVM that will load application classes from classPath (one folder).
    explicit TestJvm(std::string classPath);

    void SetUp() override;
    void TearDown() override;

    /// The running JVM; null before SetUp.
    static JavaVM* vm();
    /// The JNI interface of the main thread, which created the JVM.
    static JNIEnv* env();

  private:
    std::string _classPath;
};
