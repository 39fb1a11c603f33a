package com.velnor.carrom;

import com.velnor.util.Calls;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

public final class AppActivity {
    public static final Queue<Runnable> forEngineThread = new ConcurrentLinkedQueue<>();

    public static native int nativeRun(String assetDirectory, String dataDirectory);

    static void onEngineFrame() {
        for (Runnable task; (task = forEngineThread.poll()) != null;)
            task.run();
    }

    static String qnPlayGameMessage(String request) {
        Calls.record("request", request.replaceAll("\\s", ""));
        return "{\"ret_code\": \"0\"}";
    }

    static int checkTapjoy() { return 9; }
}
