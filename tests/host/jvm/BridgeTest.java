package com.velnor.util;

import static com.velnor.util.Calls.expect;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Calls from the game to Java. Each script is a function of BridgeProbe.cpp. */
public final class BridgeTest {
    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    private static native String run(String script);

    public static void main(String[] arguments) {
        System.load(arguments[0]);

        expect(run("everySignature"), "21 true 9 none 0");
        expect(Calls.take(), List.of(
            "[hideAd]", "[showAd, -7]", "[vibrate, 5000000000]", "[pattern, [1, 2, 3, 4, 5, 6, 7, 5000000000], -1]",
            "[pos, 1.0, 2.0, 3.0, 4.0, 5.0, 6.5]", "[toast, a]", "[market, 4, a]", "[analytics, a, ]",
            "[purchase, a, b, 3]", "[paid, a, b, c, 0.25, d]", "[track, a, b, c, d, -5000000000]",
            "[request, {\"cmd\":\"ping\"}]"));

        // An exception left pending would be thrown here.
        expect(run("failures"), "0|false|0|||true");

        expect(run("texts"), "true true");
        expect(Calls.take(), List.of("[toast, aé한🎯]", "[toast, a\ufffdz]"));

        expect(run("references"), "0");
        expect(watched.size(), 3000);
    }

    static String echo(String text) { return text; }
    static String nothing() { return null; }
    static String fail() { throw new IllegalStateException("thrown on purpose"); }
    static String brokenPairs() { return "\udc00z\ud800"; }

    static String watch(String text, long[] numbers) {
        String result = new String(text);
        for (Object object : List.of(text, numbers, result))
            watched.add(new WeakReference<>(object));
        return result;
    }

    static int countSurvivors() {
        System.gc();
        return (int) watched.stream().filter(reference -> reference.get() != null).count();
    }
}
