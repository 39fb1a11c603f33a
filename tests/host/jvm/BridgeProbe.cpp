// Makes the host calls that BridgeTest.java asks for, including those that the game itself never makes.
#include "app/bridge/HostCalls.h"
#include "host/jni/JavaText.h"
#include "host/jni/JniHost.h"

#include <fmt/core.h>

namespace {

constexpr char probe[] = "com/velnor/util/BridgeTest";

std::string everySignature() {
    hideAd();
    showAd(-7);
    vibrateJNI(5'000'000'000);
    vibrateWithPatternJNI(std::array<std::int64_t, 8>{1, 2, 3, 4, 5, 6, 7, 5'000'000'000}, -1);
    plusBtn_pos(1, 2, 3, 4, 5, 6.5f);
    toast("a");
    goMarketApp(4, "a");
    sendAnalytics("a", "");
    purchase("a", "b", 3);
    sendPaymentInfo("a", "b", "c", 0.25f, "d");
    sendTrackerInfo("a", "b", "c", "d", -5'000'000'000);
    const int shown = showMidAd(20);
    const std::string answer = qnPlayGameMessage(makeCommand("ping"))["ret_code"].asString();
    return fmt::format("{} {} {} {} {}", shown, checkNet(), checkTapjoy(), getPayment().productId, answer);
}

std::string failures() {
    return fmt::format("{}|{}|{}|{}|{}|{}", callHost<int>("no/such/Class", "count"),
                       callHost<bool>(probe, "noSuchMethod"), callHost<int>(probe, "echo", 1),
                       callHost<std::string>(probe, "fail"), callHost<std::string>(probe, "nothing"),
                       checkNet());
}

std::string texts() {
    const std::string mixed = "aé한🎯";
    toast(mixed);
    toast("a\xffz");
    return fmt::format("{} {}", callHost<std::string>(probe, "echo", mixed) == mixed,
                       callHost<std::string>(probe, "brokenPairs") == "\ufffdz\ufffd");
}

std::string references() {
    for (int i = 0; i < 1000; ++i) {
        callHost<std::string>(probe, "watch", std::string("text"), std::vector<std::int64_t>{1});
        callHost(probe, "noSuchMethod", std::string("text"));
    }
    // Asked from inside this native call, whose end would free every leaked reference.
    return std::to_string(callHost<int>(probe, "countSurvivors"));
}

} // namespace

extern "C" JNIEXPORT jstring JNICALL Java_com_velnor_util_BridgeTest_run(JNIEnv* env, jclass, jstring name) {
    const std::pair<const char*, std::string (*)()> scripts[] = {{"everySignature", everySignature},
                                                                 {"failures", failures},
                                                                 {"texts", texts},
                                                                 {"references", references}};
    JniHost host(*env);
    Host::install(&host);
    for (const auto& [scriptName, script] : scripts) {
        if (fromJavaString(*env, name) == scriptName)
            return toJavaString(*env, script());
    }
    return nullptr;
}
