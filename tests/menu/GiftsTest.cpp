/*
 * Checks the ways in which the menu gives gold: daily, notification and server gifts, videos and
 * purchases finished earlier. Tests prepare the save data, the host or a local server, enter the
 * menu, and compare both the gold on show and the gold saved with startingGold. Showing an empty
 * scene before entering again makes a new menu, which proves that a gift is not paid twice.
 */
#include "MenuTest.h"

#include "support/LoopbackServer.h"

namespace {

using Gifts = MenuTest;

TEST_F(Gifts, DailyGiftIsPaidOnce) {
    openMenu();
    const Vec2 ok = centreOf(*findSprite("common/bt_ok.webp"));
    // The host's news of a room must not sweep the gift away.
    deliverRoomEvent("myoutend");
    tap(ok);
    EXPECT_FALSE(isShowing("common/everyday_bg.webp"));
    EXPECT_TRUE(isShowingGold(startingGold + 30));
    EXPECT_EQ(savedGold(), startingGold + 30);

    show(Scene::create());
    openMenu();
    EXPECT_FALSE(isShowing("common/everyday_bg.webp"));
    EXPECT_EQ(appManager().m_saveInfoData->getAppDataInt(infoslot::attendanceDays), 1);
}

TEST_F(Gifts, ClosingAPopUpPaysTheDailyGiftOnlyWhileItShows) {
    openMenu();
    for (int close = 0; close < 2; ++close) {
        click(menu(), &MenuScene::onClick_PopClose);
        EXPECT_EQ(savedGold(), startingGold + 30);
    }
}

TEST_F(Gifts, AttendanceStartsOverOnThe29thDay) {
    SaveInfoData& info = *appManager().m_saveInfoData;
    // Moves the last login back by 24 hours and clears the flag for a finished login check, so
    // that the next menu counts a new day.
    const auto visitNextDayWith = [&](int daysCounted) {
        info.setAppDataInt(infoslot::attendanceDays, daysCounted);
        saveData().setLoginTime(appManager().m_clockMs - 24 * 60 * 60 * 1000);
        appManager().m_bLoginChecked = false;
        show(Scene::create());
        openMenu();
    };

    visitNextDayWith(27);
    EXPECT_EQ(info.getAppDataInt(infoslot::attended(27)), 1);
    EXPECT_EQ(info.getAppDataInt(infoslot::attended(0)), 0);
    visitNextDayWith(28);
    // The day count runs on to 29 while the marks start over. Marks count from 0, so day 28 sets
    // mark 27, and day 29 clears it and sets mark 0.
    EXPECT_EQ(info.getAppDataInt(infoslot::attendanceDays), 29);
    EXPECT_EQ(info.getAppDataInt(infoslot::attended(27)), 0);
    EXPECT_EQ(info.getAppDataInt(infoslot::attended(0)), 1);
}

TEST_F(Gifts, NotificationGiftIsSavedBeforeItIsClosedAndTheSecondSlotIsIgnored) {
    saveData().setNotiGiftCnt(0, 500);
    // Must add nothing: the gold rises by 500 and not by 570.
    saveData().setNotiGiftCnt(1, 70);
    enterMenu();
    EXPECT_THAT(labelTexts(), Contains("500 Gold!! \n " + appManager().getMessageText("giftreceived")));
    EXPECT_EQ(savedGold(), startingGold + 500);

    goBack();
    EXPECT_EQ(find<PopLayer>(), nullptr);
    EXPECT_TRUE(isShowingGold(startingGold + 500));
    openOptions();
    EXPECT_TRUE(isShowing("menu/slide_help.webp"));
}

TEST_F(Gifts, RewardDoorShowsWhatTheServerGave) {
    const std::string path = "/VelnorGameData/GameReward.aspx";
    LoopbackServer server(33364);
    ServerAddresses::get().rewardHost = server.host();
    enterMenu();
    const auto knock = [&](const char* answer) {
        server.serve(path, answer);
        openOptions();
        tapPicture("menu/slide_reward.webp");
        finishRequests();
    };

    knock("250");
    EXPECT_FALSE(isShowing("menu/slide.webp"));
    EXPECT_NE(findLabel("250"), nullptr);
    press("common/bt_o.webp");
    EXPECT_TRUE(isShowingGold(startingGold + 250));

    knock("0");
    EXPECT_TRUE(isShowingMessage("reward_no"));
    goBack();

    // The server still answers 250, but with no address set the door must report that there is no
    // reward.
    ServerAddresses::get().rewardHost.clear();
    knock("250");
    EXPECT_TRUE(isShowingMessage("reward_no")) << "a build without a server";
}

TEST_F(Gifts, LateDoorAnswerDoesNotLeaveAnUnseenPanelOpen) {
    enterMenu();
    tapPicture("menu/main_top_bt_option.webp");
    // The answer comes right after the tap, with no settling in between. If the options panel
    // counted as open afterwards, the classic button below would not respond.
    menu().receivedGift();
    settle();
    press("common/bt_o.webp");
    press("menu/main_bt_classic.webp");
    EXPECT_TRUE(isShowing("menu/popup_bt_gamestart.webp"));
}

TEST_F(Gifts, VideoPaysThirtyAndOnlyWhileOneIsReady) {
    NativeVideoReward(7);
    enterMenu();
    EXPECT_EQ(savedGold(), startingGold + 7) << "what came while no scene listened";

    const Vec2 button = centreOf(*findSprite("ext/ad_reward_main.webp"));
    tap(button);
    EXPECT_EQ(host().count("showVideoAd"), 0);
    NativeVideoSet(true);
    tap(button);
    tap(button);
    EXPECT_EQ(host().count("showVideoAd"), 1);

    // The amount sent by the host is not used here: 999 still pays 30, on top of the 7 credited on
    // entering. The second tap above started no second video, since the first had used up the one
    // that was ready.
    NativeVideoReward(999);
    EXPECT_TRUE(isShowingGold(startingGold + 7 + 30));
    EXPECT_EQ(savedGold(), startingGold + 7 + 30);
}

TEST_F(Gifts, VideoOfferPlaysOneOnlyForYes) {
    enterMenu();
    // Only the first pair spells out its type, which also fixes that of the second. The host's
    // count runs on through both passes.
    for (const auto& [answer, videos] : {std::pair{"common/no.webp", 0}, {"common/yes.webp", 1}}) {
        menu().showRewardPop();
        EXPECT_NE(findLabel("Watch ad and get reward!"), nullptr);
        press(answer);
        EXPECT_EQ(find<PopLayer>(), nullptr);
        EXPECT_EQ(host().count("showVideoAd"), videos);
    }
}

TEST_F(Gifts, PurchasesThatFinishedWhileAwayAreCreditedOnEntering) {
    host().queuePayment("carrom_gold_3000");
    // The payment queued with 1 adds no gold, so only 300 and 500 are credited, yet nothing may
    // stay unconfirmed.
    host().queuePayment("carrom_gold_100000", 1);
    host().queuePayment("carrom_gold_5000");
    enterMenu();
    run(2.5f);
    EXPECT_EQ(host().unconfirmedPayments(), 0u);
    EXPECT_TRUE(isShowingGold(startingGold + 300 + 500));
    EXPECT_EQ(savedGold(), startingGold + 300 + 500);

    // Once the queue is empty the menu stops asking; a new menu asks once and, finding nothing,
    // does not repeat it.
    host().clear();
    run(3);
    EXPECT_EQ(host().count("getPayment"), 0);
    show(Scene::create());
    enterMenu();
    run(3);
    EXPECT_EQ(host().count("getPayment"), 1) << "with nothing waiting";
}

} // namespace
