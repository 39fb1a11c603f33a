/*
 * Runs the menu's life, its touches and its back key. scene() makes the menu and registers it,
 * init() builds the layers and then closes pop-ups and panels, and the enter and exit calls attach
 * it to the app's services and detach it again. Gated taps pass through onGatedTap, which asks
 * isOpen whether the present pop-up and panel flags allow them. The app's m_bMenuActive is set in
 * scene() and cleared when the exit transition starts; onMessage and onSetData do nothing without
 * it.
 */
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "app/bridge/HostCalls.h"
#include "menu/MenuWidgets.h"
#include "menu/ShopScene.h"

namespace {

constexpr float flagStripInterval = 0.1f;
constexpr float hostAnswerTimeout = 3;

} // namespace

Scene* MenuScene::scene() {
    MenuScene* menu = createInitialised<MenuScene>();
    if (menu)
        appManager().addQnPlayGameListener(menu);
    appManager().m_bMenuActive = true;
    return Scene::create(menu);
}

MenuScene::MenuScene() {
    // A match ends with an exchange of records, and one that comes late must not pass for a new opponent's.
    m_bSearchClosed = GameSetup::isOnlineGame();
    // Runs from the start, although the matching screen may be built much later or not at all;
    // onTimer returns at once until then.
    schedule(&MenuScene::onTimer, flagStripInterval);
    checkNewDay();
}

MenuScene::~MenuScene() {
    hideMidAd();
    // Repeated here for a menu that is destroyed without an exit transition, so that no listener
    // pointer outlives it.
    stopListening();
}

bool MenuScene::init() {
    if (!QnLayer::init())
        return false;

    // Comes first, because the layer pointers are null until then and the builders below need
    // somewhere to put their nodes.
    buildLayers();
    buildStageMap();
    buildClassicSetup();
    buildBetting();
    refresh_stageinfo();
    buildMainScreen();
    buildPanels();

    showMainScreen();
    hidePop();
    hideOptionEnd();
    hideGplusEnd();
    collectPendingReward();
    checkGoogleLogin();
    reportScreen(screenName);

    // The social page and the video channel share a button's place, and take turns from visit to visit.
    appManager().setYoutubeShowOn(!appManager().getYoutubeShowOn());
    return true;
}

void MenuScene::buildLayers() {
    m_stageMapRoot = addGroup(this);
    m_mainRoot = addGroup(this);

    m_menuBgLayer = addGroup(m_mainRoot);
    m_mainButtonLayer = addGroup(m_mainRoot);
    m_popContainer = addGroup(m_mainRoot);
    m_panelLayer = addGroup(m_mainRoot);

    // Added before the pop-ups, so that it lies behind them.
    addDimmer(m_popContainer, {this, &MenuScene::onClick_PopBlackBack});
    m_dayGiftLayer = addGroup(m_popContainer);
    m_multiUiLayer = addGroup(m_popContainer);
    m_classicLayer = addGroup(m_popContainer);
    m_bettingLayer = addGroup(m_popContainer);
}

void MenuScene::refresh_ui() {
    m_starLabel->setString(std::to_string(saveData().getSingleStageStarAllTotalPoint(GAMEMODE_STAGE)));
    for (Label* label : {m_goldLabel, m_stageGoldLabel, m_bettingGoldLabel})
        label->setString(std::to_string(saveData().getGold()));
}

void MenuScene::hideObject(Node* node) {
    stopAndHide(node);
}

void MenuScene::removeObject(Node* node) {
    if (node)
        node->removeFromParent();
}

// Coming and going

void MenuScene::onEnter() {
    QnLayer::onEnter();
    m_bActive = false;
    checkVarVersion();
    collectWaitingPurchases();
    checkPopUpProcess();
}

void MenuScene::onEnterTransitionFinished() {
    QnLayer::onEnterTransitionFinished();
    AppManager& app = appManager();
    showAd(0);
    hideMidAd();
    app.playBackgroundTrack(menuMusic);
    checkGoogleLogin();
    app.m_bLoginChecked = true;
    // Set before the state is asked for, or an answer through onChangeState would find no
    // listener.
    app.m_rewardListener = this;
    getRewardVideoState(); // The host also answers through onChangeState.
    showMainScreen();
    app.checkGifttime();
    app.setMainLayer(this);
}

