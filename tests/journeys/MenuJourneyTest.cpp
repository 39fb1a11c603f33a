// A player's way through the menu, from the logo on, by taps and the back key alone.
#include "engine/graphics/Sprite.h"
#include "foundation/PopLayer.h"
#include "menu/MenuScene.h"
#include "support/PlayHarness.h"

#include <gmock/gmock.h>

namespace {

constexpr std::time_t day = 24 * 60 * 60;
constexpr char dailyGift[] = "common/everyday_bg.webp";
constexpr char collect[] = "common/bt_ok.webp";
constexpr char mainScreen[] = "menu/main_title.webp";
constexpr char panel[] = "menu/slide.webp";
constexpr char options[] = "menu/main_top_bt_option.webp";
constexpr char account[] = "menu/main_google.webp";

class MenuJourney : public testing::Test, public PlayHarness {
protected:
    static constexpr Vec2 easyMan{590, 710};

    MenuJourney()
        : PlayHarness({.start = Start::FirstScene}, {makeStage(3, {easyMan}), makeStage(3, {easyMan})}) {
        waitForMenu();
    }

    void TearDown() override { EXPECT_THAT(errors(), testing::IsEmpty()); }

    void startAgain() {
        restart(Start::FirstScene);
        waitForMenu();
    }

    void press(std::string_view picture) {
        tapPicture(picture);
        run(0.35f);
    }
    void goBack() {
        pressBack();
        run(0.35f);
    }

    /// From the tap that starts a game to the player's first shot.
    void readTutorial() {
        ASSERT_TRUE(runUntil([this] { return find<PlayScene>() != nullptr; }));
        finishSceneChange();
        waitForState(STATE_TUTORIAL);
        press(button::close);
        waitForTurn();
    }

