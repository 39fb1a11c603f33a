/*
 * Lays out the menu's main screen with its mode buttons, bars and gold counter, and opens the shop
 * and the outside links. The builders tie each button to a handler, and the handlers pass through
 * onGatedTap, whose gate decides whether the tap counts while a panel or pop-up is busy. The shop
 * is made on first use and then kept for later openings.
 */
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "app/ServerAddresses.h"
#include "app/bridge/HostCalls.h"
#include "menu/MenuWidgets.h"
#include "menu/ShopScene.h"

void MenuScene::buildMainScreen() {
    Node* cloth = addSprite(m_menuBgLayer, "bg/menu_bg.webp", screenCentre);
    addSprite(cloth, "bg/menu_bg_2.webp", {cloth->getContentSize().width / 2, 477});
    addTouchArea(m_menuBgLayer, screenSize, {this, &MenuScene::onClick_PopBlackBack});

    addSprite(m_mainButtonLayer, "menu/main_title.webp", {360, 918});
    buildBars();

    static constexpr struct {
        const char* frame;
        Vec2 position;
        // ClickHandler is a function type, so this is a pointer to a member function. That lets
        // the table name handlers which the loop then binds to this scene.
        ClickHandler MenuScene::*onClick;
    } buttons[] = {
        {"menu/main_bt_online.webp", {360, 822}, &MenuScene::onClick_MultiPlayer},
        {"menu/main_bt_stage.webp", {360, 686}, &MenuScene::onClick_Stage},
        {"menu/main_bt_classic.webp", {360, 550}, &MenuScene::onClick_Arcade},
        {"menu/main_bt_shop.webp", {360, 398}, &MenuScene::onClick_rubyback},
        {"menu/main_bt_achievement.webp", {234, 266}, &MenuScene::onClick_GameAchiv},
        {"menu/main_bt_leaderboard.webp", {486, 266}, &MenuScene::onClick_GameLeader},
    };
    for (const auto& [frame, position, onClick] : buttons)
        addButton(m_mainButtonLayer, frame, position, {this, onClick});
}

void MenuScene::buildBars() {
    Node* top = addTopBar(m_mainButtonLayer);
    addButton(top, "menu/main_top_bt_back.webp", {40, 46}, {this, &MenuScene::onClick_Back});
    m_goldLabel = addGoldCounter(top, {520, 46});
    addButton(top, "menu/main_top_bt_option.webp", {684, 46}, {this, &MenuScene::onClick_Option});
    m_rewardButton =
        addButton(top, "ext/ad_reward_main.webp", {250, 46}, {this, &MenuScene::onClick_RewardPop});
    // The button starts disabled, and onChangeState enables it when a video is available.
    m_rewardButton->setDisabledImageAutoCreate();
    m_rewardButton->setEnabled(false);

    Node* bottom = addSprite(m_mainButtonLayer, "menu/main_bottom.webp", {screenCentre.x, 0});
    // Anchored at its lower edge, so that height 0 puts the bar on the bottom of the screen.
    bottom->setAnchorPoint(anchors::bottom);
    // Buttons in this bar share the height 57 and differ only in x, picture and handler.
    const auto add = [&](const char* frame, float x, ClickHandler MenuScene::*onClick) {
        return addButton(bottom, frame, {x, 57}, {this, onClick});
    };
    add("menu/main_more.webp", 108, &MenuScene::onClick_More);
    add("menu/main_share.webp", 278, &MenuScene::onClick_GoShare);
    // Takes the same place as the share button, so it is hidden to keep the two from overlapping.
    add("menu/main_review.webp", 278, &MenuScene::onClick_GoMyApp)->setVisible(false);
    Node* social = add("menu/main_face.webp", 450, &MenuScene::onClick_GoFaceUrl);
    Node* videos = add("menu/main_youtube.webp", 450, &MenuScene::onClick_GoYoutube);
    // Both buttons stand at x 450, and the setting read here decides which one is seen.
    showOneOf(videos, social, appManager().getYoutubeShowOn());
    add("menu/main_google.webp", 616, &MenuScene::onClick_Gplus);
}

// The counter is itself a button that leads to the shop. The returned label is what callers keep
// to write the amount into, as the betting board does with its own counter.
Label* MenuScene::addGoldCounter(Node* parent, Vec2 position) {
    Node* counter = addButton(parent, "menu/main_top_resources_gold.webp", position,
                              {this, &MenuScene::onClick_rubyback});
    return addAmountLabel(counter, counterAmountEnd);
}

void MenuScene::showMainScreen() {
    showOneOf(m_mainRoot, m_stageMapRoot, true);
}

bool MenuScene::onClick_Stage(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::mode, event, inside, [this] { showStageMap(); });
}

bool MenuScene::onClick_Arcade(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    // The mode gate lets this work while the service panel is open, but not while the option panel
    // is open or either panel is moving.
    return onGatedTap(gates::mode, event, inside, [this] { showClassicStart(); });
}

bool MenuScene::onClick_Back(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    // The idle gate needs and tolerates nothing, so a single activity is enough to shut it.
    return onGatedTap(gates::idle, event, inside, click_sound::cancel, [this] { showQuitPop(); });
}

// Links

void MenuScene::shareGame() {
    goshare(4);
}

// Uses nothing of the scene, which is why it can be handed to onGatedTap by name, without a
// lambda.
void MenuScene::openSocialPage() {
    openUrl(ServerAddresses::get().socialUrl);
}

bool MenuScene::onClick_More(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, showMoreGames);
}

bool MenuScene::onClick_CrossBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID event, int tag, bool inside) {
    // Handing over the whole event keeps the gate and the action the same as for the bar's own
    // button.
    return onClick_More(sender, touch, event, tag, inside);
}

bool MenuScene::onClick_GoShare(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, shareGame);
}

bool MenuScene::onClick_GoMyApp(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, gomyapp);
}

bool MenuScene::onClick_GoFaceUrl(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, openSocialPage);
}

bool MenuScene::onClick_GoYoutube(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, goVelnorYouTube);
}

// The shop

ShopScene& MenuScene::shop() {
    // Later calls return the same shop, so the page set by one call still holds when the next one
    // opens it.
    if (!m_shopScene)
        m_shopScene = ShopScene::create();
    return *m_shopScene;
}

bool MenuScene::onClick_rubyback(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, [this] {
        // The page is chosen before opening, so that the shop comes up on the gold packs whatever
        // was shown last.
        shop().setTapIndex(ShopScene::GoldPage);
        shop().openOver(*this, ShopScene::OpenedByMenu);
    });
}

bool MenuScene::onClick_goldback(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, [this] {
        shop().openOver(*this, ShopScene::OpenedByMenu);
        // This way in also makes the menu the listener for purchases and polls for payments. The
        // polling ends by itself in purchaseBuyTimer.
        appManager().setPurchasedListener(this);
        schedule(&MenuScene::purchaseBuyTimer, paymentPollInterval);
    });
}

void MenuScene::closeShop() {
    // Purchases may have changed the gold while the shop covered the menu.
    refresh_ui();
}
