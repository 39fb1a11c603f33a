/*
 * Checks the calls between the game and its host in both directions. FakeHost records what the
 * game calls and supplies the answers, so the Bridge tests compare names, signatures and parsed
 * results without a device. The NativeCallbacks tests go the other way: they call the host's entry
 * points on a GameHarness and look at the game's state before launch, while running and after
 * shut-down.
 */
#include "engine/io/Settings.h"
#include "services/CrossManager.h"
#include "services/GdprManager.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace {

// A Java host finds its methods by exactly these names. "S" stands for "Ljava/lang/String;".
TEST(Bridge, EveryCallReachesItsHostMethod) {
    const char* const activity = "com/velnor/carrom/AppActivity";
    const char* const cross = "com/velnor/util/CrossManager";
    const struct {
        // A plain function pointer is enough, since none of the lambdas below captures anything.
        void (*make)();
        const char* call;
        std::string signature;
        // Rows that leave out the fourth value belong to this class.
        const char* classPath = "com/velnor/util/JniMethods";
    } cases[] = {
        {[] { sendHostCommand("x"); }, "qnPlayGameMessage({\n\t\"cmd\" : \"x\"\n}\n)", "(S)S", activity},
        {[] { igaworksendsession(); }, "igaworksendsession()", "()V", activity},
        {[] { checkTapjoy(); }, "checkTapjoy()", "()I", activity},
        {[] { engageTapjoy(); }, "engagementTapjoy()", "()V", activity},
        {[] { openTapjoy(); }, "openTapjoy()", "()V", activity},
        {[] { purchase("a", "b", 3); }, "purchase(a, b, 3)", "(SSI)V"},
        {[] { getPayment(); }, "getPayment()", "()S"},
        {[] { confirmPayment(7); }, "confirmPayment(7)", "(I)V"},
        {[] { goWithKesh(); }, "goWithKesh()", "()V"},
        {[] { checkSoundMode(); }, "checkSoundMode()", "()Z"},
        {[] { plusBtn_pos(1.5, 2.5, 3.5, 4.5, 5.5, 6.5); }, "plusBtn_pos(1.5, 2.5, 3.5, 4.5, 5.5, 6.5)",
         "(FFFFFF)V"},
        {[] { vibrateJNI(40); }, "vibrate(40)", "(J)V"},
        {[] {
             // Only two of the eight elements are given and the others are zero, which is why the
             // expected text lists eight numbers.
             vibrateWithPatternJNI(std::array<std::int64_t, 8>{1, 2}, -1);
         },
         "vibrateWithPattern([1 2 0 0 0 0 0 0], -1)", "([JI)V"},
        {[] { cancelVibrateJNI(); }, "cancelVibrate()", "()V"},
        {[] { createMidAd(); }, "createMidAd()", "()V"},
        {[] { showMidAd(0); }, "showMidAd(0)", "(I)I"},
        {[] { hideMidAd(); }, "hideMidAd()", "()V"},
        {[] { createFullAD(); }, "createFullAD()", "()V"},
        {[] { showFullAd(); }, "showFullAd()", "()V"},
        {[] { checkAgree(); }, "checkAgree()", "()V"},
        {[] { goUpdate(1, "p"); }, "goUpdate(1, p)", "(IS)V"},
        {[] { gomyapp(); }, "goMarketApp(4, com.velnor.carrom)", "(IS)V"},
        {[] { goGoogleVelnor(); }, "goGoogleVelnor()", "()V"},
        {[] { goVelnor(2); }, "goVelnor(2)", "(I)V"},
        {[] { goVelnorYouTube(); }, "goVelnorYouTube()", "()V"},
        {[] { checkNet(); }, "checkNet()", "()Z"},
        {[] { sendPaymentInfo("a", "b", "c", 0.5, "d"); }, "sendPaymentInfo(a, b, c, 0.5, d)", "(SSSFS)V"},
        {[] { sendTrackerInfo("a", "b", "c", "d", 1); }, "sendTrackerInfo(a, b, c, d, 1)", "(SSSSJ)V"},
        {[] { sendTrackerScreenInfo("a"); }, "sendTrackerScreenInfo(a)", "(S)V"},
        {[] { sendAnalytics("a", "b"); }, "sendAnalytics(a, b)", "(SS)V"},
        {[] { sendUserProperty("a", "b"); }, "sendUserProperty(a, b)", "(SS)V"},
        {[] { sendScreenname("a"); }, "sendScreenname(a)", "(S)V"},
        {[] { setSubscribeTopic("a"); }, "setSubscribeTopic(a)", "(S)V"},
        {[] { setUnsubscribeTopic("a"); }, "setUnsubscribeTopic(a)", "(S)V"},
        {[] { openUrl("a"); }, "openUrl(a)", "(S)V"},
        {[] { kkoCSMailTo("a"); }, "kkoCSMailTo(a)", "(S)V"},
        {[] { showAd(0); }, "showAd(0)", "(I)V"},
        {[] { hideAd(); }, "hideAd()", "()V"},
        {[] { toast("a"); }, "makeToast(a)", "(S)V"},
        {[] { toastLong("a"); }, "makeToastLong(a)", "(S)V"},
        {[] { getDeviceCountry(); }, "getCountry()", "()S"},
        {[] { getDeviceLanguage(); }, "getLanguage()", "()S"},
        {[] { getDeviceId(); }, "getDeviceId()", "()S"},
        {[] { getDeviceUuid(); }, "getDeviceUuid()", "()S"},
        {[] { getPhoneNumber(); }, "getPhoneNumber()", "()S"},
        {[] { showHeap(); }, "showHeap()", "()V"},
        {[] { goshare(4); }, "goshare(4)", "(I)V"},
        {[] { showRewardVideo(); }, "showVideoAd()", "()V"},
        {[] { getRewardVideoState(); }, "getAdmobRewardState()", "()Z"},
        {[] { cross_getDeviceCountry(); }, "cross_getCountry()", "()S", cross},
        {[] { cross_getDeviceLanguage(); }, "cross_getLanguage()", "()S", cross},
        {[] { cross_sendAnalytics("a", "b"); }, "cross_sendAnalytics(a, b)", "(SS)V", cross},
        {[] { gdpr_getLanguage(); }, "gdpr_getLanguage()", "()S", "com/velnor/util/GdprManager"},
    };
    // Each row is copied, so the signature can be expanded in place.
    for (auto [make, call, signature, classPath] : cases) {
        // A new host for each row, so that the count below covers this one call only.
        FakeHost host;
        make();
        // An assertion and not an expectation, because the lines below read element 0, which does
        // not exist if nothing was called.
        ASSERT_EQ(host.calls().size(), 1u) << call;
        // "(S)S" becomes "(Ljava/lang/String;)Ljava/lang/String;". The inserted text has a capital
        // S of its own, so the replacement must carry on behind what it has inserted.
        qnutils::ReplaceString(signature, "S", "Ljava/lang/String;");
        EXPECT_EQ(host.calls()[0].describe(), call);
        EXPECT_EQ(host.calls()[0].method.signature, signature) << call;
        EXPECT_EQ(host.calls()[0].method.classPath, classPath) << call;
    }
}

