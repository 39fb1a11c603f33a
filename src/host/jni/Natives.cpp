// Everything that libcarrom.so exports. All are static native methods of the class in their name; for what
// each does and which threads may call it, see NativeCallbacks.h and ServiceEntries.h.
#include "app/bridge/NativeCallbacks.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "host/jni/JavaText.h"
#include "host/jni/JniHost.h"
#include "launch/GameApplication.h"
#include "services/ServiceEntries.h"

#include <cstdlib>
#include <mutex>

namespace {

// A null Java string becomes an empty one. Where null must stay distinct from empty text,
// `fromJavaString` is called directly.
std::string textOf(JNIEnv* env, jstring text) {
    return fromJavaString(*env, text).value_or("");
}

} // namespace

extern "C" {

/// `static native int nativeRun(String assetDirectory, String dataDirectory)` runs the game until it closes,
/// and returns its exit status. The calling thread becomes the engine thread. Before each frame it calls
/// `AppActivity.onEngineFrame()`, from which the host makes the callbacks that belong to that thread.
JNIEXPORT jint JNICALL Java_com_velnor_carrom_AppActivity_nativeRun(JNIEnv* env, jclass,
                                                                    jstring assetDirectory,
                                                                    jstring dataDirectory) {
    // Shared by every call in the process. A second call does not wait for the first: it fails at
    // once. The lock is released on return, so the game can be started again after it has ended.
    static std::mutex running;
    const std::unique_lock onlyGame(running, std::try_to_lock);
    if (!onlyGame) {
        logError("The game is already running in this process");
        return EXIT_FAILURE;
    }

    logDebug("main: a Java host is starting the game");
    // Lives on this stack frame, which lasts as long as the run. The `env` inside belongs to the
    // calling thread, so calls through this host have to be made on that thread.
    JniHost host(*env);
    Host::install(&host);
    // Signals are left to the Java machine, which relies on some of them itself. The two paths are
    // copied into C++ strings before the run starts.
    return runApplication(std::make_unique<GameApplication>(),
                          {.assetDirectory = textOf(env, assetDirectory),
                           .writableDirectory = textOf(env, dataDirectory),
                           .handleSignals = false,
                           .onFrame = [](float) { callHost(hostclass::appActivity, "onEngineFrame"); }});
}

// Java finds these functions by their names, which spell out package, class and method. Renaming
// either side alone makes the Java call fail with an `UnsatisfiedLinkError`. Each entry runs on
// whichever thread Java calls it from; nothing here moves the work to the engine thread.
JNIEXPORT void JNICALL Java_com_velnor_payment_PaymentManager_NativeonPurchasedEnd(JNIEnv* env, jclass,
                                                                                   jstring json) {
    NativeonPurchasedEnd(textOf(env, json));
}

JNIEXPORT void JNICALL Java_com_velnor_util_AdmobReward_NativeVideoSet(JNIEnv*, jclass, jboolean available) {
    NativeVideoSet(available);
}

// The amount is handed on exactly as Java gives it, with no check of its range or sign here.
JNIEXPORT void JNICALL Java_com_velnor_util_AdmobReward_NativeVideoReward(JNIEnv*, jclass, jint amount) {
    NativeVideoReward(amount);
}

JNIEXPORT void JNICALL Java_com_velnor_util_NativeMethods_NativeQnPlayGameMessageEnd(JNIEnv* env, jclass,
                                                                                     jstring json) {
    // The JSON is not parsed here, and a null arrives as empty text.
    NativeQnPlayGameMessageEnd(textOf(env, json));
}

JNIEXPORT void JNICALL Java_com_velnor_util_NativeMethods_NativeContinueGame(JNIEnv*, jclass,
                                                                             jboolean proceed) {
    NativeContinueGame(proceed);
}

JNIEXPORT void JNICALL Java_com_velnor_util_NativeMethods_NativeSetSoundMuteOn(JNIEnv*, jclass) {
    NativeSetSoundMuteOn();
}

JNIEXPORT void JNICALL Java_com_velnor_util_NativeMethods_NativeSetSoundMuteOff(JNIEnv*, jclass) {
    NativeSetSoundMuteOff();
}

JNIEXPORT void JNICALL Java_com_velnor_util_NativeMethods_NativeSetSoundResume(JNIEnv*, jclass) {
    NativeSetSoundResume();
}

JNIEXPORT void JNICALL Java_com_velnor_util_NativeMethods_NativeGoEnd(JNIEnv*, jclass) {
    NativeGoEnd();
}

// The code is a plain number, not a text such as "BR".
JNIEXPORT void JNICALL Java_com_velnor_util_NativeMethods_NativeCountryCode(JNIEnv*, jclass, jint code) {
    NativeCountryCode(code);
}

JNIEXPORT void JNICALL Java_com_velnor_util_NativeMethods_NativeSetCloudReset(JNIEnv*, jclass,
                                                                              jboolean reset) {
    NativeSetCloudReset(reset);
}

// The counterpart of `NativeSetCloudReset`, and the one entry besides `nativeRun` that returns a
// value to Java.
JNIEXPORT jboolean JNICALL Java_com_velnor_util_NativeMethods_NativeGetCloudReset(JNIEnv*, jclass) {
    return NativeGetCloudReset();
}

JNIEXPORT void JNICALL Java_com_velnor_util_NativeMethods_NativeSetPause(JNIEnv*, jclass) {
    NativeSetPause();
}

JNIEXPORT void JNICALL Java_com_velnor_util_MoreManager_NativeMoreSet(JNIEnv* env, jclass, jstring osKind,
                                                                      jstring imageType, jstring country,
                                                                      jstring ownPackage, jstring extra,
                                                                      jint screen, jint flag) {
    // Keeps a null as an empty optional, so that `NativeMoreSet` can tell an argument that was not
    // given from an empty text. `textOf` would merge the two.
    const auto text = [env](jstring string) { return fromJavaString(*env, string); };
    NativeMoreSet(text(osKind), text(imageType), text(country), text(ownPackage), text(extra), screen, flag);
}

JNIEXPORT void JNICALL Java_com_velnor_util_MoreManager_NativeInstallPackage(JNIEnv* env, jclass,
                                                                             jstring package) {
    // As in `NativeMoreSet`, a null package stays distinct from an empty name.
    NativeInstallPackage(fromJavaString(*env, package));
}

// None of the arguments is used, but the parameter list has to match the Java declaration. The
// exported name does not encode the parameter types, so neither the compiler nor the lookup by
// name would notice a difference.
JNIEXPORT void JNICALL Java_com_velnor_util_CrossManager_NativeCrossSet(JNIEnv*, jclass, jstring, jstring,
                                                                        jstring, jint, jstring, jstring) {
    NativeCrossSet();
}

} // extern "C"
