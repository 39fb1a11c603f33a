/*
 * Checks that whatever breaks into a game, such as a pause, a notice, the shop, a video offer, a
 * purchase or an invitation, leaves the game and the saved gold as they should be. The fixture
 * tests start from a stage that awaits its first shot, tap pictures or call click handlers, run
 * some frames, and then read the solver, the saved record and the fake host. The last two tests
 * build their own harness, because they need a classic game and a bare node tree.
 */
#include "support/PlayHarness.h"

#include "foundation/PopLayer.h"
#include "menu/MenuScene.h"
#include "menu/ShopScene.h"
#include "play/PauseLayer.h"
#include "support/Click.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A stage, ready for its first shot.
class Interruptions : public testing::Test, public PlayHarness {
protected:
    Interruptions() : PlayHarness({}, {makeStage(3, {{590, 710}})}) { startStage(0); }
    void TearDown() override { EXPECT_THAT(errors(), IsEmpty()); }

    // The result of the search is dereferenced unchecked, so call this only while the pause button
    // can be tapped and opens the panel.
    PauseLayer& pause() {
        tapPicture(button::pause);
        return *find<PauseLayer>();
    }
    // The extra 0.2 s let the effects of the tap take place before the caller checks them.
    void answer(std::string_view picture) {
        tapPicture(picture);
        run(0.2f);
    }
    bool isShowingMessage(std::string_view key) { return findLabel(appManager().getMessageText(key)); }
};

TEST_F(Interruptions, EveryWayOfGoingOnEndsThePause) {
    click(pause(), &PauseLayer::OnClick_Hide);
    step();
    EXPECT_TRUE(canShoot());
    EXPECT_FALSE(find<PauseLayer>());

    pause().schedule(&PauseLayer::pauseEndTimer, 0.1f);
    run(0.2f);
    EXPECT_TRUE(canShoot());
    // The timer was set to 0.1 s and has already fired. If it repeated, it would end this second
    // pause within the next 0.2 s.
    pause();
    run(0.2f);
    EXPECT_EQ(solver().m_state, STATE_PAUSED) << "the timer runs once";
}

TEST_F(Interruptions, GivingUpIsAskedFirstAndNoKeepsThePause) {
    for (const auto giveUp : {&PauseLayer::OnClick_Stage, &PauseLayer::OnClick_Menu}) {
        PauseLayer& layer = pause();
        click(layer, giveUp);
        EXPECT_TRUE(isShowingMessage("gamegiveup"));
        answer(button::no);
        EXPECT_FALSE(find<PopLayer>());
        EXPECT_EQ(solver().m_state, STATE_PAUSED);

        // The same panel is used again, since "no" closed just the question on top of it.
        click(layer, giveUp);
        tapPicture(button::yes);
        waitForMenu();
        EXPECT_FALSE(appManager().m_bMessagePaused);
        // The menu has replaced the game by now, so the next round needs a fresh scene and stage.
        show(Scene::create());
        startStage(0);
    }
}

TEST_F(Interruptions, ThePauseSwitchesWorkEvenWithoutAGame) {
    show(PauseLayer::scene());
    heard().clear();
    // The switches picture their present state: tapping slide_bgmon turns the music off, and
    // tapping slide_bgmoff below turns it on again.
    for (const char* picture : {button::pauseGiveUp, button::pauseRetry, "common/slide_effecton.webp",
                                "common/slide_bgmon.webp", button::pauseContinue})
        answer(picture);
    EXPECT_FALSE(find<PopLayer>());
    EXPECT_THAT(heard().effects(), IsEmpty());
    EXPECT_FALSE(appManager().getMusicOn());

    answer("common/slide_effectoff.webp");
    answer("common/slide_bgmoff.webp");
    EXPECT_EQ(heard().timesPlayed("BTN_CLICK"), 1);
    EXPECT_THAT(heard().tunes(), ElementsAre(testing::EndsWith("sn21.wav")));
}

TEST_F(Interruptions, TheNoGoldNoticeCoversTheControlsUntilItIsClosed) {
    for (const bool byKey : {false, true}) {
        scene().showMultiNoGoldLayer();
        // This tap must not get through the notice. If it did, the state at the end of the round
        // would be STATE_PAUSED instead of STATE_PLAY. Hiding the effect layer must not take the
        // notice away either.
        tapPicture(button::pause);
        scene().hideEffectLayer();
        EXPECT_TRUE(isShowingMessage("nogold"));
        if (byKey)
            pressBack();
        else
            tapPicture(button::yes);
        EXPECT_FALSE(isShowingMessage("nogold"));
        EXPECT_EQ(solver().m_state, STATE_PLAY);
    }
}

TEST_F(Interruptions, TheGoldShopHoldsAShotInFlight) {
    fire(1);
    click(scene(), &PlayScene::onClick_rubyback);
    const Vec2 held = striker();
    run(1);
    EXPECT_TRUE(isShowing("shop/shop_cash0.webp"));
    EXPECT_EQ(striker(), held);
    answer(button::close);
    // The striker moves again, which proves that the shot was still in flight above and had not
    // merely come to rest.
    EXPECT_NE(striker(), held);
}

