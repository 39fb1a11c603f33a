/*
 * Builds the screen for a stage, classic or online game and carries it from one game to the next.
 * init makes the nodes first, then the solver, and only then begins a game, because the displays
 * are refreshed from the solver's engine. The first game comes through initGame and later ones
 * through resetGame; both end in beginGame, which either opens the online handshake or puts the
 * solver into its first state. From then on tick drives the solver sixty times a second. Leaving
 * the scene withdraws it from the app's listeners, and online it also leaves the match.
 */
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "app/records/VarList.h"
#include "foundation/ProgressTimerProc.h"
#include "game/GameEngine.h"
#include "game/StageSolver.h"
#include "menu/ShopScene.h"
#include "play/Dialogs.h"
#include "play/PauseLayer.h"
#include "play/widgets/Huds.h"
#include "play/widgets/Overlays.h"
#include "play/widgets/PowerControl.h"
#include "play/widgets/ResultPanels.h"

Scene* PlayScene::scene() {
    PlayScene* layer = createInitialised<PlayScene>();
    if (layer) {
        appManager().addQnPlayGameListener(layer);
        appManager().m_bPlayActive = true;
    }
    return Scene::create(layer);
}

PlayScene::PlayScene() : m_progressTimer(ProgressTimerProc::create()) {
    AppManager& app = appManager();
    if (isStageGame())
        offerStageItems();
    // Saves after the items are offered, so that one opened by this stage is already part of what
    // is written.
    app.saveSaveData();
    // Online, the opponent's record is left as it is, since it describes the other player.
    if (!isOnlineGame()) {
        app.m_oppInfo->m_name = "Computer";
        app.m_oppInfo->m_country = "com";
    }
    app.m_bResearch = false;
    schedule(&PlayScene::tick, 1.0f / 60);
}

PlayScene::~PlayScene() {
    // A scene can also go without a transition: at shut-down, or before it was ever shown.
    AppManager& app = appManager();
    app.removeQnPlayGameListener(this);
    // Something else may have taken the slot by now, so it is cleared only while it still points
    // here.
    if (app.m_rewardListener == this)
        app.m_rewardListener = nullptr;
    app.m_bMessagePaused = false;
    // A plain pointer holds this timer, so it has to be given up by hand, unlike the members kept
    // in smart pointers.
    m_progressTimer->destroy();
}

bool PlayScene::init() {
    if (!QnLayer::init(true))
        return false;

    buildTable();
    buildHud();
    // The result panels are built inside a layer that the overlays own, so the overlays must come
    // first.
    m_overlays = std::make_unique<Overlays>(*this);
    m_results = std::make_unique<ResultScreen>(m_overlays->m_resultLayer, *this);
    m_pauseLayer = PauseLayer::create(this);
    if (hasRealOpponent())
        startPinging();

    // The solver gets this scene as its screen. The object and shadow layers that the scene hands
    // out must therefore exist by now, which buildTable has seen to.
    m_solver = makeRef<StageSolver>(this);
    initGame();
    reportScreen(isStageGame() ? "PLAY_STAGE" : isOnlineGame() ? "PLAY_MULTI" : "PLAY_ARCADE");
    refreshArcadeUi();
    return true;
}

