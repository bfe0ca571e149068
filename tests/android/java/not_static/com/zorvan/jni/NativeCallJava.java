package com.zorvan.jni;

/** A host class whose showAd has the right signature but needs an instance. */
public final class NativeCallJava {
    public static int calls;

    public void showAd() {
        ++calls;
    }
}
