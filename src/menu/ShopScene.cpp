/*
 * Runs the shop as a layer over its opener, with one page that sells gold packs for money and one
 * that sells items for gold. openOver pauses the opener and adds the shop; closing goes through a
 * short timer to removeLayer, and onExit then resumes the opener and notifies it. An item is paid
 * for at once from the save data, while a gold pack is handed to the host and its payment is
 * polled. The buying paths end in onChangeData, which rereads the save data, so the labels hold no
 * amounts of their own.
 */
#include "menu/ShopScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "app/records/VarList.h"
#include "foundation/PopLayer.h"
#include "menu/MenuWidgets.h"

#include <fmt/core.h>

namespace {

constexpr char screenName[] = "SHOP";
constexpr float closeDelay = 0.05f;

/// What the host is told that each pack costs.
constexpr std::array<int, goldPackCount> packPrices{3300, 5500, 11000, 33000, 55000, 110000};

// One row for each item on sale. The row's index is also the tag of its button, the argument of
// buyItem and the number under which VarList gives price and count, so the rows must keep their
// order and itemCount must not exceed them.
struct Item {
    const char* picture;
    const char* descriptionKey;
    // The save slot that counts how many of the item the player has.
    AppSlot owned;
    float y;
};

constexpr Item items[] = {
    {"shop/shop_item1.webp", "item_desc2", slot::undoItems, 728},
    {"shop/shop_item2.webp", "item_desc1", slot::longGuideItems, 253},
};

} // namespace

ShopScene* ShopScene::create() {
    return createInitialised<ShopScene>();
}

Scene* ShopScene::scene() {
    return Scene::create(create());
}

ShopScene::ShopScene() {
    // Skipped once the prices are set, so opening the shop again does not request them anew.
    if (!appManager().m_bItemPriceSet)
        appManager().requestItemPriceData();
}

ShopScene::~ShopScene() {
    // Keeps the AppManager from holding a pointer to a destroyed shop, but leaves alone any other
    // listener registered in the meantime.
    if (appManager().getPurchasedListener() == this)
        appManager().setPurchasedListener(nullptr);
}

bool ShopScene::init() {
    if (!QnLayer::init())
        return false;
    // The shop takes no keys directly: openOver enables them on the opener, which passes them on.
    setKeyEnabled(false);

    // The order matters. buildBoard makes the pages that the next two calls fill, and setTapIndex
    // ends in onChangeData, which writes to the gold label and the item counts and needs them all
    // in place.
    buildBoard();
    addGoldLayer(m_goldPage);
    addItemLayer(m_itemPage);
    reportScreen(screenName);
    setTapIndex(GoldPage);
    return true;
}

void ShopScene::buildBoard() {
    m_shopLayer = addGroup(this);
    coverScreen(addDimmer(m_shopLayer, {this, &ShopScene::onClick_BlackBack}));

    Node* board = addSprite(m_shopLayer, "shop/shop_board.webp", {360, 578});
    m_goldLabel = addAmountLabel(board, {600, 1124});
    addButton(board, "common/bt_close.webp", {655, 1124}, {this, &ShopScene::onClick_Menu});

    // Both pictures of a tab share a place and a tag, so either one reports the same page to
    // onClick_Tap.
    const auto addTab = [&](const char* frame, float x, Page page) {
        return addTaggedButton(board, frame, {x, 1029}, page, {this, &ShopScene::onClick_Tap});
    };
    m_goldTabOn = addTab("shop/shop_tab_cash0.webp", 217, GoldPage);
    m_goldTabOff = addTab("shop/shop_tab_cash1.webp", 217, GoldPage);
    m_itemTabOn = addTab("shop/shop_tab_item0.webp", 481, ItemPage);
    m_itemTabOff = addTab("shop/shop_tab_item1.webp", 481, ItemPage);

    m_goldPage = addGroup(board);
    m_itemPage = addGroup(board);
}

void ShopScene::addGoldLayer(Node* page) {
    for (int pack = 0; pack < goldPackCount; ++pack) {
        // Pack 0 stands at y 890 and each further one 157 lower, which puts pack 5 at 890 - 785 =
        // 105. The tag carries the pack number to onClick_gold.
        Node* button = addTaggedButton(page, fmt::format("shop/shop_cash{}.webp", pack),
                                       Vec2(348, 890 - 157 * pack), pack, {this, &ShopScene::onClick_gold});
        m_priceLabels[pack] = addLabel(button, "", 30, {545, 70});
        m_priceLabels[pack]->setMaxWidth(160);
    }
    // Must wait for the loop to end, because it writes to every price label.
    refreshItemPrice();
}

void ShopScene::addItemLayer(Node* page) {
    for (int i = 0; i < itemCount; ++i) {
        Node* card = addSprite(page, items[i].picture, {348, items[i].y});
        addTaggedButton(card, "shop/shop_item_bt.webp", {523, 319}, i, {this, &ShopScene::onClick_item});
        const std::string description = appManager().getMessageText(items[i].descriptionKey);
        m_itemDescLabels[i] = addLabel(card, description, 28, {260, 120}, colors::black, 420);
        m_itemCountLabels[i] = addLabel(card, "", 24, {621, 72});
        m_itemCountLabels[i]->setAnchorPoint(anchors::right);
    }
}

void ShopScene::setTapIndex(int index) {
    m_tapIndex = index;
    showOneOf(m_goldTabOn, m_goldTabOff, index == GoldPage);
    showOneOf(m_itemTabOn, m_itemTabOff, index == ItemPage);
    m_goldPage->setVisible(index == GoldPage);
    m_itemPage->setVisible(index == ItemPage);
    onChangeData();
}