TEST_F(Interruptions, TheVideoOfferPlaysOneOnlyForYes) {
    // The host's count is not cleared between the rounds, so "no" has to come first: the totals
    // are 0 and then 1.
    for (const auto& [picture, videos] : {std::pair{"common/no.webp", 0}, {"common/yes.webp", 1}}) {
        scene().showRewardPop();
        EXPECT_TRUE(isShowingMessage("movie_ads"));
        answer(picture);
        EXPECT_EQ(host().count("showVideoAd"), videos);
    }
    NativeVideoReward(1);
    EXPECT_EQ(savedRecord().getGold(), 330);
}

TEST_F(Interruptions, PurchasesReachTheGoldOfTheResultScreen) {
    scene().OnClick_treasure_close_fullad_timer(0);
    waitForState(STATE_STOPPED);
    host().clear();
    scene().purchaseSuccess(6);
    scene().purchaseSuccess(0);
    EXPECT_TRUE(findLabel("600"));

    appManager().setPurchasedListener(&scene());
    finishPurchase("carrom_gold_3000");
    EXPECT_TRUE(findLabel("900"));

    host().queuePayment("carrom_gold_5000");
    // The poll runs each second. The first call finds the queued payment and the second finds
    // nothing, which stops it; a poll that went on would make a third call within the 3.5 s.
    scene().schedule(&PlayScene::purchaseBuyTimer, 1);
    run(3.5f);
    EXPECT_TRUE(findLabel("1400"));
    // The direct calls brought the gold to 600, then carrom_gold_3000 added 300 and
    // carrom_gold_5000 added 500.
    EXPECT_EQ(savedRecord().getGold(), 1400);
    EXPECT_EQ(host().count("getPayment"), 2) << "the poll stops when nothing more waits";
    EXPECT_THAT(host().callsTo("sendTrackerInfo"),
                testing::IsSupersetOf({"sendTrackerInfo(PLAYSCENE, GOLD, BUY, carrom_gold_3000, 1)",
                                       "sendTrackerInfo(PLAYSCENE, GOLD, BUY, carrom_gold_5000, 1)"}));
}

TEST_F(Interruptions, AnInvitationThatIsTurnedDownIsNotAcceptedByTheMenu) {
    appManager().m_bInvited = true;
    scene().OnClick_Invite_Cancel();
    scene().OnClick_Invite_End();
    EXPECT_FALSE(canShoot());
    waitForMenu();
    // A menu that still took the invitation as open would have sent this request.
    EXPECT_THAT(host().requests("googleinviteedok"), IsEmpty());
}

TEST(ClassicResult, CanBeSharedAndLeadsToTheMenuPastAnAdvertisement) {
    PlayHarness h;
    h.startClassic(0);
    saveData().setReviewClicked(true);
    h.solver().endGame(true, false);
    h.waitForState(STATE_STOPPED);
    h.tapPicture("gameui/result_share_bt.webp");
    EXPECT_THAT(h.host().callsTo("goshare"), ElementsAre("goshare(4)"));

    h.tapPicture(button::menu);
    h.waitForMenu();
    EXPECT_EQ(h.host().count("showFullAd"), 1);
    EXPECT_EQ(appManager().getFullAdPoint(), 0);
}

TEST(NodeHelpers, StopWhatTheyHideOrRemoveAndIgnoreNull) {
    // Each row holds a helper and the state it must leave a node in. Hiding keeps the node
    // attached, and removing leaves its visible flag alone. StageSolver::hideObject is the one
    // helper that lets the node's actions run on.
    const struct {
        void (*apply)(Node*);
        bool visible, attached, moving;
    } helpers[] = {
        {MenuScene::hideObject, false, true, false},   {MenuScene::removeObject, true, false, false},
        {ShopScene::hideObject, false, true, false},   {PlayScene::hideObject, false, true, false},
        {PlayScene::removeObject, true, false, false}, {StageSolver::hideAndStopObject, false, true, false},
        {StageSolver::hideObject, false, true, true},  {StageSolver::removeObject, true, false, false},
    };
    Harness harness;
    Node* parent = harness.show(Node::create());
    for (const auto& helper : helpers) {
        SCOPED_TRACE(&helper - helpers);
        // This reference keeps the node alive once a helper has removed it from its parent, so it
        // can still be examined.
        const RefPtr<Node> node = makeRef<Node>();
        parent->addChild(node);
        node->runAction(act::delay(1));
        helper.apply(nullptr);
        helper.apply(node);
        EXPECT_EQ(node->isVisible(), helper.visible);
        EXPECT_EQ(node->getParent() != nullptr, helper.attached);
        EXPECT_EQ(node->hasActions(), helper.moving);
    }
}

} // namespace