void PlayScene::buildTable() {
    Node* root = addGroup(this);
    coverScreen(addSprite(root, "bg/ingame_bg.webp", screenCentre));
    // Has no picture and no opacity: it only gives the board an area of its own size that passes
    // touches to OnClick_stage_back.
    m_boardTouch =
        place(root, TouchSprite::create("", "", "", {this, &PlayScene::OnClick_stage_back}), board::centre);
    m_boardTouch->setTextureRect({0, 0, board::frame.width, board::frame.height});
    m_boardTouch->setOpacity(0);

    m_topLayer = addGroup(this);
    // On a tall screen the scene does not reach the top, but its bar still hangs from there.
    const Vec2 screenTop = convertToNodeSpace({screenCentre.x, screenSize.height});
    addSprite(m_topLayer, "gameui/ingame_top.webp", screenTop)->setAnchorPoint(anchors::top);

    Node* table = addGroup(this);
    addSprite(table, "gameui/ingame_carrom_bg_shadow.webp", {360, board::bottom})
        ->setAnchorPoint(anchors::top);
    addSprite(table, "gameui/ingame_carrom_bg.webp", board::centre);
    m_shadowLayer = addGroup(this);
    m_objectLayer = addGroup(this);

    m_boardFlashLayer = addGroup(this);
    // In the other modes m_timeWarnFlash stays null, which is why resetGame too calls
    // hideMultiTimerWarn for online games only.
    if (isOnlineGame()) {
        m_timeWarnFlash = place(m_boardFlashLayer, Sprite::create(), board::centre);
        m_timeWarnFlash->setTextureRect({0, 0, board::frame.width, board::frame.height});
        m_timeWarnFlash->setColor(colors::red);
        hideMultiTimerWarn();
    }
}

// Makes one display, chosen by mode. The refresh methods below test the pointers rather than the
// mode, so they may be called in every game.
void PlayScene::buildHud() {
    Node* layer = addGroup(m_topLayer);
    if (isStageGame())
        m_stageHud = std::make_unique<StageHud>(layer, *this);
    else if (isOnlineGame())
        m_multiHud = std::make_unique<MultiHud>(layer);
    else
        m_classicHud = std::make_unique<ClassicHud>(layer);

    addButton(m_topLayer, "gameui/top_bt_pause.webp", {668, 1080}, {this, &PlayScene::OnClick_Pause})
        ->setVisible(!isOnlineGame());
    m_power = std::make_unique<PowerControl>(m_topLayer, ClickCallBack{this, &PlayScene::onClick_Power},
                                             ClickCallBack{this, &PlayScene::onClick_Shoot});
}

// Usable only after init has made the solver. The constructor, buildTable and buildHud run before
// that and must not call it.
GameEngine& PlayScene::engine() const {
    return *m_solver->m_engine;
}

// Starting a game

void PlayScene::initGame() {
    m_solver->initGame();
    // Against the computer the player opens the first game. Online, m_pFirstTurn keeps the value
    // it was given before the scene began.
    if (!isOnlineGame())
        appManager().m_pFirstTurn = true;
    assignTurns(appManager().m_pFirstTurn);
    hideEffectLayer();
    hideOppWaitEffect();
    hideMultiNoGoldLayer();
    beginGame();
}

void PlayScene::resetGame() {
    if (isStageGame()) {
        offerStageItems();
        refreshItemOpen();
    } else if (isOnlineGame()) {
        // Swaps the sides: a player who had index 1 now moves first and gets 0, and one who had 0
        // gets 1. Stage and classic games keep their indices.
        assignTurns(engine().getMyTurnIndex() == 1);
        hideMultiTimerWarn();
    }
    beginGame();
    getRewardVideoState();
}

void PlayScene::restartGame() {
    stopGame();
    resetGame();
}

void PlayScene::beginGame() {
    resetGauge();
    m_aimPrevPos = {0, 0};
    engine().setTurn(0);
    // Online, the solver is not reset here, because the game has to be agreed with the other side
    // first.
    if (isOnlineGame()) {
        beginHandshake();
    } else {
        m_solver->resetGame();
        m_solver->changeState(m_solver->isTutorialStage() ? STATE_TUTORIAL : STATE_READY);
    }
    // Refreshed last, so that the displays show the new game and not the one before it.
    refreshUi();
    refreshMultiUi();
}

/// Turn 0 moves first, and plays white.
void PlayScene::assignTurns(bool moveFirst) {
    engine().setMyTurnIndex(moveFirst ? 0 : 1);
    engine().setOppTurnIndex(moveFirst ? 1 : 0);
    // The first two flags follow the turn index and mark a computer opponent's seat. If the player
    // moves first, the player has index 0 and the second flag is set; against a real opponent both
    // stay false.
    if (isOnlineGame())
        engine().setAiInfo(m_bMultiAiPlayer && !moveFirst, m_bMultiAiPlayer && moveFirst, false, false);
}

