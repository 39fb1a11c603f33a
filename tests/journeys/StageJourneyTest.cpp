/*
 * Plays three small stages through shots, taps and host events and checks what ending a game does
 * to stars, gauge, gold, items, lives and advertisements. A test writes its starting values
 * through saveData(), starts a stage, and then compares the screen with savedRecord() and with the
 * calls the host received. Shots are followed by a wait, because results can be read only after
 * the turn has ended. Videos take two steps: a tap asks for one, and a separate NativeVideoReward
 * delivers its outcome.
 */
#include "support/PlayHarness.h"

#include "engine/graphics/Sprite.h"
#include "menu/ShopScene.h"
#include "play/PauseLayer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 rightMan{590, 710};
constexpr Vec2 leftMan{130, 710};
constexpr int rightPocket = 2;
constexpr int leftPocket = 3;

// The values index the list of stages given to the harness below, so both must keep the same
// order.
enum Stage { OneMan, OneLife, TwoMen };

class StageJourney : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(h.errors(), IsEmpty()); }

    // Ends a stage whose last man is the right one; in TwoMen the left man has to be potted first.
    // A failed ASSERT returns from this helper only, so the calling test still runs on.
    void clearOneMan() {
        h.pot(rightMan, rightPocket);
        h.waitForTurn();
        ASSERT_TRUE(h.isShowing("gameui/result_text_claer.webp"));
    }

    void missOnce() {
        h.miss();
        h.waitForTurn();
    }

    // A tap gets a video only when one is ready, so readiness is announced first. The reward is
    // left to the caller, who may act before it arrives.
    void askForVideo(const char* videoButton) {
        NativeVideoSet(true);
        h.tapPicture(videoButton);
    }

    std::size_t litStars() { return h.findSprites("gameui/ingame_star1.webp").size(); }

    // The number given to makeStage is the stage's lives: a miss in TwoMen leaves 2 of 3. The
    // right man stands in all three stages, so clearOneMan can finish any of them.
    PlayHarness h{{},
                  {PlayHarness::makeStage(3, {rightMan}), PlayHarness::makeStage(1, {rightMan}),
                   PlayHarness::makeStage(3, {rightMan, leftMan})}};
};

TEST_F(StageJourney, AClearEarnsStarsAndFillsTheGauge) {
    saveData().setAppDataInt(slot::gaugePoints, 45);
    h.openGame(GAMEMODE_STAGE, OneMan);
    h.tapPicture(button::close);
    h.waitForTurn();
    EXPECT_TRUE(h.findLabel("0/1"));

    clearOneMan();
    EXPECT_EQ(litStars(), 3u);
    const SaveData& saved = h.savedRecord();
    EXPECT_EQ(saved.getSingleStageStarPoint(GAMEMODE_STAGE, 0, OneMan), 3);
    EXPECT_EQ(saved.getQuestIndex(GAMEMODE_STAGE, 0), 1);
    // A clear adds 2 points and each newly won star 2 more, so 45 becomes 53. The replay below
    // wins no new star and adds just 2, which makes 55.
    EXPECT_EQ(saved.getAppDataInt(slot::gaugePoints), 45 + 2 + 3 * 2);
    EXPECT_EQ(saved.getGold(), 310);
    EXPECT_THAT(h.reported("changeleaderboard_2"), ElementsAre("3"));
    EXPECT_THAT(h.reported("unlockachivement"),
                ElementsAre("achievement_1_1clear", "achievement_9_1000clear_progress"));

    // The 10 gold are already in the saved record here, while the label still shows the old 300
    // and catches up during the next run.
    EXPECT_TRUE(h.findLabel("300")) << "the reward shows only when the gauge reaches it";
    h.run(2.5f);
    EXPECT_TRUE(h.findLabel("310"));
    EXPECT_EQ(h.heard().timesPlayed("SND_GAME_REWARD"), 1);
    EXPECT_EQ(h.heard().timesPlayed("SND_GAME_RESULT_STAR"), 3);

    // Stars that the player already had add nothing.
    h.skipTutorials();
    h.tapPicture(button::retry);
    h.waitForTurn();
    EXPECT_EQ(litStars(), 0u);
    clearOneMan();
    EXPECT_EQ(h.savedRecord().getAppDataInt(slot::gaugePoints), 55);
    EXPECT_EQ(h.savedRecord().getGold(), 310);

    h.tapPicture(button::next);
    h.waitForTurn();
    EXPECT_EQ(PlayScene::m_stageIdx, OneLife);
    EXPECT_EQ(h.table().getLife(), 1);
}