void MenuScene::onExitTransitionStarted() {
    QnLayer::onExitTransitionStarted();
    AppManager& app = appManager();
    stopListening();
    app.m_bMenuActive = false;
    app.setMainLayer(nullptr);
    hideAd();
    hideMidAd();
    app.stopBackgroundTrack();
    app.checkGifttime();
    app.setQNDoorEndCallback({});
    app.saveSaveData();
    app.saveSaveDataInfo();
}

void MenuScene::stopListening() {
    AppManager& app = appManager();
    app.removeQnPlayGameListener(this);
    // The slot holds one listener, and another may have taken it since. It is emptied only while
    // it still points to this menu.
    if (app.m_rewardListener == this)
        app.m_rewardListener = nullptr;
    if (app.getPurchasedListener() == this)
        app.setPurchasedListener(nullptr);
}

void MenuScene::onResume() {
    checkPopUpProcess();
    refresh_ui();
}

void MenuScene::onPause() {
    appManager().saveSaveData();
    appManager().saveSaveDataInfo();
    // Sent whether or not a search is running. If the matching screen is open, hideMultiUi then
    // also stops the timers, so that no match starts after its room has been left.
    leaveMatch();
    if (isPopShowing(m_multiUiLayer))
        hideMultiUi();
}

void MenuScene::startGame(GameMode mode, int stage) {
    // The set-up does not belong to the menu and outlasts it. It has to be complete before the
    // loading of the game begins.
    GameSetup::m_gamemode = mode;
    GameSetup::m_levelIdx = 0;
    GameSetup::m_stageIdx = stage;
    appManager().m_loadingLayer->loadScene(this, LoadingLayer::SCENE_PLAY);
}

// Touches

bool MenuScene::isOpen(Gate gate) const {
    const auto bit = [](bool set, unsigned activity) { return set ? activity : 0; };
    return gate.isOpen(bit(m_bGiftPopOpen, GiftPopOpen) | bit(m_bGplusOpen, GplusOpen) |
                       bit(m_bGplusMoving, GplusMoving) | bit(m_bOptionOpen, OptionOpen) |
                       bit(m_bOptionMoving, OptionMoving));
}

bool MenuScene::onGatedTap(Gate gate, tagCLICK_EVENT_ID event, bool inside, const Task& action) {
    return onGatedTap(gate, event, inside, click_sound::normal, action);
}

bool MenuScene::onGatedTap(Gate gate, tagCLICK_EVENT_ID event, bool inside, std::string_view sound,
                           const Task& action) {
    // A closed gate ends it here: onTap is not called, so the action does not run.
    return isOpen(gate) && onTap(event, inside, sound, action);
}

void MenuScene::waitForHost() {
    m_touchListener->setEnabled(false);
    // Touches come back after three seconds even if the host never answers.
    scheduleOnce(&MenuScene::changeTouchEnable, hostAnswerTimeout);
}

void MenuScene::changeTouchEnable(float) {
    enableTouchUnlessCovered();
}

void MenuScene::onTouchesBegan(const Touches& touches, Event*) {
    m_touchBegin = m_touchNow = m_touchEnd = locationOf(touches.front());
}

void MenuScene::onTouchesMoved(const Touches& touches, Event*) {
    m_touchNow = locationOf(touches.front());
}

void MenuScene::onTouchesEnded(const Touches& touches, Event*) {
    m_touchEnd = locationOf(touches.front());
}

// The back key

void MenuScene::onKeyReleased(KeyCode key, Event* event) {
    // While a panel slides or the quit box is open, the key does nothing. Otherwise an active shop
    // gets it before the menu, because it lies on top.
    if (!isBackKey(key) || m_bGplusMoving || m_bOptionMoving || m_bQuitPopOpen)
        return;
    if (m_shopScene && m_shopScene->isActive())
        m_shopScene->onKeyReleased(key, event);
    else
        goBack();
}

void MenuScene::goBack() {
    // Each press undoes one thing. The panels are tried before the pop-ups because they lie over
    // them, and with nothing open the key asks about quitting. The day gift goes through
    // closeDaygiftPop, which pays it, and a search through cancelSearch, which leaves the room;
    // hidePop alone would do neither.
    if (m_stageMapRoot->isVisible()) {
        showMainScreen();
    } else if (m_bGplusOpen) {
        hideGplus();
    } else if (m_bOptionOpen) {
        hideOption();
    } else if (!m_popContainer->isVisible()) {
        showQuitPop();
    } else if (isPopShowing(m_dayGiftLayer)) {
        closeDaygiftPop();
        checkPopUpProcess();
    } else if (isPopShowing(m_multiUiLayer)) {
        cancelSearch();
    } else {
        hidePop();
    }
}
