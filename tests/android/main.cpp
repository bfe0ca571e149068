// Runs the JNI tests of one class path: `jni_tests --gtest_filter=SUITE.* --class-path=DIR`.

#include <cstdio>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "TestJvm.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view kClassPathFlag = "--class-path=";
    std::string classPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kClassPathFlag))
            classPath = arg.substr(kClassPathFlag.size());
    }
    if (classPath.empty()) {
        std::fprintf(stderr, "usage: %s [gtest flags] --class-path=DIR\n", argv[0]);
        return 2;
    }
    ::testing::AddGlobalTestEnvironment(new TestJvm(classPath));
    const int status = RUN_ALL_TESTS();
    // A filter that matches no test would pass in silence and prove nothing.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "no test matched the filter\n");
        return 1;
    }
    return status;
}
