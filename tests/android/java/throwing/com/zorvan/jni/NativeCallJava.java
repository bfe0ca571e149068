package com.zorvan.jni;

/** A host class whose showAd fails on the Java side every time. */
public final class NativeCallJava {
    public static int calls;

    private NativeCallJava() {}

    public static void showAd() {
        ++calls;
        throw new IllegalStateException("no activity to show the advertisement in");
    }
}
