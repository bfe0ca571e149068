package com.zorvan.runner;

import android.app.Activity;
import android.os.Bundle;
import android.widget.Toast;

import com.zorvan.jni.NativeCallJava;

/** The app's one activity: loads the game library and serves what the game asks of the host. */
public class RunnerActivity extends Activity {
    static {
        // Loading runs JNI_OnLoad, which installs the JNI host bridge for the game.
        System.loadLibrary("runner");
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        // No ad network is wired in yet: a short notice stands where the advertisement will be.
        NativeCallJava.attach(this::runOnUiThread,
                () -> Toast.makeText(this, "Advertisement", Toast.LENGTH_SHORT).show());
    }

    @Override
    protected void onDestroy() {
        NativeCallJava.detach();
        super.onDestroy();
    }
}
