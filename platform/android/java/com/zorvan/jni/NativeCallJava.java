package com.zorvan.jni;

import java.util.concurrent.Executor;

/**
 * The static methods the game's native library calls over JNI. The game calls them on its own
 * thread in the middle of a frame, so each one hands its work to the activity and returns at once.
 */
public final class NativeCallJava {
    private static volatile Executor uiThread;
    private static volatile Runnable adPresenter;

    private NativeCallJava() {}

    /** The activity says where and how an advertisement is shown once it is up. */
    public static void attach(Executor thread, Runnable presenter) {
        uiThread = thread;
        adPresenter = presenter;
    }

    /** The activity is going away: later requests are dropped. */
    public static void detach() {
        uiThread = null;
        adPresenter = null;
    }

    /** Asks for an advertisement; the game waits for nothing and expects nothing back. */
    public static void showAd() {
        final Executor thread = uiThread;
        final Runnable presenter = adPresenter;
        if (thread != null && presenter != null) {
            thread.execute(presenter);
        }
    }
}
