package com.velnor.util;

import static com.velnor.util.Calls.expect;

import com.velnor.carrom.AppActivity;
import com.velnor.payment.PaymentManager;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.concurrent.FutureTask;
import java.util.concurrent.TimeUnit;

/** The whole game in libcarrom.so, from start-up to shut-down, with every native callback. */
public final class GameTest {
    private static final String PURCHASE = "{\"result\": \"success\", \"pid\": \"carrom_gold_3000\"}";
    private static final String CLOUD_COPY = "changejavadata";
    private static final String RECORD_ACK = "sendsavedata_a";

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Path data = Files.createTempDirectory("carrom");
        try {
            play(arguments[1], data);
        } finally {
            Files.walk(data).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    private static void play(String assets, Path data) throws Exception {
        // Before start-up a game-service message waits, and a purchase is dropped.
        sendOpponentRecord(-1);
        PaymentManager.NativeonPurchasedEnd(PURCHASE);
        MoreManager.NativeMoreSet("AOS_PACKAGE", "webp", null, "own", "", 1, 0);
        MoreManager.NativeInstallPackage(null);
        CrossManager.NativeCrossSet(null, "", "", 0, "", "");

        FutureTask<Integer> game = new FutureTask<>(() -> AppActivity.nativeRun(assets, data.toString()));
        Thread engineThread = new Thread(game);
        engineThread.setDaemon(true);
        engineThread.start();
        Calls.await("[screen, LOGO]", 1);
        Calls.await(RECORD_ACK, 1);
        expect(Calls.count(CLOUD_COPY), 0L);
        expect(Files.exists(data.resolve("qnsi.sav")), true);
        expect(AppActivity.nativeRun(assets, data.toString()), 1);

        final int senders = 20;
        for (int i = 0; i < senders; ++i) {
            final int wins = i;
            new Thread(() -> sendOpponentRecord(wins)).start();
        }
        Calls.await(RECORD_ACK, 1 + senders);

        Calls.await("videoState", 1); // The menu.
        Calls.take();
        onEngineThread(() -> {
            PaymentManager.NativeonPurchasedEnd(null);
            expect(Calls.count(CLOUD_COPY), 0L);
            PaymentManager.NativeonPurchasedEnd(PURCHASE);
            expect(Calls.count(CLOUD_COPY), 1L);
            AdmobReward.NativeVideoSet(true);
            AdmobReward.NativeVideoReward(30);
            expect(Calls.count(CLOUD_COPY), 2L);

            expect(NativeMethods.NativeGetCloudReset(), false);
            NativeMethods.NativeSetCloudReset(true);
            expect(NativeMethods.NativeGetCloudReset(), true);

            NativeMethods.NativeSetPause();
            expect(Calls.count("leavematch"), 1L);

            NativeMethods.NativeContinueGame(true);
            NativeMethods.NativeCountryCode(82);
            NativeMethods.NativeSetSoundMuteOn();
            NativeMethods.NativeSetSoundMuteOff();
            NativeMethods.NativeSetSoundResume();
            NativeMethods.NativeGoEnd();
        });
        expect(game.get(2, TimeUnit.MINUTES), 0);

        // A host's threads do not know that the game has gone.
        sendOpponentRecord(0);
        PaymentManager.NativeonPurchasedEnd(PURCHASE);
    }

    /** The game acknowledges each record that it reads. */
    private static void sendOpponentRecord(int wins) {
        NativeMethods.NativeQnPlayGameMessageEnd(
            "{\"cmd\": \"onmessage\", \"rmsg\": \"{\\\"cmd\\\": \\\"sendsavedata\\\", \\\"win\\\": " + wins + "}\"}");
    }

    private static void onEngineThread(Runnable work) throws Exception {
        FutureTask<Void> task = new FutureTask<>(work, null);
        AppActivity.forEngineThread.add(task);
        task.get(2, TimeUnit.MINUTES);
    }
}
