// The result screens, and where their buttons lead.
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "app/records/VarList.h"
#include "game/StageSolver.h"
#include "play/AdPoints.h"
#include "play/Dialogs.h"
#include "play/widgets/Overlays.h"
#include "play/widgets/ResultPanels.h"

#include <algorithm>

namespace {

constexpr int gaugePointsPerClear = 2;
constexpr int gaugePointsPerNewStar = 2;
// The highest index used for the price of a continue. Further continues cost the same as this one.
constexpr int dearestContinue = 9;
constexpr unsigned computerRefusesRematchPercent = 35;

} // namespace

// The screens

void PlayScene::showLocalResult(bool won) {
    getRewardVideoState();
    refreshGoldLabel();
    m_overlays->m_resultLayer->setVisible(true);
    m_results->hideAll();
    // Only a lost classic game hides the gold, since a failed stage still offers a continue to
    // buy.
    m_results->m_goldLayer->setVisible(won || isStageGame());

    if (!isStageGame()) {
        m_results->classic.show();
        refreshArcadeResultUi();
    } else if (won) {
        showStageClear();
    } else {
        // A failed stage adds no gauge points itself, but points gained earlier in this game may
        // still have a reward to pay.
        checkRewardPoints();
        m_results->stage.showFail(*m_solver, continuePrice());
    }
}

void PlayScene::showStageClear() {
    const int stars = m_solver->m_starPoint;
    m_results->stage.showClear(stars);
    m_results->gauge.show();
    m_results->m_rewardVideoButton->setVisible(true);

    // Only stars beyond the previous result count. Going from 1 star to 3 gives 2 new ones, so 2 +
    // 2 * 2 = 6 points; repeating a stage without improving gives just 2. The points must be
    // stored before checkRewardPoints, which works from them.
    const int newStars = std::max(0, stars - m_solver->m_prevStarPoint);
    saveData().addAppDataInt(slot::gaugePoints, gaugePointsPerClear + gaugePointsPerNewStar * newStars);
    checkRewardPoints();
}

void PlayScene::showMultiResult(bool won) {
    refreshGoldLabel();
    m_overlays->m_resultLayer->setVisible(true);
    m_results->hideAll();
    m_results->multi.show(won);
    refreshMultiResultUi();
    refreshRematchButton();
}

void PlayScene::refreshMultiResultUi() {
    m_results->multi.refresh(*m_solver);
}

void PlayScene::refreshArcadeResultUi() {
    m_results->classic.refresh(engine());
}

void PlayScene::refreshRematchButton() {
    // A rematch needs both players in the room, so the button goes dead as soon as either has
    // left.
    m_results->multi.setRematchPossible(!m_bMyOut && !m_bOppOut);
}

// Full-screen advertisements. There are none until the review prompt has had its turn.

void PlayScene::addAdPoints(ResultButton button) {
    AppManager& app = appManager();
    if (saveData().getReviewClicked())
        app.setFullAdPoint(app.getFullAdPoint() + adPointsOf(button, m_stageIdx));
}

bool PlayScene::showFullAdIfDue() {
    AppManager& app = appManager();
    if (!saveData().getReviewClicked() || app.getFullAdPoint() < adPointsForFullAd)
        return false;
    // Starts again from zero, so points above the threshold are not carried over.
    app.setFullAdPoint(0);
    showFullAd();
    return true;
}

// Both ways end in restartGame. The half-second delay applies only when an advertisement was
// shown.
void PlayScene::restartBehindAd(Scheduler::Method<PlayScene> restartTimer) {
    hideEffectLayer();
    if (showFullAdIfDue())
        scheduleOnce(restartTimer, 0.5f);
    else
        restartGame();
}

// The points are added before leaving, because the advertisement they may bring is shown by
// onExitTransitionStarted and not here.
void PlayScene::closeResult(ResultButton button) {
    addAdPoints(button);
    hideEffectLayer();
    OnClick_Stage_End();
}

void PlayScene::OnClick_treasure_close_fullad_timer(float) {
    m_solver->changeState(STATE_RESULT_WIN);
}

// After a stage

bool PlayScene::OnClick_playerresult_menu(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { closeResult(ResultButton::StageClose); });
}

bool PlayScene::OnClick_playerresult_retry(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] {
        addAdPoints(ResultButton::StageRetry);
        restartBehindAd(&PlayScene::OnClick_playerresult_retry_fullad_timer);
    });
}

bool PlayScene::OnClick_playerresult_next(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { goToNextStage(); });
}

bool PlayScene::OnClick_playerresult_continue(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { buyContinue(); });
}

bool PlayScene::onClick_GoShare(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [] { goshare(4); });
}