TEST_F(StageJourney, AFullGaugeMovesOnOnceHoweverItIsLeft) {
    const std::pair<const char*, float> exits[] = {
        {button::retry, 0}, {button::next, 0}, {button::close, 0}, {button::retry, 3}};
    for (const auto& [exit, watched] : exits) {
        SCOPED_TRACE(exit);
        // With three stars already saved the clear adds only its 2 points: 99 + 2 = 101, which
        // leaves 1 once the gauge has been emptied. The values are written again in each pass
        // because the passes share one harness.
        saveData().setSingleStageStarPoint(GAMEMODE_STAGE, 0, OneMan, 3);
        saveData().setAppDataInt(slot::gaugePoints, 99);
        saveData().setAppDataInt(slot::rewardCursor, 14);
        saveData().setAppDataInt(slot::longGuideItems, 0);
        h.startStage(OneMan);
        clearOneMan();
        h.run(watched);
        h.tapPicture(exit);
        h.run(3);

        const SaveData& saved = h.savedRecord();
        EXPECT_EQ(saved.getAppDataInt(slot::rewardCursor), 0);
        EXPECT_EQ(saved.getAppDataInt(slot::gaugePoints), 1);
        EXPECT_EQ(saved.getAppDataInt(slot::longGuideItems), 1);
    }
}

// The way to continue changes with each failure: first a video, then 200 gold, then 300. The gold
// goes from 300 to 100 at the second price and to 130 after a video that pays 30. That is short of
// 300, so the button leads to the shop.
TEST_F(StageJourney, AFailureIsContinuedForAVideoAndThenForGold) {
    h.startStage(OneLife);
    missOnce();
    ASSERT_TRUE(h.isShowing("gameui/result_text_fail.webp"));
    h.tapPicture(button::continueForVideo);
    EXPECT_EQ(h.host().count("showVideoAd"), 0) << "no video is ready";
    askForVideo(button::continueForVideo);
    EXPECT_EQ(h.host().count("showVideoAd"), 1);
    NativeVideoReward(1);
    ASSERT_TRUE(h.canShoot());
    EXPECT_EQ(h.savedRecord().getGold(), 300);

    // The video counted, so this is the second price.
    missOnce();
    EXPECT_TRUE(h.findLabel("200"));
    h.tapPicture(button::continueForGold);
    ASSERT_TRUE(h.canShoot());
    EXPECT_EQ(h.savedRecord().getGold(), 100);
    EXPECT_THAT(h.host().callsTo("sendTrackerInfo"),
                ElementsAre("sendTrackerInfo(PLAYSCENE, GOLD, USE, CONTINUE, 1)"));

    // From now on a video pays gold, and too little gold opens the shop.
    missOnce();
    askForVideo(button::goldForVideo);
    NativeVideoReward(1);
    EXPECT_EQ(h.savedRecord().getGold(), 130);
    h.tapPicture(button::continueForGold);
    ASSERT_TRUE(h.find<ShopScene>());
    h.finishPurchase("carrom_gold_3000");
    h.pressBack();
    h.run(0.2f);
    // Read back instead of written as a number, so the last check measures the price of 300
    // whatever the purchase paid.
    const auto gold = h.savedRecord().getGold();
    EXPECT_TRUE(h.findLabel(std::to_string(gold)));
    h.tapPicture(button::continueForGold);
    EXPECT_EQ(h.savedRecord().getGold(), gold - 300);
    clearOneMan();
}

// The video is asked for in one game and rewarded in the next; the late reward must not set the
// cleared game going again.
TEST_F(StageJourney, AVideoThatEndsAfterARetryContinuesNothing) {
    h.startStage(OneLife);
    missOnce();
    askForVideo(button::continueForVideo);
    h.tapPicture(button::retry);
    h.waitForTurn();
    clearOneMan();
    NativeVideoReward(1);
    EXPECT_EQ(h.solver().m_state, STATE_STOPPED);
}

TEST_F(StageJourney, ItemsAreSpentOnlyWhenTheyHelp) {
    saveData().setAppDataInt(slot::undoItems, 1);
    h.startStage(TwoMen);
    h.tapPicture(button::undo);
    EXPECT_EQ(h.savedRecord().getAppDataInt(slot::undoItems), 1);

    h.aimAt(rightMan);
    const float shortGuide = h.table().m_ghostGuide->getScaleX();
    h.tapPicture(button::longGuide);
    h.tapPicture(button::longGuide);
    EXPECT_GT(h.table().m_ghostGuide->getScaleX(), shortGuide);
    EXPECT_EQ(h.savedRecord().getAppDataInt(slot::longGuideItems), 2);

    h.pot(leftMan, leftPocket);
    h.waitForTurn();
    EXPECT_TRUE(h.findLabel("1/2"));
    EXPECT_FALSE(h.table().m_bLongGuide);
    h.tapPicture(button::undo);
    EXPECT_TRUE(h.findLabel("0/2"));
    EXPECT_EQ(h.savedRecord().getAppDataInt(slot::undoItems), 0);
    EXPECT_TRUE(h.isShowing("gameui/ingame_item_puls.webp"));

    // With none left the button opens the shop, which holds the game even through the background.
    h.tapPicture(button::undo);
    ASSERT_TRUE(h.find<ShopScene>());
    EXPECT_THAT(h.host().screens(), ElementsAre("PLAY_STAGE", "SHOP"));
    // The solver must stand still under the shop, and coming back from the background must not add
    // a pause layer. The same game then goes on to 1/2.
    EXPECT_FALSE(h.solver().m_bRunning);
    h.background();
    h.foreground();
    EXPECT_FALSE(h.find<PauseLayer>());
    h.pressBack();
    h.run(0.2f);
    EXPECT_FALSE(h.find<ShopScene>());
    h.pot(rightMan, rightPocket);
    h.waitForTurn();
    EXPECT_TRUE(h.findLabel("1/2"));
}