TEST(Bridge, AMissingOrUnreadableAnswerGivesTheDefault) {
    // Sends a request and reads one field of the reply, so it shows both a real answer and the
    // default reply.
    const auto retCode = [] { return qnPlayGameMessage(makeCommand("x"))["ret_code"].asString(); };
    {
        FakeHost host;
        // The untouched host answers with success. This shows that the values expected further
        // down come from the failures and not from the host.
        EXPECT_TRUE(checkNet());
        EXPECT_EQ(retCode(), "0");
        // Three ways to fail: a method that does not exist, a reply that cannot be parsed and a
        // text where a number is due. They give false, a ret_code of "50001" and 0.
        host.remove("checkNet");
        host.answer("qnPlayGameMessage", std::string("not JSON"));
        host.answer("showMidAd", std::string("not a number"));
        EXPECT_FALSE(checkNet());
        EXPECT_EQ(retCode(), "50001");
        EXPECT_EQ(showMidAd(0), 0);
    }
    // The inner block has ended and taken its host with it. Calls without any host must give the
    // same kind of defaults.
    EXPECT_EQ(getDeviceUuid(), "") << "the host is gone";
    EXPECT_EQ(retCode(), "50001");
}

TEST(Bridge, APaymentIsReadPieceByPiece) {
    FakeHost host;
    // Joins the five fields with slashes, so that one comparison covers them all and an empty
    // field shows up as two slashes in a row.
    const auto read = [&](std::string text) {
        host.answer("getPayment", text);
        const _PaymentData p = getPayment();
        return fmt::format("{}/{}/{}/{}/{}", p.id, p.text, p.productId, p.state, p.value);
    };
    // A sixth piece is ignored.
    EXPECT_EQ(read("17|note|carrom_gold_5000|0|5500|more"), "17/note/carrom_gold_5000/0/5500");
    // The number is read past the leading space and plus sign and stops at the x, giving 17. The
    // empty second piece keeps its place, so "p" is still the product, and the absent fifth piece
    // counts as 0.
    EXPECT_EQ(read(" +17x||p|-1"), "17//p/-1/0");
    EXPECT_EQ(read("17|x"), "17/x//0/0");
    // Even an empty answer gives a complete record, with zeros and empty texts.
    EXPECT_EQ(read(""), "0///0/0");
}