    bool isShowingGold(int gold) { return findLabel(std::to_string(gold)) != nullptr; }
};

TEST_F(MenuJourney, NewPlayerTriesEverythingAndFindsItAgain) {
    press(collect);
    EXPECT_TRUE(isShowingGold(330));

    // A classic game against the computer, given up after one shot.
    press("menu/main_bt_classic.webp");
    press("menu/popup_classic_02.webp");
    tapPicture("menu/popup_bt_gamestart.webp");
    readTutorial();
    fire(1);
    waitForTurn();
    press(button::pause);
    press(button::pauseGiveUp);
    tapPicture(button::yes);
    waitForMenu();
    EXPECT_FALSE(isShowing(dailyGift));

    // The first stage, which opens the second.
    press("menu/main_bt_stage.webp");
    tapPicture("menu/stage_unlock.webp");
    readTutorial();
    pot(easyMan, 2);
    waitForTurn();
    ASSERT_TRUE(solver().m_bWin);
    run(3);
    tapPicture(button::close);
    waitForMenu();
    const std::int64_t goldBeforeShop = saveData().getGold();

    // A gold pack, which both the callback and the poll see, and an item.
    press("menu/main_bt_shop.webp");
    tapPicture("shop/shop_cash1.webp");
    host().queuePayment("carrom_gold_5000", 1);
    finishPurchase("carrom_gold_5000");
    run(3);
    const int undos = saveData().getAppDataInt(slot::undoItems);
    press("shop/shop_tab_item1.webp");
    tap(findSprites("shop/shop_item_bt.webp").at(0));
    goBack();
    const int gold = static_cast<int>(goldBeforeShop) + 500 - 300;
    EXPECT_TRUE(isShowingGold(gold));

    press(options);
    press("common/slide_effecton.webp");
    press("common/slide_bgmon.webp");
    goBack();
    for (const char* opener : {options, account}) {
        press(opener);
        ASSERT_TRUE(isShowing(panel));
        drag({300, 1200}, {450, 1200});
        run(0.35f);
        EXPECT_FALSE(isShowing(panel)) << opener;
    }

    goBack();
    tapPicture(button::yes);
    EXPECT_TRUE(engine().isQuitting());

    startAgain();
    EXPECT_FALSE(isShowing(dailyGift));
    EXPECT_TRUE(isShowingGold(gold));
    EXPECT_EQ(saveData().getAppDataInt(slot::undoItems), undos + 3);
    EXPECT_EQ(saveData().getAppDataInt(slot::classicCursor), 1);
    press(options);
    EXPECT_TRUE(isShowing("common/slide_effectoff.webp") && isShowing("common/slide_bgmoff.webp"));
    goBack();
    press("menu/main_bt_stage.webp");
    EXPECT_EQ(findSprites("menu/stage_unlock.webp").at(0)->getParent()->getTag(), 1);
    EXPECT_THAT(heard().effects(), testing::IsEmpty());
    EXPECT_THAT(heard().tunes(), testing::IsEmpty());
}

TEST_F(MenuJourney, BackKeyClosesOneThingAtATime) {
    goBack();
    EXPECT_FALSE(isShowing(dailyGift));
    EXPECT_TRUE(isShowingGold(330)) << "the gift is paid all the same";
    signIn();

    const struct {
        std::vector<const char*> taps;
        std::vector<const char*> closedInTurn;
    } ways[] = {
        {{"menu/main_bt_stage.webp", "menu/main_top_resources_gold.webp"},
         {"shop/shop_board.webp", "menu/stage_star.webp"}},
        {{account}, {panel}},
        {{options}, {panel}},
        {{"menu/main_bt_classic.webp"}, {"common/popup_classic_bg.webp"}},
        {{"menu/main_bt_online.webp"}, {"menu/matching_bar.webp"}},
        {{"menu/main_top_bt_back.webp"}, {"common/bt_moregame.webp"}},
    };
    for (const auto& [taps, closedInTurn] : ways) {
        for (const char* picture : taps)
            press(picture);
        for (const char* picture : closedInTurn) {
            ASSERT_TRUE(isShowing(picture)) << picture;
            goBack();
            ASSERT_FALSE(isShowing(picture)) << picture;
        }
        ASSERT_TRUE(isShowing(mainScreen));
        ASSERT_EQ(find<PopLayer>(), nullptr);
    }

    tapPicture(options);
    goBack();
    EXPECT_TRUE(isShowing(panel)) << "the key does nothing while a panel slides";
    goBack();
    goBack();
    EXPECT_NE(findLabel(appManager().getMessageText("quitMessage")), nullptr);
    EXPECT_FALSE(engine().isQuitting());
}

TEST_F(MenuJourney, EachNewDayBringsOneGift) {
    press(collect);
    const std::time_t firstDay = wallTime();

    const struct {
        const char* when;
        int daysLater;
        bool gift;
    } starts[] = {
        {"the same day", 0, false},   {"the next day", 1, true},     {"that day again", 1, false},
        {"clock set back", 0, false}, {"clock put right", 1, false}, {"a week on", 8, true},
    };
    int gold = 330;
    for (const auto& [when, daysLater, gift] : starts) {
        setWallTime(firstDay + daysLater * day);
        startAgain();
        ASSERT_EQ(isShowing(dailyGift), gift) << when;
        if (gift) {
            press(collect);
            gold += 30;
        }
        EXPECT_TRUE(isShowingGold(gold)) << when;
    }
}

TEST_F(MenuJourney, SubstitutePlaysAWholeMatchWhenNobodyComes) {
    press(collect);
    tapPicture("menu/main_bt_online.webp");
    signIn();
    deliverRoomEvent("createroom");
    run(15);
    ASSERT_NE(find<MenuScene>(), nullptr);
    ASSERT_TRUE(runUntil([this] { return find<PlayScene>() != nullptr; }, 3));
    finishSceneChange();

    waitForTurn();
    EXPECT_NE(findLabel(appManager().m_oppInfo->m_name), nullptr);
    playToTheEnd();
    const bool won = solver().m_bWin;
    EXPECT_EQ(savedRecord().getWin(), won ? 1 : 0);
    EXPECT_EQ(savedRecord().getLose(), won ? 0 : 1);
    EXPECT_THAT(host().messagesToOpponent("mg_trnd"), testing::IsEmpty());

    run(3);
    tapPicture(button::menu);
    waitForMenu();
    EXPECT_FALSE(isShowing("menu/matching_bar.webp"));
}

} // namespace
