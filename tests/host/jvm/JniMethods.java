// The host's classes in this package. AgreeManager and many methods are missing on purpose.
package com.velnor.util;

import static com.velnor.util.Calls.record;

final class JniMethods {
    static void hideAd() { record("hideAd"); }
    static void showAd(int kind) { record("showAd", kind); }
    static void vibrate(long ms) { record("vibrate", ms); }
    static void vibrateWithPattern(long[] pattern, int repeat) { record("pattern", pattern, repeat); }
    static void plusBtn_pos(float a, float b, float c, float d, float e, float f) { record("pos", a, b, c, d, e, f); }
    static void makeToast(String text) { record("toast", text); }
    static void goMarketApp(int kind, String app) { record("market", kind, app); }
    static void sendAnalytics(String a, String b) { record("analytics", a, b); }
    static void purchase(String a, String b, int price) { record("purchase", a, b, price); }
    static void sendPaymentInfo(String a, String b, String c, float f, String d) { record("paid", a, b, c, f, d); }
    static void sendTrackerInfo(String a, String b, String c, String d, long n) { record("track", a, b, c, d, n); }
    static void sendScreenname(String screen) { record("screen", screen); }
    static int showMidAd(int kind) { return kind + 1; }
    static boolean checkNet() { return true; }
    static String getPayment() { return "0||none|1|0"; }
    static boolean getAdmobRewardState() { record("videoState"); return true; }
}

final class GdprManager {
    static boolean getConsentProcessEnd() { return true; }
}

final class NativeMethods {
    static native void NativeQnPlayGameMessageEnd(String json);
    static native void NativeContinueGame(boolean proceed);
    static native void NativeSetSoundMuteOn();
    static native void NativeSetSoundMuteOff();
    static native void NativeSetSoundResume();
    static native void NativeGoEnd();
    static native void NativeCountryCode(int code);
    static native void NativeSetCloudReset(boolean reset);
    static native boolean NativeGetCloudReset();
    static native void NativeSetPause();
}

final class AdmobReward {
    static native void NativeVideoSet(boolean available);
    static native void NativeVideoReward(int amount);
}

final class MoreManager {
    static native void NativeMoreSet(String os, String images, String country, String own, String extra, int screen,
                                     int flag);
    static native void NativeInstallPackage(String name);
}

final class CrossManager {
    static native void NativeCrossSet(String a, String b, String c, int d, String e, String f);
}