TEST(Bridge, AMessageForTheOpponentTravelsAsStyledTextInItsEnvelope) {
    FakeHost host;
    sendToOpponent(makeCommand("mg_rty", {{"n", 1}}));
    // The delivery kind changes only the command of the envelope, from "sndmsg" to "sndmsgun"; the
    // message sits in "rmsg" either way.
    sendToOpponent(makeCommand("mg_aim"), Delivery::Unreliable);
    // The inner message is a string and not a nested object, so its tabs, spaces and final line
    // break are part of what is compared.
    EXPECT_EQ(host.requests("sndmsg").at(0)["rmsg"].asString(),
              "{\n\t\"cmd\" : \"mg_rty\",\n\t\"n\" : 1\n}\n");
    EXPECT_EQ(host.requests("sndmsgun").at(0)["rmsg"].asString(), "{\n\t\"cmd\" : \"mg_aim\"\n}\n");
}

TEST(NativeCallbacks, OnlyMessagesAndTheCloudFlagCountBeforeLaunchAndNothingAfterShutDown) {
    // The application is not launched yet, so the first round of calls meets no game.
    GameHarness game({.start = Start::Nothing});
    const auto callEverything = [&] {
        game.finishPurchase("carrom_gold_3000");
        NativeVideoSet(true);
        NativeVideoReward(30);
        NativeSetSoundMuteOn();
        NativeSetSoundResume();
        NativeSetPause();
        NativeSetCloudReset(true);
    };
    callEverything();
    // Sent before the launch like the others, but this one is kept and takes effect afterwards, as
    // m_bSignedIn shows.
    NativeQnPlayGameMessageEnd(R"({"cmd": "googlelogin", "ret_code": "0"})");
    game.launch();
    game.run(0.1f);
    // The purchase, the reward and the muting from before the launch have left no trace: gold is
    // at 300, no reward is pending and the sound is on.
    EXPECT_EQ(saveData().getGold(), 300);
    EXPECT_EQ(appManager().m_pendingReward, 0);
    EXPECT_TRUE(appManager().getSoundOn());
    EXPECT_TRUE(appManager().m_bSignedIn);
    EXPECT_TRUE(NativeGetCloudReset());

    game.stopEngine();
    callEverything();
    NativeGoEnd();
    NativeQnPlayGameMessageEnd(R"({"cmd": "gcminviteed"})");
    // None of the late calls may bring the manager back to life.
    EXPECT_EQ(AppManager::sharedAppManager(), nullptr);
    game.restart();
    game.run(0.1f);
    // The invitation sent after the shut-down must not be carried over into the next start, unlike
    // a message sent before the first launch.
    EXPECT_FALSE(appManager().m_bLoginInvited);
}

TEST(NativeCallbacks, MuteAndQuit) {
    GameHarness game;
    const Settings& settings = game.engine().settings();
    NativeSetSoundMuteOn();
    // The default of true makes a missing setting fail, so both switches must really have been
    // written as off.
    EXPECT_FALSE(settings.getBool("music_on", true) || settings.getBool("snd_on", true));
    NativeSetSoundMuteOff();
    EXPECT_TRUE(settings.getBool("music_on") && settings.getBool("snd_on"));
    NativeGoEnd();
    EXPECT_TRUE(game.engine().isQuitting());
}

} // namespace
