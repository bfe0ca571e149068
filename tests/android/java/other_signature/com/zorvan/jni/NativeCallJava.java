package com.zorvan.jni;

/** A host class whose showAd exists only under signatures the game does not call. */
public final class NativeCallJava {
    public static int calls;

    private NativeCallJava() {}

    public static int showAd() {
        return ++calls;
    }

    public static void showAd(String placement) {
        ++calls;
    }
}