void ShopScene::onChangeData() {
    m_goldLabel->setString(std::to_string(saveData().getGold()));
    for (int i = 0; i < itemCount; ++i)
        m_itemCountLabels[i]->setString(std::to_string(saveData().getAppDataInt(items[i].owned)));
}

// Called while the page is built and again in onEnter, so price texts that changed in between are
// picked up.
void ShopScene::refreshItemPrice() {
    for (int pack = 0; pack < goldPackCount; ++pack)
        m_priceLabels[pack]->setString(VarList::getInstance()->getShop_ItemPriceString(pack));
}

// Opening and closing

void ShopScene::openOver(QnLayer& opener, OpenerType type) {
    // The pause comes before the shop joins the opener. The other way round it would reach the
    // shop too and stop the timers that closing and payment polling rely on.
    childAllPauseActionScheduler(&opener);
    m_openerType = type;
    opener.addLayer(this, true, 0);
    opener.setKeyEnabled(true);
}

void ShopScene::onEnter() {
    QnLayer::onEnter();
    // Keeps onKeyReleased from answering the Back key while the shop is coming in.
    m_bActive = false;
    onChangeData();
    refreshItemPrice();
}

void ShopScene::onExitTransitionStarted() {
    QnLayer::onExitTransitionStarted();
    appManager().setPurchasedListener(nullptr);
}

void ShopScene::onExit() {
    QnLayer::onExit();
    // Resumes what openOver paused, and does so before closeShop, so that the opener is running
    // again when it is told. An opener that is not a ShopOpener is resumed all the same.
    childAllResumeActionScheduler(getParentLayer());
    if (auto* opener = dynamic_cast<ShopOpener*>(getParentLayer()))
        opener->closeShop();
}

void ShopScene::onKeyReleased(KeyCode key, Event*) {
    // The opener passes the key on even while a pop-up of the shop's is answering it.
    if (key == KeyCode::Back && m_bActive && !isUpLayerExistAndModal())
        closeSoon();
}

void ShopScene::closeSoon() {
    // Puts the removal off by 0.05 seconds, so the shop is not taken down from inside the touch or
    // key handler that asked for it.
    schedule(&ShopScene::onKeyBackTimer, closeDelay);
}

void ShopScene::onKeyBackTimer(float) {
    // A scheduled callback repeats until it is unscheduled, and the shop is to be removed once.
    unschedule(&ShopScene::onKeyBackTimer);
    OnClick_Quit_End();
}

// Closes only the shop, not the game: the opener removes the layer and onExit does the rest.
// Without a parent layer nothing happens.
void ShopScene::OnClick_Quit_End() {
    if (QnLayer* opener = getParentLayer())
        opener->removeLayer(this);
}

void ShopScene::changeTouchEnable(float) {
    unschedule(&ShopScene::changeTouchEnable);
    enableTouchUnlessCovered();
}

void ShopScene::hideObject(Node* node) {
    stopAndHide(node);
}

// Buttons

bool ShopScene::onClick_BlackBack(Ref*, Touch*, tagCLICK_EVENT_ID, int, bool) {
    return isTouchEnabled();
}

bool ShopScene::onClick_Menu(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, click_sound::cancel, [this] { closeSoon(); });
}

bool ShopScene::onClick_Tap(Ref*, Touch*, tagCLICK_EVENT_ID event, int page, bool inside) {
    return onTap(event, inside, [&] { setTapIndex(page); });
}

bool ShopScene::onClick_gold(Ref*, Touch*, tagCLICK_EVENT_ID event, int pack, bool inside) {
    return onTap(event, inside, "SND_MENU_GOLDBUY", [&] {
        // The listener and the timer are set up before purchase is called, so that even an
        // immediate result finds them ready.
        appManager().setPurchasedListener(this);
        schedule(&ShopScene::purchaseBuyTimer, paymentPollInterval);
        purchase("", goldPackProductIds[pack], packPrices[pack]);
        onChangeData();
    });
}

bool ShopScene::onClick_item(Ref*, Touch*, tagCLICK_EVENT_ID event, int item, bool inside) {
    return onTap(event, inside, "SND_MENU_ITEMBUY", [&] { buyItem(item); });
}

// Buying

void ShopScene::buyItem(int item) {
    const VarList& economy = *VarList::getInstance();
    const std::int64_t price = economy.getBuy_ItemPrice(item);
    // Gold equal to the price is enough: 500 gold buys an item priced at 500 and leaves 0, while
    // 499 brings up the notice and takes nothing.
    if (saveData().getGold() < price) {
        PopLayer::createNotice(appManager().getMessageText("nogold"), {this, &ShopScene::noGoldEnd})
            ->show(this, screenCentre);
    } else {
        saveData().addGold(-price);
        saveData().addAppDataInt(items[item].owned, economy.getBuy_ItemCount(item));
        // Comes after both changes, so that the payment and the goods go into the same save.
        appManager().saveSaveData();
    }
    onChangeData();
}

void ShopScene::purchaseBuyTimer(float) {
    // The timer goes on until pollPayment returns false. The labels are refreshed on that last
    // call too, so gold that came in with it shows at once.
    if (!appManager().pollPayment(screenName))
        unschedule(&ShopScene::purchaseBuyTimer);
    onChangeData();
}

void ShopScene::purchaseSuccess(int pack) {
    appManager().creditGoldPack(screenName, pack);
    onChangeData();
}

// The argument is ignored, since the labels are reread from the save data whatever it says.
void ShopScene::onPurchasedEnd(const std::string&) {
    onChangeData();
}
