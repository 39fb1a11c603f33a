/*
 * Drives the main menu through its buttons, handlers and pop-ups and checks which calls reach the
 * host, what is saved and which layer accepts input. Much of it concerns order: a modal box holds
 * back the menu beneath it, and closing one pop-up opens the next that is due. Tests clear the
 * host's record before a step whose calls they count. The promotion tests use their own fixture,
 * which fills the shared CrossManager before the menu is entered.
 */
#include "MenuTest.h"

#include "engine/io/Files.h"
#include "services/CrossManager.h"

#include <glm/geometric.hpp>

namespace {

using MainScreen = MenuTest;

constexpr char openStorePage[] = "goMarketApp(4, com.velnor.carrom)";

TEST_F(MainScreen, LinksReachTheHostAndTakeTurns) {
    ServerAddresses::get().socialUrl = "https://social.example";
    enterMenu();
    EXPECT_THAT(host().screens(), ElementsAre("MENU"));
    for (const char* button : {"menu/main_more.webp", "menu/main_share.webp", "menu/main_youtube.webp"})
        tapPicture(button);
    EXPECT_EQ(host().count("goGoogleVelnor"), 1);
    EXPECT_THAT(host().callsTo("goshare"), ElementsAre("goshare(4)"));
    EXPECT_EQ(host().count("goVelnorYouTube"), 1);
    EXPECT_FALSE(isShowing("menu/main_face.webp"));

    // A second visit shows the other of the two links: the YouTube button has given way to the one
    // for the social page.
    show(Scene::create());
    enterMenu();
    EXPECT_FALSE(isShowing("menu/main_youtube.webp"));
    tapPicture("menu/main_face.webp");
    EXPECT_THAT(host().firstArguments("openUrl"), ElementsAre("https://social.example"));
}

TEST_F(MainScreen, EachLinkWorksOnlyFromItsOwnScreen) {
    const struct {
        // A pointer to a data member, so the table can name a handler and click() can use it on
        // whichever menu is showing.
        ClickHandler MenuScene::*link;
        bool isOption;
        const char* call;
    } links[] = {
        {&MenuScene::onClick_CrossBack, false, "goGoogleVelnor()"},
        {&MenuScene::onClick_GoMyApp, false, openStorePage},
        {&MenuScene::onClick_OptionGoFaceUrl, true, "openUrl(https://social.example)"},
        {&MenuScene::onClick_OptionGoYoutube, true, "goVelnorYouTube()"},
        {&MenuScene::onClick_GameReview, true, openStorePage},
        {&MenuScene::onClick_OptionGoShare, true, "goshare(4)"},
    };
    ServerAddresses::get().socialUrl = "https://social.example";
    enterMenu();
    // Each handler is tried with the options closed and open. It must make exactly its own call on
    // its own screen and none on the other, so main links are dead while the options are open and
    // option links while they are closed.
    for (const bool optionsOpen : {false, true}) {
        if (optionsOpen)
            openOptions();
        for (const auto& [link, isOption, call] : links) {
            SCOPED_TRACE(call);
            host().clear();
            EXPECT_EQ(click(menu(), link), isOption == optionsOpen);
            EXPECT_EQ(hostCalls(), isOption == optionsOpen ? Texts{call} : Texts{});
        }
    }
}

TEST_F(MainScreen, AnswersOfMessageBoxesReachTheHost) {
    const struct {
        void (MenuScene::*answer)();
        Texts calls;
    } answers[] = {
        {&MenuScene::OnClick_Help_End, {"openUrl(https://www.example)"}},
        {&MenuScene::OnClick_Review_End, {openStorePage}},
        {&MenuScene::OnClick_GooLogin_Cancel, {"hideMidAd()", "showAd(0)"}},
    };
    ServerAddresses::get().websiteUrl = "https://www.example";
    enterMenu();
    for (const auto& [answer, calls] : answers) {
        host().clear();
        (menu().*answer)();
        EXPECT_EQ(hostCalls(), calls);
    }
}

TEST_F(MainScreen, ClosingABoxOpensTheNextPopUpThatIsDue) {
    enterMenu();
    for (const auto close : {&MenuScene::OnClick_PopEnd_hideMidAd, &MenuScene::popCloseAndGoSignIn}) {
        host().clear();
        // A waiting gift makes the next pop-up visible to the test: it is taken, and its count set
        // to 0, only if closing the box moves on to it. The press at the end of the pass closes
        // the gift again.
        saveData().setNotiGiftCnt(0, 5);
        (menu().*close)();
        EXPECT_EQ(saveData().getNotiGiftCnt(0), 0);
        EXPECT_EQ(host().count("hideMidAd"), 1);
        EXPECT_EQ(commands(), close == &MenuScene::popCloseAndGoSignIn ? Texts{"googlelogin"} : Texts{});
        press("common/bt_o.webp");
    }
}

TEST_F(MainScreen, LeavingLetsGoOfTheManager) {
    const WeakRef<MenuScene> left = &enterMenu();
    EXPECT_TRUE(appManager().m_bMenuActive);
    EXPECT_EQ(appManager().getMainLayer(), left.get());
    // Leaves the menu with the shop open and an item tapped, so that the listeners are checked in
    // the middle of a purchase and not just at rest.
    press("menu/main_bt_shop.webp");
    tapPicture("shop/shop_cash0.webp");

    show(Scene::create());
    // The old scene is checked one step after being replaced. The weak reference turns false only
    // if nothing else, such as the manager, still holds the menu.
    step();
    EXPECT_FALSE(left);
    EXPECT_FALSE(appManager().m_bMenuActive);
    EXPECT_EQ(appManager().m_rewardListener, nullptr);
    EXPECT_EQ(appManager().getPurchasedListener(), nullptr);
    EXPECT_THAT(appManager().getQnPlayGameListener(), ElementsAre(&appManager()));
}

TEST_F(MainScreen, QuitBoxCoversTheMenuUntilItIsAnswered) {
    enterMenu();
    press("menu/main_top_bt_back.webp");
    EXPECT_TRUE(isShowingMessage("quitMessage"));
    // Aimed at a button under the box; the title still showing proves that the press did not get
    // through.
    press("menu/main_bt_stage.webp");
    EXPECT_TRUE(isShowing("menu/main_title.webp"));

    host().clear();
    press("common/bt_moregame.webp");
    EXPECT_EQ(host().count("goGoogleVelnor"), 1);
    press("common/bt_x.webp");
    EXPECT_EQ(host().count("showAd"), 1);
    EXPECT_FALSE(engine().isQuitting());

    goBack();
    tapPicture("common/bt_o.webp");
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(MainScreen, NothingSwitchesTouchOnUnderAModalLayer) {
    enterMenu();
    // Starts a wait for the host, and the back key then puts the quit box above it. The end of the
    // wait, the room event and the failed sign-in each come while the box is open, and none of
    // them may give touch back to the menu before it is closed.
    tapPicture("menu/main_bt_achievement.webp");
    goBack();
    ASSERT_TRUE(isShowingMessage("quitMessage"));

    run(3);
    EXPECT_FALSE(menu().isTouchEnabled()) << "the wait for the host ran out";
    deliverRoomEvent("myoutend");
    EXPECT_FALSE(menu().isTouchEnabled()) << "the room was left";
    deliver("googlelogin", "1");
    EXPECT_FALSE(menu().isTouchEnabled()) << "the sign-in failed";

    press("common/bt_x.webp");
    EXPECT_TRUE(menu().isTouchEnabled());
}

TEST_F(MainScreen, ClassicSetUpRemembersTheSeatsAndStartsTheGame) {
    const auto isLit = [this](const char* light, const char* choice) {
        return isShowing(light) &&
               glm::distance(centreOf(*findSprite(light)), centreOf(*findSprite(choice))) < 1;
    };
    enterMenu();
    press("menu/main_bt_classic.webp");
    EXPECT_TRUE(isLit("menu/popup_classic_light_1.webp", "menu/popup_classic_01.webp"));
    press("menu/popup_classic_04.webp");
    // Closes the pop-up without starting a game, so the choice has to be remembered by itself. The
    // fourth picture is stored as 3, because the cursor counts from 0.
    press("common/bt_close.webp");

    show(Scene::create());
    enterMenu();
    press("menu/main_bt_classic.webp");
    EXPECT_TRUE(isLit("menu/popup_classic_light_2.webp", "menu/popup_classic_04.webp"));
    EXPECT_FALSE(isShowing("menu/popup_classic_light_1.webp"));

    tapPicture("menu/popup_bt_gamestart.webp");
    EXPECT_EQ(gamesStarted(), 1);
    EXPECT_EQ(GameSetup::m_gamemode, GAMEMODE_CLASSIC);
    EXPECT_EQ(saveData().getAppDataInt(slot::classicCursor), 3);
}

TEST_F(MainScreen, TheBettingPopUpClosesByItsButtonOrTheGiftTimer) {
    enterMenu().showPop(MenuScene::PopBetting);
    press("common/bt_close.webp");
    EXPECT_FALSE(isShowing("common/popup_betting_bg.webp"));
    EXPECT_EQ(heard().timesPlayed("BTN_CLICK_ERROR"), 1);

    // The timer fires during the first settle and closes the pop-up, so it is gone in the first
    // pass. In the second pass the pop-up stays, which shows that the timer ran once only. The
    // loop variable therefore doubles as the expected visibility.
    menu().schedule(&MenuScene::OnClick_daygift_get_fullad_timer, 0.1f);
    for (const bool timerHasRun : {false, true}) {
        menu().showPop(MenuScene::PopBetting);
        settle();
        EXPECT_EQ(isShowing("common/popup_betting_bg.webp"), timerHasRun);
    }
}

class Promotion : public MenuTest {
protected:
    /// Three promotions, of which the first has no picture.
    Promotion() {
        CrossManager& cross = *CrossManager::getInstance();
        const std::string picture = engine().files().read("icon.png").value();
        for (int i = 0; i < 3; ++i) {
            const std::string name = fmt::format("game{}.png", i);
            cross.setCrossUrl(i, "https://content.example/pictures/" + name);
            cross.setCrossPackage(i, fmt::format("org.example.game{}", i));
            // The picture is stored under the last part of its address. For i == 0 the condition
            // is already true and the write is skipped, which leaves that promotion without a
            // picture.
            EXPECT_TRUE(i == 0 || writeFileAtomically(dataDirectory() + name, picture));
        }
        cross.setCrossCnt(3);
        cross.setCrossOn(true);
    }
};

TEST_F(Promotion, IsSkippedOnTheFirstLaunch) {
    enterMenu();
    EXPECT_EQ(find<PopLayer>(), nullptr);
    // The first launch does not merely hide the promotions, it switches them off.
    EXPECT_FALSE(CrossManager::getInstance()->getCrossOn());
}

TEST_F(Promotion, ComesBeforeTheGiftsOneAtATime) {
    // Makes this a later launch, since the first one shows no promotion.
    appManager().setPlayCnt(2);
    saveData().setNotiGiftCnt(0, 500);
    openMenu();
    // The chain begins with game1, because game0 has no picture. The 500 gold of the gift behind
    // it must not be paid yet.
    ASSERT_TRUE(isShowing(dataDirectory() + "game1.png"));
    EXPECT_EQ(saveData().getGold(), startingGold);

    press("common/cross_close.webp");
    EXPECT_EQ(findAll<PopLayer>().size(), 1u);
    press(dataDirectory() + "game2.png");
    EXPECT_THAT(host().callsTo("cross_goMarketApp"), ElementsAre("cross_goMarketApp(4, org.example.game2)"));
    EXPECT_EQ(find<PopLayer>(), nullptr);

    // The chain goes on when the player is back from the store.
    background();
    foreground();
    // Coming back to the foreground opens and pays the notification gift, and the daily gift waits
    // until that one is closed.
    EXPECT_EQ(saveData().getGold(), startingGold + 500);
    EXPECT_FALSE(isShowing("common/everyday_bg.webp"));
    press("common/bt_o.webp");
    EXPECT_TRUE(isShowing("common/everyday_bg.webp"));
}

} // namespace
