#pragma once
// What the tests read and do on the Java side, by JNI class name ("com/zorvan/jni/..."). Each
// call clears what it provokes, so a test sees only the exceptions the bridge leaves behind.

namespace java_statics {

/// True when the test JVM's class path has the class.
bool hasClass(const char* className);
/// The value of a static int field; a missing class or field fails the test and gives -1.
int readInt(const char* className, const char* field);
/// Calls a static void method without arguments; a missing one or a throw fails the test.
void call(const char* className, const char* method);

} // namespace java_statics
