/*
 * Buys gold packs and items in the shop opened from the menu. A pack can be credited in two ways,
 * by a poll that asks the host for payments or by a purchase callback, and the tests check that it
 * is credited once and saved. While the shop is closed the menu does the polling, and the tracker
 * call names the screen that gave the credit.
 */
#include "MenuTest.h"

#include "menu/ShopScene.h"

namespace {

class Shop : public MenuTest {
protected:
    Shop() {
        enterMenu();
        press("menu/main_bt_shop.webp");
    }

    void buyItem(int item) { tap(findSprites("shop/shop_item_bt.webp").at(item)); }
};

TEST_F(Shop, PollCreditsAPackOnceAndStops) {
    host().clear();
    tapPicture("shop/shop_cash2.webp");
    EXPECT_THAT(host().callsTo("purchase"), ElementsAre("purchase(, carrom_gold_10000, 11000)"));
    run(2.5f);
    host().queuePayment("carrom_gold_10000");
    run(1);
    EXPECT_EQ(savedGold(), startingGold + 1100);
    EXPECT_THAT(host().callsTo("sendTrackerInfo"),
                ElementsAre("sendTrackerInfo(SHOP, GOLD, BUY, carrom_gold_10000, 1)"));

    // Clearing the calls makes the next count cover only the time after the credit, when polling
    // must have ended.
    host().clear();
    run(3);
    EXPECT_EQ(host().count("getPayment"), 0);
    press("common/bt_close.webp");
    EXPECT_EQ(find<ShopScene>(), nullptr);
    EXPECT_TRUE(isShowingGold(startingGold + 1100));
}

TEST_F(Shop, PackDeliveredByCallbackIsShownAtOnceAndNotPaidAgain) {
    tapPicture("shop/shop_cash1.webp");
    // The same purchase arrives both ways, as a queued payment and through the callback. Only one
    // may add the 500 gold, yet the payment must still be confirmed.
    host().queuePayment("carrom_gold_5000", 1);
    finishPurchase("carrom_gold_5000");
    EXPECT_TRUE(isShowingGold(startingGold + 500));
    run(3);
    EXPECT_EQ(saveData().getGold(), startingGold + 500);
    EXPECT_EQ(host().unconfirmedPayments(), 0u);
}

TEST_F(Shop, ItemTakesExactlyItsPriceAndThenThereIsNoGold) {
    const int undos = saveData().getAppDataInt(slot::undoItems);
    const int guides = saveData().getAppDataInt(slot::longGuideItems);
    press("shop/shop_tab_item1.webp");
    EXPECT_FALSE(isShowing("shop/shop_cash0.webp"));
    // The item costs 300, exactly the starting gold, so this also covers the case where the price
    // equals what the player has.
    buyItem(1);
    EXPECT_EQ(savedGold(), 0);
    EXPECT_EQ(saveData().getAppDataInt(slot::longGuideItems), guides + 3);
    EXPECT_NE(findLabel(std::to_string(guides + 3)), nullptr);

    buyItem(0);
    EXPECT_TRUE(isShowingMessage("nogold"));
    EXPECT_EQ(saveData().getAppDataInt(slot::undoItems), undos);
    // Closes only the message. The shop has meanwhile moved from the item page to the gold page,
    // where gold can be bought.
    goBack();
    EXPECT_TRUE(isShowing("shop/shop_cash0.webp"))
        << "the back key answers the box, and leaves the shop open";
    goBack();
    EXPECT_EQ(find<ShopScene>(), nullptr);
    EXPECT_EQ(find<PopLayer>(), nullptr);
}

TEST_F(Shop, ReopensOnTheGoldPageWithNewPricesAndNoPoll) {
    // Begins a purchase that never completes, so that closing the shop has a running poll to end.
    tapPicture("shop/shop_cash0.webp");
    press("shop/shop_tab_item1.webp");
    goBack();
    appManager().setItemPriceData(R"({"carrom_gold_3000": "2,99 €"})");

    host().clear();
    press("menu/main_top_resources_gold.webp");
    EXPECT_NE(findLabel("2,99 €"), nullptr);
    run(2);
    EXPECT_EQ(host().count("getPayment"), 0);
    EXPECT_THAT(host().screens(), IsEmpty()) << "the same shop is used again";
}

TEST_F(Shop, OpenedOnItsLastPageItLeavesThePollToTheMenu) {
    press("shop/shop_tab_item1.webp");
    goBack();
    click(menu(), &MenuScene::onClick_goldback);
    settle();
    EXPECT_TRUE(isShowing("shop/shop_item1.webp"));
    finishPurchase("carrom_gold_3000");
    EXPECT_TRUE(isShowingGold(startingGold + 300));

    goBack();
    // Paid after the shop has closed, so the menu's own poll has to find it: 300 + 300 + 500 =
    // 1100 gold.
    host().queuePayment("carrom_gold_5000");
    run(1.1f);
    EXPECT_TRUE(isShowingGold(startingGold + 300 + 500));
    EXPECT_THAT(host().callsTo("sendTrackerInfo"),
                Contains("sendTrackerInfo(MENU, GOLD, BUY, carrom_gold_5000, 1)"));
}

TEST_F(Shop, OnlyARealPackIsCreditedUnderTheNameOfItsScreen) {
    host().clear();
    // Packs are numbered from 0 to 5. The numbers just outside, -1 and 6, must credit nothing,
    // while 5 adds 15000 once from each screen.
    for (const int pack : {-1, 6, 5}) {
        find<ShopScene>()->purchaseSuccess(pack);
        menu().purchaseSuccess(pack);
    }
    EXPECT_THAT(labelTexts(), testing::IsSupersetOf({"15300", "30300"}));
    EXPECT_EQ(savedGold(), startingGold + 2 * 15000);
    EXPECT_THAT(host().callsTo("sendTrackerInfo"),
                ElementsAre("sendTrackerInfo(SHOP, GOLD, BUY, carrom_gold_100000, 1)",
                            "sendTrackerInfo(MENU, GOLD, BUY, carrom_gold_100000, 1)"));
}

TEST_F(Shop, AsASceneOfItsOwnItHasNoOpenerToReturnTo) {
    show(ShopScene::scene());
    press("common/bt_close.webp");
    // A weak reference does not keep the shop alive. Closing leaves it in place, as there is
    // nothing to return to, and replacing the scene must then destroy it.
    const WeakRef<ShopScene> shop = find<ShopScene>();
    ASSERT_TRUE(shop);
    show(Scene::create());
    step();
    EXPECT_FALSE(shop);
}

} // namespace
