package com.zorvan.jni.test;

import com.zorvan.jni.NativeCallJava;
import java.util.ArrayDeque;

/** Stands in for the activity: counts the advertisements the host class shows. */
public final class AdCounter {
    public static int shown;
    private static final ArrayDeque<Runnable> uiQueue = new ArrayDeque<>();

    private AdCounter() {}

    /** Attaches an activity whose UI thread runs each request on the spot. */
    public static void attachShowingAtOnce() {
        shown = 0;
        NativeCallJava.attach(Runnable::run, () -> ++shown);
    }

    /** Attaches an activity whose UI thread only runs what it was handed when told to. */
    public static void attachQueued() {
        shown = 0;
        uiQueue.clear();
        NativeCallJava.attach(uiQueue::add, () -> ++shown);
    }

    /** Lets the queued UI thread run everything it was handed. */
    public static void runUiThread() {
        while (!uiQueue.isEmpty()) {
            uiQueue.poll().run();
        }
    }
}
