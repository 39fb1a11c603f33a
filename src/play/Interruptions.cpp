// What takes the player out of a game: the pause, the background, the back key, the shop and the menu.
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "app/bridge/HostCalls.h"
#include "foundation/ProgressTimerProc.h"
#include "game/StageSolver.h"
#include "menu/ShopScene.h"
#include "play/Dialogs.h"
#include "play/PauseLayer.h"
#include "play/widgets/Overlays.h"

// The pause

void PlayScene::setPaues(bool pause) {
    // A second pause would store STATE_PAUSED in m_prevState and lose the state to go back to, so
    // a call that changes nothing ends here.
    if (pause == (m_solver->m_state == STATE_PAUSED))
        return;

    appManager().m_bMessagePaused = pause;
    m_progressTimer->setStopped(pause);
    if (pause) {
        pauseGame();
        // The state from before the pause moves to m_prevState in the same step that sets the new
        // one. The other branch copies it back.
        m_solver->m_prevState = std::exchange(m_solver->m_state, STATE_PAUSED);
        hideAd();
        showMidAd(0);
        addLayer(m_pauseLayer, true, 0);
        // The back key can end an offline pause, so its listener has to be enabled while the panel
        // is up.
        m_keyListener->setEnabled(true);
        if (isOnlineGame())
            m_pauseLayer->startTimeLimit();
    } else {
        if (isOnlineGame())
            hideAd();
        else
            showAd(0);
        hideMidAd();
        m_pauseLayer->stopTimeLimit();
        removeLayer(m_pauseLayer);
        resumeGame();
        m_solver->m_state = m_solver->m_prevState;
    }
}

// Halts the child nodes, this node and the solver. resumeGame must undo the same three. The shop
// halts only the solver and the progress timer.
void PlayScene::pauseGame() {
    childAllPauseActionScheduler(this);
    pause();
    m_solver->pauseGame();
}

void PlayScene::resumeGame() {
    childAllResumeActionScheduler(this);
    resume();
    m_solver->resumeGame();
}

void PlayScene::stopGame() {
    m_solver->stopGame();
    hideMultiTimerWarn();
}

// The background

void PlayScene::onPause() {
    QnLayer::onPause();
    if (isOnlineGame()) {
        m_bMyOut = true;
        // Going to the background gives up a running match. The loss is settled here before the
        // opponent is told.
        if (isMatchUnderWay()) {
            setMyGiveup();
            sendGiveup();
        }
        // The host leaves the room, so no confirmation will come.
        confirmResult();
        // onResume cancels this limit. If it runs out first, the pause layer leaves the match and
        // loads the menu.
        m_pauseLayer->startTimeLimit();
    } else if (!m_solver->isGameEndPorcess() && !m_bShopOpen) {
        // An open shop has already halted the solver and the timer, so it needs no pause on top.
        setPaues(true);
    }
    appManager().saveAndSync();
}

void PlayScene::onResume() {
    QnLayer::onResume();
    // Only the limit ends here. An offline pause begun by onPause stays until the player
    // continues.
    m_pauseLayer->stopTimeLimit();
    refreshGoldLabel();
    refreshRematchButton();
}

// The back key

void PlayScene::onKeyReleased(KeyCode key, Event* event) {
    if (isBackKey(key)) {
        if (m_shopScene && m_shopScene->isActive())
            m_shopScene->onKeyReleased(key, event);
        else
            onBackKey();
    }
    QnLayer::onKeyReleased(key, event);
}

// The first case that fits takes the key, so the order of the tests is the order of precedence: a
// pause comes before an ended game, and a running game comes last.
void PlayScene::onBackKey() {
    if (m_solver->m_state == STATE_PAUSED) {
        // An online pause is not ended by this key.
        if (!isOnlineGame() && m_pauseLayer->isBackKey(KeyCode::Back))
            setPaues(false);
    } else if (m_solver->isGameEndPorcess()) {
        // While the end is still being worked out the key does nothing. Only a stopped game may be
        // left.
        if (m_solver->m_state == STATE_STOPPED)
            OnClick_Stage_End();
    } else if (m_bShopOpen) {
        // An active shop gets the key in onKeyReleased. In the remaining moments the key is
        // swallowed, so that it cannot pause the game beneath.
        return;
    } else if (m_overlays->m_tutorialLayer->isVisible()) {
        m_solver->readyGame();
    } else if (m_overlays->m_noGoldLayer->isVisible()) {
        hideMultiNoGoldLayer();
    } else if (isPausable() && isOnlineGame()) {
        makeQuestion("gamegiveup", {this, &PlayScene::OnClick_Pause_GoMenu})->show(this, dialogPosition);
    } else if (isPausable()) {
        setPaues(true);
    }
}

// The shop

void PlayScene::noGoldEnd() {
    openShop(ShopScene::GoldPage);
}

void PlayScene::noItemEnd() {
    openShop(ShopScene::ItemPage);
}

void PlayScene::openShop(int page) {
    if (!m_shopScene)
        m_shopScene = ShopScene::create();
    m_solver->pauseGame();
    m_progressTimer->setStopped(true);
    // onPause and onBackKey read this flag, and closeShop undoes the halt only when it is set.
    m_bShopOpen = true;
    m_shopScene->setTapIndex(page);
    m_shopScene->openOver(*this, ShopScene::OpenedByPlay);
}

void PlayScene::closeShop() {
    // Reads and clears the flag at once, so a second close, or one without an open shop, resumes
    // nothing.
    if (!std::exchange(m_bShopOpen, false))
        return;
    // The shop also closes when it leaves together with this scene.
    if (m_bActive)
        showAd(0);
    m_progressTimer->setStopped(false);
    m_solver->resumeGame();
    appManager().saveSaveData();
    refreshUi();
}

// Leaving

void PlayScene::OnClick_Stage_End() {
    if (isOnlineGame())
        leaveMatch();
    else
        stopGame();
    loadMenu(this);
}

void PlayScene::OnClick_Quit_End() {
    // Read before leaveMatch, which can change the solver's state. An online match that is not yet
    // at its end is left without loading the menu.
    const bool mayLeave = !isOnlineGame() || m_solver->isGameEndPorcess();
    resumeGame();
    if (isOnlineGame())
        leaveMatch();
    stopGame();
    if (mayLeave)
        loadMenu(this);
}

void PlayScene::OnClick_Pause_GoMenu() {
    // Brings back the state from before the pause. confirmResult, reached through leaveMatch,
    // would not recognise a waiting result behind STATE_PAUSED. When the game is not paused this
    // does nothing.
    setPaues(false);
    OnClick_Stage_End();
}

void PlayScene::OnClick_Invite_Cancel() {
    appManager().m_bInvited = false;
}

void PlayScene::loadMenu(QnLayer* topLayer) {
    // No further touch may reach the scene while the menu loads.
    m_touchListener->setEnabled(false);
    appManager().m_loadingLayer->loadScene(topLayer, LoadingLayer::SCENE_MENU);
}