TEST_F(StageJourney, PauseRetryAndGiveUp) {
    h.startStage(TwoMen);
    missOnce();
    h.tapPicture(button::pause);
    EXPECT_TRUE(appManager().m_bMessagePaused);

    h.run(1);
    // Forgets earlier sounds so that the checks below cover the four switch taps only. A switch is
    // found by the picture of its present state, so it must go off before it can go on.
    h.heard().clear();
    h.tapPicture("common/slide_effecton.webp");
    h.tapPicture("common/slide_bgmon.webp");
    EXPECT_FALSE(appManager().getSoundOn() || appManager().getMusicOn());
    EXPECT_THAT(h.heard().effects(), IsEmpty());
    h.tapPicture("common/slide_effectoff.webp");
    h.tapPicture("common/slide_bgmoff.webp");
    EXPECT_EQ(h.heard().timesPlayed("BTN_CLICK"), 1);
    EXPECT_THAT(h.heard().tunes(), ElementsAre(testing::EndsWith("sn21.wav")));

    // No, and the back key, close only the question.
    h.tapPicture(button::pauseRetry);
    h.tapPicture(button::no);
    h.tapPicture(button::pauseGiveUp);
    h.pressBack();
    EXPECT_EQ(h.solver().m_state, STATE_PAUSED);
    EXPECT_EQ(h.table().getLife(), 2);

    h.tapPicture(button::pauseRetry);
    h.tapPicture(button::yes);
    h.waitForTurn();
    EXPECT_EQ(h.table().getLife(), 3);
    EXPECT_FALSE(appManager().m_bMessagePaused);

    h.scene().setPaues(true);
    EXPECT_FALSE(h.isShowing(button::yes)) << "the answered question is gone";
    h.pressBack();
    EXPECT_TRUE(h.canShoot());

    h.tapPicture(button::pause);
    h.tapPicture(button::pauseGiveUp);
    h.tapPicture(button::yes);
    h.waitForMenu();
    EXPECT_EQ(h.savedRecord().getSingleStagePlayCnt(GAMEMODE_STAGE, 0, TwoMen), 0);
    EXPECT_THAT(h.host().requests("changejavadata"), testing::Not(IsEmpty()));
}

// The advertisement points stay at 3 after the first failed game and stand at 5 after the second,
// by which time the review prompt has been answered. The third game shows the advertisement and
// sets them back to 0.
TEST_F(StageJourney, AdvertisementsBeginAfterTheReviewPrompt) {
    appManager().setReviewPlayCnt(8);
    appManager().setFullAdPoint(3);
    h.startStage(OneLife);
    const auto failAndRetry = [&] {
        missOnce();
        if (h.isShowing(button::yes))
            h.tapPicture(button::yes);
        h.tapPicture(button::retry);
    };

    failAndRetry();
    EXPECT_EQ(appManager().getFullAdPoint(), 3);
    h.waitForTurn();
    failAndRetry();
    EXPECT_TRUE(appManager().getReviewOk());
    EXPECT_TRUE(h.savedRecord().getReviewClicked());
    EXPECT_EQ(appManager().getFullAdPoint(), 5);
    EXPECT_EQ(h.host().count("showFullAd"), 0);

    h.waitForTurn();
    failAndRetry();
    EXPECT_EQ(h.host().count("showFullAd"), 1);
    EXPECT_EQ(appManager().getFullAdPoint(), 0);
    EXPECT_EQ(h.solver().m_state, STATE_STOPPED) << "the restart waits for the advertisement to come up";
    h.run(0.7f);
    EXPECT_TRUE(h.canShoot());

    // Leaving by the close button counts too: from 4 points one more failure brings a second
    // advertisement on the way to the menu.
    appManager().setFullAdPoint(4);
    missOnce();
    h.tapPicture(button::close);
    h.waitForMenu();
    EXPECT_EQ(h.host().count("showFullAd"), 2);
}

TEST_F(StageJourney, TheLastStageHasNoNext) {
    h.startStage(TwoMen);
    h.pot(leftMan, leftPocket);
    h.waitForTurn();
    clearOneMan();
    h.tapPicture(button::next);
    EXPECT_THAT(h.host().toasts(), ElementsAre("ALL Last Stage !!!"));
    h.pressBack();
    h.waitForMenu();
}

} // namespace
