/*
 * Drives the option and account panels that slide in from the right of the menu, along with
 * sign-in, consent and the coupon box. Tests open a panel with a tap, let the slide finish, and
 * read its position: 231 is open, 720 is closed. Answers from the host are delivered by hand, so a
 * test decides whether a sign-in or sign-out succeeds, fails or comes twice.
 */
#include "MenuTest.h"

#include "services/GdprManager.h"

namespace {

class Panels : public MenuTest {
protected:
    static constexpr Vec2 grip{300, 1200};

    /// Of the panel's left edge; 720 when none shows.
    float panelX() {
        const Sprite* picture = findSprite("menu/slide.webp");
        return picture ? picture->getParent()->getPositionX() : 720;
    }
};

TEST_F(Panels, OnlyAQuickLongDragClosesThem) {
    // Past a threshold between 60 and 80 points the panel follows the finger at three tenths of
    // the distance: 80 points give 231 + 24 = 255, and 700 give 231 + 210 = 441. Release closes it
    // only if the drag was also quick: 80 points close it after 0.35 s but not after 0.6 s.
    // Otherwise it returns to 231.
    const struct {
        float distance, seconds;
        float heldAt;
        bool closes;
    } drags[] = {
        {80, 0.35f, 255, true}, {80, 0.6f, 255, false},  {60, 0.1f, 231, false},
        {100, 1, 261, false},   {-50, 0.1f, 231, false}, {700, 0.1f, 441, true},
    };
    enterMenu();
    for (const char* opener : {"menu/main_top_bt_option.webp", "menu/main_google.webp"}) {
        for (const auto& [distance, seconds, heldAt, closes] : drags) {
            SCOPED_TRACE(fmt::format("{}: {} points in {} s", opener, distance, seconds));
            press(opener);
            const Vec2 end = grip + Vec2{distance, 0};
            touchDown(grip);
            touchMove(end);
            run(seconds);
            EXPECT_FLOAT_EQ(panelX(), heldAt);
            touchUp(end);
            settle();
            EXPECT_EQ(panelX(), closes ? 720 : 231);
            // Each drag must begin with the panel closed, because the opener is pressed again.
            if (!closes)
                goBack();
        }
    }
}

TEST_F(Panels, TabOrDimmerClosesThemAndNoButtonBehindActs) {
    enterMenu();
    EXPECT_EQ(panelX(), 720);
    openOptions();
    press("menu/slige_bt_option.webp");
    EXPECT_EQ(panelX(), 720);
    openAccount();
    press("menu/slige_bt_google.webp");
    EXPECT_EQ(panelX(), 720);

    const Vec2 onStageButton{180, 686};
    // tapPicture() rather than press(), so that the next tap falls while the panel is still
    // sliding.
    tapPicture("menu/main_top_bt_option.webp");
    tap(onStageButton);
    settle();
    EXPECT_EQ(panelX(), 231) << "a tap during the slide does nothing";
    heard().clear();
    tap(onStageButton);
    settle();
    EXPECT_EQ(panelX(), 720);
    EXPECT_EQ(heard().timesPlayed("BTN_CLICK"), 1) << "the dimmer clicks as a button does";
    EXPECT_TRUE(isShowing("menu/main_title.webp"));
}

TEST_F(Panels, SwitchesAreHeardOnlyWhenTheyComeOn) {
    enterMenu();
    openOptions();
    heard().clear();
    press("common/slide_effecton.webp");
    EXPECT_THAT(heard().effects(), IsEmpty());
    press("common/slide_effectoff.webp");
    EXPECT_EQ(heard().timesPlayed("BTN_CLICK"), 1);

    press("common/slide_bgmon.webp");
    EXPECT_FALSE(appManager().getMusicOn());
    EXPECT_THAT(heard().tunes(), IsEmpty());
    press("common/slide_bgmoff.webp");
    EXPECT_THAT(heard().tunes(), ElementsAre(testing::EndsWith("sn20.wav")));
    // Still the one click from the effects switch: the music switch is heard through its tune and
    // adds no click, whether it goes off or on.
    EXPECT_EQ(heard().timesPlayed("BTN_CLICK"), 1);
}

TEST_F(Panels, OptionsShowTheVersionAndOpenHelp) {
    enterMenu();
    openOptions();
    EXPECT_THAT(labelTexts(), testing::IsSupersetOf({std::string("Ver 1.1.8GG"), appManager().getUUID()}));
    EXPECT_FALSE(isShowing("gdpr/bt_option_gdpr.webp"));

    tapPicture("menu/slide_help.webp");
    // The address is looked up at each tap, so the change takes effect in a panel that is already
    // open.
    ServerAddresses::get().helpUrl = "https://help.example";
    tapPicture("menu/slide_help.webp");
    EXPECT_THAT(host().firstArguments("openUrl"),
                ElementsAre("", "https://help.example/lang/game/?game_idx=62"));
}

TEST_F(Panels, SignInFinishesWhatAskedForItOnce) {
    enterMenu();
    host().clear();
    tapPicture("menu/main_bt_leaderboard.webp");
    // The argument "1" reports a failure. The sign-in that follows must not open the leaderboard
    // that was asked for before it.
    deliver("googlelogin", "1");
    signIn();
    EXPECT_THAT(commands(), ElementsAre("googlelogin")) << "a failure forgets the intent";

    openAccount();
    tapPicture("menu/slide_signout.webp");
    deliver("googlelogout");
    tapPicture("menu/slide_achieve.webp");
    EXPECT_TRUE(isShowing("menu/slide_signin.webp"));
    goBack();

    // Only the first of these two wishes is kept, and the pair leads to no second googlelogin. The
    // first signIn() opens the achievements, the repeated one does nothing, and the leaderboard
    // needs a fresh tap.
    tapPicture("menu/main_bt_achievement.webp");
    tapPicture("menu/main_bt_leaderboard.webp");
    signIn();
    signIn();
    tapPicture("menu/main_bt_leaderboard.webp");
    EXPECT_THAT(commands(), ElementsAre("googlelogin", "googlelogout", "googlelogin", "googleachivement",
                                        "googleleaderboard"));
}

TEST_F(Panels, InvitingNeedsTheOpenPanelAndASignInThatStartsNothing) {
    enterMenu();
    for (const auto& [handler, command] : {std::pair{&MenuScene::onClick_InviteView, "googleinviteview"},
                                           {&MenuScene::onClick_Invite, "startmatch"}}) {
        SCOPED_TRACE(command);
        // The previous round ends signed in, so each round signs out first and then forgets the
        // requests made so far.
        deliver("googlelogout");
        host().clear();
        EXPECT_FALSE(click(menu(), handler));

        openAccount();
        // Signed out, the click only asks for the sign-in. Unlike the leaderboard button on the
        // main page, it leaves no wish behind, so the player has to click again.
        click(menu(), handler);
        signIn();
        EXPECT_THAT(commands(), ElementsAre("googlelogin"));
        click(menu(), handler);
        EXPECT_THAT(commands(), ElementsAre("googlelogin", command));
        EXPECT_EQ(isShowing("menu/matching_bar.webp"), handler == &MenuScene::onClick_Invite);
        goBack();
    }
}

TEST_F(Panels, AFailedSignOutEndsTheWaitAndKeepsTheAccount) {
    enterMenu();
    openAccount();
    tapPicture("menu/slide_signin.webp");
    EXPECT_THAT(commands(), ElementsAre("googlelogin"));
    signIn();
    tapPicture("menu/slide_signout.webp");
    // Touches are off while the answer is awaited, so a failure has to turn them on again or the
    // menu would stay dead.
    EXPECT_FALSE(menu().isTouchEnabled());
    deliver("googlelogout", "1");
    EXPECT_TRUE(menu().isTouchEnabled());
    EXPECT_TRUE(isShowing("menu/slide_signout.webp"));
}

TEST_F(Panels, WithdrawingConsentEndsTheGame) {
    // Consent must be given first, or the check after "no" would prove nothing.
    GdprManager::getInstance()->setAgree();
    ServerAddresses::get().consentHost = "consent.example";
    enterMenu().onClick_DisAgree();
    press("gdpr/learnmore.webp");
    EXPECT_THAT(host().firstArguments("gdpr_openUrl"),
                ElementsAre("http://consent.example:33364/GdprServer/aosdesc.html"));
    press("gdpr/bt_no.webp");
    EXPECT_TRUE(GdprManager::getInstance()->getGdprAgree());

    menu().onClick_DisAgree();
    tapPicture("gdpr/bt_yes.webp");
    // Consent is gone and touches are off by now, so nothing can be pressed in the short time
    // before the game quits.
    run(0.1f);
    EXPECT_FALSE(GdprManager::getInstance()->getGdprAgree());
    EXPECT_FALSE(menu().isTouchEnabled());
    EXPECT_TRUE(runUntil([this] { return engine().isQuitting(); }, 0.5f));
}

TEST_F(Panels, CouponBoxHandsOverItsCode) {
    MenuScene& scene = enterMenu();
    addLabel(&scene, "", 20, screenCentre)->setTag(MenuScene::couponLabelTag);
    EditBox* box = place(&scene, EditBox::create({300, 50}, 20), screenCentre);
    box->setText("WELCOME");

    // The box has no tag yet, so its text is ignored; the handler recognises the coupon box by its
    // tag. With the tag set, the code is stored, the box hides and the label shows the code.
    scene.editBoxReturn(box);
    EXPECT_EQ(appManager().m_couponCode, "");
    box->setTag(MenuScene::couponBoxTag);
    scene.editBoxReturn(box);
    EXPECT_EQ(appManager().m_couponCode, "WELCOME");
    EXPECT_FALSE(box->isVisible());
    EXPECT_NE(findLabel("WELCOME"), nullptr);
}

} // namespace