void PlayScene::goToNextStage() {
    // Counted before the index moves on, since the points depend on the stage just finished.
    addAdPoints(ResultButton::StageNext);
    const int next = m_stageIdx + 1;
    // Stage indices start at 0, so with 100 stages the last is 99 and a next of 100 does not
    // exist.
    if (next == appManager().m_stageCount) {
        toast("ALL Last Stage !!!");
    } else if (saveData().getSingleStageLocked(m_gamemode, m_levelIdx, next) != 1) {
        toast("Last Stage ...");
    } else {
        // Must be set before the restart, which reads the index to offer the items of the new
        // stage.
        m_stageIdx = next;
        restartBehindAd(&PlayScene::OnClick_playerresult_next_fullad_timer);
    }
}

int PlayScene::continuePrice() const {
    // The first continue uses price 0, the second price 1, and from the tenth on it stays at price
    // 9.
    return VarList::getInstance()->getBuy_ContinuePrice(std::min(m_solver->m_continueCnt, dearestContinue));
}

void PlayScene::buyContinue() {
    const int price = continuePrice();
    // The result panel is left in place here, so the player can try again after a visit to the
    // shop.
    if (saveData().getGold() < price) {
        noGoldEnd();
        return;
    }
    sendTrackerInfo("PLAYSCENE", "GOLD", "USE", "CONTINUE", 1);
    saveData().addGold(-price);
    continueStage();
}

void PlayScene::continueStage() {
    hideEffectLayer();
    // Raised after the price was paid, so the next continue is looked up one step further.
    ++m_solver->m_continueCnt;
    m_solver->continueGame();
    refreshUi();
    // Also stores the payment that buyContinue has just taken.
    appManager().saveSaveData();
}

// After a classic game

bool PlayScene::OnClick_arcaderesult_menu(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { closeResult(ResultButton::ClassicMenu); });
}

bool PlayScene::OnClick_arcaderesult_retry(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] {
        addAdPoints(ResultButton::ClassicRetry);
        // Shares the stage's timer method, which does nothing but restart the game.
        restartBehindAd(&PlayScene::OnClick_playerresult_retry_fullad_timer);
    });
}

// After an online match

bool PlayScene::OnClick_multiresult_menu(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { closeResult(ResultButton::OnlineMenu); });
}

bool PlayScene::OnClick_multiresult_retry(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] {
        hideEffectLayer();
        mulit_result_goRetry();
    });
}

bool PlayScene::OnClick_multiresult_research(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] {
        hideEffectLayer();
        mulit_result_goResearch();
    });
}

void PlayScene::mulit_result_goRetry() {
    // One request is enough: further calls do nothing while the player's own wish is noted.
    if (!isOnlineGame() || m_solver->m_bMyRetry)
        return;
    showOppWaitEffect();
    sendRetry();
    setMyRetry(true);
    if (!m_bMultiAiPlayer)
        return;
    // No message will come from a computer opponent, so its answer is drawn here. Values 0 to 34
    // refuse and 35 to 99 agree, which is 65 in 100. After a refusal, the OK of the notice leads
    // out of the match.
    if (qnutils::rand() % 100 >= computerRefusesRematchPercent)
        setOppRetry(true);
    else
        warn(makeNotice("oppout", {this, &PlayScene::OnClick_Quit_End}));
}

void PlayScene::mulit_result_goResearch() {
    if (isOnlineGame())
        leaveMatch();
    showEffectLayer(EFFECT_READY, 0);
    // Touches are shut off for the 2.5 seconds until the menu loads, so that no button can start
    // something else meanwhile.
    m_touchListener->setEnabled(false);
    // Also keeps onExitTransitionStarted from showing an advertisement on the way out. The next
    // play scene clears it.
    appManager().m_bResearch = true;
    scheduleOnce(&PlayScene::OnClick_mulit_result_goResearch_timer, 2.5f);
}

// The review prompt

void PlayScene::checkReview() {
    constexpr int firstPrompt = 10;
    constexpr int secondPrompt = 15;
    if (!isStageGame())
        return;

    AppManager& app = appManager();
    const int plays = app.getReviewPlayCnt();
    const bool prompt = !app.getReviewOk() && (plays == firstPrompt || plays == secondPrompt);
    const bool pastPrompt = app.getReviewOk() || plays >= firstPrompt;
    // The flag is set when the prompt appears, whatever the answer, and from then on advertisement
    // points are collected. It also catches up without a prompt: at 9 plays nothing happens, at 10
    // the question shows and the flag is set, and at 12 with the flag still unset only the flag is
    // set.
    if (prompt || (pastPrompt && !saveData().getReviewClicked())) {
        saveData().setReviewClicked(true);
        app.saveAndSync();
    }
    if (prompt) {
        PopLayer* box = makeQuestion("reviewpop", {this, &PlayScene::onClick_GameReviewEnd});
        confineMessage(box);
        warn(box);
    }
}

void PlayScene::onClick_GameReviewEnd() {
    // Once this is set, checkReview does not ask again, so a yes at 10 plays rules out the
    // question at 15.
    appManager().setReviewOk(true);
    gomyapp();
}