/// An item, once offered, stays so in every stage.
void PlayScene::offerStageItems() {
    int item = 0;
    // The order matters: undo is looked up as item 0 and the long guide as item 1. The index
    // advances whether or not the item is open yet.
    for (const AppSlot offered : {slot::undoEnabled, slot::longGuideEnabled}) {
        if (m_stageIdx >= VarList::getInstance()->get_ItemOpenStage(item++))
            saveData().setAppDataInt(offered, 1);
    }
}

// Life in the running scene

void PlayScene::tick(float dt) {
    m_solver->onTimer(dt);
    refreshUiTick();
}

void PlayScene::draw(Renderer& renderer, const Transform& nodeToWorld) {
    QnLayer::draw(renderer, nodeToWorld);
    engine().draw(renderer, nodeToWorld);
}

void PlayScene::onEnter() {
    QnLayer::onEnter();
    m_bActive = false;
}

void PlayScene::onEnterTransitionFinished() {
    QnLayer::onEnterTransitionFinished();
    AppManager& app = appManager();
    app.playBackgroundTrack(playSceneMusic);
    if (isOnlineGame())
        hideAd();
    else
        showAd(0);
    app.m_rewardListener = this;
    getRewardVideoState();
    app.setMainLayer(this);
}

void PlayScene::onExitTransitionStarted() {
    // An invitation, or the end of the program, takes the scene away without any of its buttons. Any later
    // would be too late: the menu asks for its next room as it enters, and would lose that one.
    if (isOnlineGame())
        leaveMatch();

    AppManager& app = appManager();
    app.removeQnPlayGameListener(this);
    app.m_bPlayActive = false;
    app.setMainLayer(nullptr);
    app.setPurchasedListener(nullptr);
    app.stopBackgroundTrack();
    hideAd();
    hideMidAd();

    // When another match is waiting, the advertisement is skipped, but its points are kept and
    // count towards a later one.
    const bool matchAwaits = m_solver->m_bInvited || app.m_bInvited || app.m_bLoginInvited || app.m_bResearch;
    if (!matchAwaits)
        showFullAdIfDue();

    QnLayer::onExitTransitionStarted();
    app.m_rewardListener = nullptr;
    app.saveAndSync();
}

void PlayScene::onInvited() {
    m_solver->m_bInvited = true;
}

// The head-up display

void PlayScene::refreshUi() {
    if (m_stageHud)
        m_stageHud->refresh(*m_solver);
    if (m_classicHud)
        m_classicHud->refresh(engine());
    if (m_multiHud)
        m_multiHud->refresh(engine());
    refreshGoldLabel();
}

void PlayScene::refreshArcadeUi() {
    if (!m_classicHud)
        return;
    m_classicHud->refreshSeats(engine());
    m_results->classic.refreshSeats(engine());
}

void PlayScene::refreshMultiUi() {
    if (m_multiHud)
        m_multiHud->refreshColours(engine());
}

void PlayScene::refreshUiTick() {
    // Counts down: with a limit of 30 and 12 already used, it shows 18.
    if (m_multiHud)
        m_multiHud->showTimeLeft(m_solver->m_turnLimit - m_solver->m_turnTime);
}

void PlayScene::resetStarPos_Stage() {
    if (m_stageHud)
        m_stageHud->placeStars(m_solver->m_starLine);
}

void PlayScene::refreshGoldLabel() {
    // The gold is already in the save when the gauge starts to run. With 500 saved and 50 still to
    // be shown, the label reads 450.
    setNumber(m_results->m_goldLabel, saveData().getGold() - m_gaugeGold);
}

// Helpers

void PlayScene::warn(PopLayer* box) {
    box->show(this, dialogPosition);
    playSound("POP_WARN");
}

void PlayScene::showObject(Node* node) {
    StageSolver::showObject(node);
}

void PlayScene::hideObject(Node* node) {
    stopAndHide(node);
}

void PlayScene::removeObject(Node* node) {
    StageSolver::removeObject(node);
}
