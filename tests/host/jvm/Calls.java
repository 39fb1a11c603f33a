package com.velnor.util;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Objects;

/** What the native side has called, each as "[method, arguments...]". */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    public static synchronized void record(Object... call) {
        calls.add(Arrays.deepToString(call));
        Calls.class.notifyAll();
    }

    static synchronized List<String> take() {
        List<String> taken = List.copyOf(calls);
        calls.clear();
        return taken;
    }

    static synchronized long count(String part) {
        return calls.stream().filter(call -> call.contains(part)).count();
    }

    /** Waits until that many calls contain the text. */
    static synchronized void await(String part, long times) throws InterruptedException {
        final long deadline = System.currentTimeMillis() + 120_000;
        while (count(part) < times) {
            if (System.currentTimeMillis() > deadline)
                throw new AssertionError("fewer than " + times + " of " + part + " in " + calls);
            Calls.class.wait(1000);
        }
    }

    static void expect(Object actual, Object expected) {
        if (!Objects.equals(actual, expected))
            throw new AssertionError("expected " + expected + " but got " + actual);
    }
}
