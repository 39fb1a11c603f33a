// The states of a game. See also StageSolverDrags.cpp and StageSolverResults.cpp.
#include "game/StageSolver.h"

#include "app/AppManager.h"
#include "engine/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "foundation/Widgets.h"
#include "game/BoardEffects.h"
#include "game/ClassicGameEngine.h"
#include "game/GameScreen.h"
#include "game/GameSetup.h"
#include "game/SolveThread.h"
#include "game/StageFile.h"
#include "game/StageGameEngine.h"
#include "game/StageScoring.h"

namespace {

// Seconds.
constexpr float turnLimit = 15;
constexpr float turnWarning = 3;
constexpr float bannerTime = 1;
constexpr float resultDelay = 1.5f;
constexpr float solvePollInterval = 0.1f;

// Counted in polls: 1200 of them at 0.1 s make 120 seconds.
constexpr long solvePollLimit = 1200;

constexpr int stageTutorial = 0;
constexpr int classicTutorial = 1;

struct Seating {
    int players;
    std::array<bool, 4> computer;
};

/// By the set-up chosen in the menu.
constexpr Seating classicSeatings[] = {
    {2, {false, false}},
    {2, {false, true}},
    {4, {false, true, true, true}},
    {4, {false, true, false, true}},
    {4, {false, false, false, false}},
};

// Empty when the saved menu choice lies outside the table; createEngine then leaves the engine's
// own player settings alone.
std::optional<Seating> chosenSeating() {
    if (GameSetup::isStageGame())
        return Seating{1, {}};
    if (GameSetup::isOnlineGame()) {
        Seating online{2, {}};
        // The two online seats are 0 and 1. With m_pFirstTurn set, the computer flag goes to seat
        // 1, otherwise to seat 0.
        online.computer[appManager().m_pFirstTurn ? 1 : 0] = GameSetup::m_bMultiAiPlayer;
        return online;
    }
    const int choice = saveData().getAppDataInt(slot::classicCursor);
    if (choice >= 0 && choice < std::ssize(classicSeatings))
        return classicSeatings[choice];
    return std::nullopt;
}

} // namespace

StageSolver::StageSolver(GameScreen* scene)
    : m_scene(scene), m_stageData(std::make_unique<StageData>()),
      m_solveThread(std::make_unique<SolveThread>()) {
    createEngine();
}

StageSolver::~StageSolver() {
    // Letting the list go would only drop its references. This also takes the nodes off their
    // parent.
    clearAniSprite();
}

void StageSolver::createEngine() {
    Node* objects = m_scene->getObjectLayer();
    Node* shadows = m_scene->getShadowLayer();
    if (GameSetup::isStageGame())
        m_engine = std::make_unique<StageGameEngine>(this, objects, shadows);
    else
        m_engine = std::make_unique<ClassicGameEngine>(this, objects, shadows);

    if (const auto seating = chosenSeating()) {
        const auto& computer = seating->computer;
        m_engine->setMaxPlayerCnt(seating->players);
        m_engine->setAiInfo(computer[0], computer[1], computer[2], computer[3]);
    }
}

bool StageSolver::init() {
    changeState(STATE_IDLE);
    initData();
    return true;
}

void StageSolver::initData() {
    m_bMatchStart = m_bWin = m_bRuleLoss = m_bRunning = m_bStopped = false;
    m_bOppGiveUp = m_bMyRetry = m_bOppRetry = false;
    m_score = m_oppScore = m_combo = 0;
    m_starPoint = m_continueCnt = 0;
    m_stateTime = 0;
    m_bOppTurnEnd = false;
    m_oppTurnEndMsg.clear();
}

// Starting and ending

bool StageSolver::loadStageDataFromAll(int stageNo) {
    if (!GameSetup::isStageGame())
        return false;
    const auto file = Engine::get().files().read(stageFileName);
    // A file that cannot be read gives false before any parsing, and resetGame turns that into
    // m_bStageMissing.
    return file && m_stageData->setDataByte(*file, stageIndexInFile(stageNo, appManager().m_stageFileCount));
}

void StageSolver::resetGame() {
    clearAniSprite();
    // The stage must be loaded before resetStarLines, which works from its lives and white men.
    // The index counts from 0 and the loader from 1, hence the + 1.
    m_bStageMissing = GameSetup::isStageGame() && !loadStageDataFromAll(GameSetup::m_stageIdx + 1);
    initData();
    resetBlock();
    m_turnTime = 0;
    m_turnLimit = turnLimit;
    resetStarLines();
}

// With 3 lives and 9 white men, three stars need 100 * 3 + 10 * 9 = 390, two need 351 and one
// needs 234. Outside stage mode the lines stay at zero.
void StageSolver::resetStarLines() {
    m_starLine = {};
    if (GameSetup::isStageGame()) {
        const auto threeStars =
            static_cast<float>(scoring::threeStarScore(m_stageData->m_life, m_stageData->m_whiteCnt));
        m_starLine = {0.6f * threeStars, 0.9f * threeStars, threeStars};
        m_scene->resetStarPos_Stage();
    }
}

void StageSolver::resetBlock() {
    m_engine->gameBoardReset();
    // Comes after the board reset, because ending a drag that is still held sets the target and
    // draws the aim line again.
    setStrikerMove(false);
    setBreakShotMoveEnd();
}

// Does not clear m_bStopped; resetGame does that through initData. While the flag is set, endGame
// stops after the team results and setTimeOver does nothing.
void StageSolver::startGame() {
    if (m_bStageMissing) {
        stopGame();
        m_scene->onStageUnavailable();
        return;
    }
    m_bRunning = true;
    changeState(STATE_PLAY);
}

void StageSolver::stopGame() {
    m_bStopped = true;
    m_bWin = m_bRuleLoss = false;
    changeState(STATE_STOPPED);
}

// Clearing m_bRunning halts the engine and the turn clock, while runState goes on and carries the
// game to its result. The flags must be set before the change of state, whose entry actions read
// m_bWin and m_bRuleLoss.
void StageSolver::markEnded(bool win, bool ruleLoss) {
    m_bOppGiveUp = m_bMyRetry = m_bOppRetry = m_bRunning = false;
    m_bResultSet = m_bStopped = true;
    m_bWin = win;
    m_bRuleLoss = ruleLoss;
}

void StageSolver::endGame(bool win, bool ruleLoss) {
    const bool myTurn = m_engine->isMyturn();
    const int shooter = m_engine->getTurn();
    m_engine->setTeamResultInfo(shooter, win, ruleLoss, static_cast<int>(myTurn ? m_score : m_oppScore));
    // The other side's index is the shooter's with the lowest bit flipped: 0 gives 1, and 1 gives
    // 0.
    m_engine->setTeamResultInfo(shooter ^ 1, !win, ruleLoss, static_cast<int>(myTurn ? m_oppScore : m_score));
    // Online, the watcher judges first, and its word that the game is over arrives before our own judgement.
    if (m_bStopped)
        return;
    const bool online = GameSetup::isOnlineGame();
    // Turns the shooter's result into this device's. When the online opponent shoots and wins, win
    // is true here and m_bWin becomes false.
    markEnded(online && !myTurn ? !win : win, ruleLoss);
    changeState(online ? STATE_END_WAIT : STATE_GAME_END);
}

// Skips both the team results and STATE_END_WAIT, and replaces the flags even if the game has
// already stopped.
void StageSolver::endGameBattleForced(bool win, bool ruleLoss) {
    markEnded(win, ruleLoss);
    changeState(STATE_GAME_END);
}

void StageSolver::continueGame() {
    if (m_bStageMissing)
        return;
    m_bRunning = true;
    // Without this, the next endGame would take the game for finished and never reach
    // STATE_GAME_END.
    m_bStopped = false;
    changeState(STATE_PLAY);
    m_engine->continueGame();
}

void StageSolver::setTimeOver() {
    if (m_bStopped)
        return;
    // Has to be asked before turnOver passes the turn on, or the wrong device would send the
    // message.
    if (m_engine->isMyturn())
        m_scene->sendMsg_TimeOver();
    m_engine->turnOver();
    m_engine->m_bBreakShot = false;
    m_engine->setGameState(ENGINE_STATE_SETUP);
    m_engine->setGameState(ENGINE_STATE_AIM);
    resetTime();
    refreshUi();
    changeState(STATE_TURN_CHANGE);
}

// Every frame

void StageSolver::onTimer(float dt) {
    if (m_bRunning)
        m_engine->Step(dt);
    // The flag is read again because a game that ends during Step must not have its turn timed in
    // the same frame.
    if (m_bRunning && m_state == STATE_PLAY)
        runTurnTimer(dt);
    // Runs even when m_bRunning is false; otherwise the delay before the result screen would never
    // pass.
    runState(dt);
}

void StageSolver::runTurnTimer(float dt) {
    m_turnTime += dt;
    const bool timeIsUp = m_turnTime >= m_turnLimit;
    if (!GameSetup::isOnlineGame()) {
        // Offline the clock just starts again and no turn is lost.
        if (timeIsUp)
            resetTime();
        return;
    }
    // A real opponent's device times its own turns.
    if (GameSetup::hasRealOpponent() && !m_engine->isMyturn())
        return;
    // With a limit of 15 seconds the warning shows from 12 on. At 15 the state changes, and the
    // turn itself passes a second later, when runState calls setTimeOver.
    if (timeIsUp) {
        resetTime();
        m_scene->hideMultiTimerWarn();
        changeState(STATE_TIME_OVER);
    } else if (m_turnLimit - m_turnTime <= turnWarning) {
        m_scene->showMultiTimeWarn(dt);
    } else {
        m_scene->hideMultiTimerWarn();
    }
}

void StageSolver::runState(float dt) {
    // Each call adds dt, so a state may ask only once a frame or its time would run too fast.
    const auto hasLasted = [&](float seconds) { return (m_stateTime += dt) >= seconds; };
    switch (m_state) {
    case STATE_TUTORIAL: m_stateTime += dt; break;
    case STATE_READY:
        // Entering STATE_READY hid the board, and this shows it again from the first frame.
        // Neither this state nor the tutorial ends by itself here; a call from elsewhere moves the
        // game on.
        makeBlocks();
        m_scene->showStart(dt);
        m_stateTime += dt;
        break;
    case STATE_TURN_CHANGE:
    case STATE_NEXT_SHOT:
        if (hasLasted(bannerTime))
            changeState(STATE_PLAY);
        break;
    case STATE_PLAY:
        if (m_bRunning && isGameStateControlOn())
            m_engine->gameAi(dt);
        break;
    case STATE_TIME_OVER:
        if (hasLasted(bannerTime)) {
            // If setTimeOver returns early because the game has stopped, the state stays as it is,
            // and the next attempt waits another full second instead of coming every frame.
            m_stateTime = 0;
            if (GameSetup::isOnlineGame())
                setTimeOver();
        }
        break;
    case STATE_GAME_END:
        if (hasLasted(resultDelay))
            changeState(m_bWin ? STATE_RESULT_WIN : STATE_RESULT_LOSE);
        else if (m_bMatchStart)
            m_bMatchStart = m_bOppRetry = false;
        break;
    case STATE_RESULT_WIN:
    // The result layer outlives this step: exitState does nothing for the two result states, and
    // hides the layer only when STATE_STOPPED is left.
    case STATE_RESULT_LOSE: changeState(STATE_STOPPED); break;
    }
}

bool StageSolver::changeState(int state) {
    // Asking for the current state neither restarts its time nor repeats its entry action, so a
    // second request for STATE_GAME_END cannot record the result twice.
    if (state == m_state)
        return false;
    exitState(m_state);
    // Set between the two actions: the exit action still sees the old state, and an entry action
    // that looks at m_state, or changes it again, starts from the new one.
    m_state = state;
    m_stateTime = 0;
    enterState(state);
    return true;
}

void StageSolver::enterState(int state) {
    const bool online = GameSetup::isOnlineGame();
    switch (state) {
    case STATE_TUTORIAL:
        playSound("POP_WARN");
        m_scene->m_tutorialPage = 0;
        m_scene->showEffectLayer(EFFECT_TUTORIAL, GameSetup::isClassicGame() ? 2 : GameSetup::m_stageIdx + 1);
        // The classic tutorial counts as seen as soon as it opens, so isTutorialStage is false
        // from then on. The stage tutorial is not marked here.
        if (GameSetup::isClassicGame() && !appManager().getTutorEnd(classicTutorial))
            appManager().setTutorEnd(classicTutorial, true, true);
        break;
    case STATE_READY:
        showBoard(false);
        m_scene->showEffectLayer(EFFECT_READY, 0);
        break;
    case STATE_TURN_CHANGE: m_scene->showEffectLayer(EFFECT_TURN, 0); break;
    case STATE_END_WAIT:
        m_scene->showEffectLayer(EFFECT_WAIT, 1);
        if (online)
            m_scene->sendMsg_GameEnd_Wait(m_bWin ? MATCH_WON : m_bRuleLoss ? MATCH_LOST_BY_RULE : MATCH_LOST);
        break;
    case STATE_TIME_OVER:
        m_scene->showEffectLayer(EFFECT_TEXT, 2);
        playSound("SND_GAME_MULTI_TIMEOVER");
        break;
    case STATE_GAME_END: recordResult(); break;
    case STATE_RESULT_WIN:
        m_scene->showEffectLayer(online ? EFFECT_RESULT_MULTI : EFFECT_RESULT_WIN, 0);
        playSound("SND_GAME_RESULT_SUCCESS");
        break;
    case STATE_RESULT_LOSE:
        m_scene->showEffectLayer(online ? EFFECT_RESULT_MULTI : EFFECT_RESULT_LOSE, online ? 1 : 0);
        playSound("SND_GAME_RESULT_FAIL");
        break;
    }
}

void StageSolver::exitState(int state) {
    switch (state) {
    case STATE_TUTORIAL:
    case STATE_TURN_CHANGE:
    case STATE_TIME_OVER:
    case STATE_GAME_END:
    case STATE_STOPPED: m_scene->hideEffectLayer(0); break;
    case STATE_READY:
        m_scene->hideEffectLayer(0);
        refreshUi();
        break;
    case STATE_NEXT_SHOT:
        // Leaves the engine in ENGINE_STATE_AIM, without which isGameStateControlOn would refuse
        // both the player and the computer in STATE_PLAY.
        m_engine->setGameState(ENGINE_STATE_SETUP);
        m_engine->setGameState(ENGINE_STATE_AIM);
        break;
    case STATE_END_WAIT:
        m_scene->hideEffectLayer(0);
        m_scene->hideOppWaitEffect(0);
        break;
    }
}

// Questions

bool StageSolver::isGameEndPorcess() const {
    // The range runs from 14 to 25 and takes in STATE_TIME_OVER, 20, which ends a turn and not the
    // game, so it is left out.
    return m_bStopped ||
           (m_state >= STATE_END_WAIT && m_state <= STATE_STOPPED && m_state != STATE_TIME_OVER);
}

bool StageSolver::isGameStateControlOn() const {
    return m_engine->getStrikerBody() && m_engine->getState() == ENGINE_STATE_AIM && m_state == STATE_PLAY;
}

bool StageSolver::isUserControlOn() const {
    // Offline every seat without a computer is played at this device. Online the turn must also be
    // ours.
    return !m_engine->isPlayerDataAi(m_engine->getPlayerIndex()) &&
           (!GameSetup::isOnlineGame() || m_engine->isMyturn());
}

bool StageSolver::isTutorialStage() const {
    if (GameSetup::isClassicGame())
        return !appManager().getTutorEnd(classicTutorial);
    return GameSetup::isStageGame() && GameSetup::m_stageIdx == 0 && !appManager().getTutorEnd(stageTutorial);
}

int StageSolver::getWhiteHoleInCnt() const {
    // There is no engine yet while createEngine is still constructing it, and the count is then 0.
    return m_engine ? static_cast<int>(m_engine->m_holeWhiteList.size()) : 0;
}

// The worker thread. Its poll, like any timer, ends with the solver.

void StageSolver::startSolveThread() {
    Scheduler& scheduler = Engine::get().scheduler();
    m_solvePollCnt = 0;
    // The old poll goes first, so that it cannot read the state of a run that is being closed and
    // set up again.
    scheduler.unschedule(this, &StageSolver::readSolveThread);
    // An earlier run that ended late would mark this one as done.
    m_solveThread->Close();
    m_solveThread->_init(this);
    m_solveThread->StartThread();
    scheduler.schedule(this, &StageSolver::readSolveThread, solvePollInterval);
}

void StageSolver::readSolveThread(float /*dt*/) {
    if (m_solveThread->isDone())
        Engine::get().scheduler().unschedule(this, &StageSolver::readSolveThread);
    else if (m_solvePollCnt++ >= solvePollLimit)
        m_solveThread->_stop();
}

// Nodes

void StageSolver::refreshUi() {
    m_scene->refreshUi();
}

void StageSolver::showBoard(bool visible) {
    m_scene->getShadowLayer()->setVisible(visible);
    m_scene->getObjectLayer()->setVisible(visible);
}

void StageSolver::makeBlocks() {
    showBoard(true);
    m_scene->showEffectLayer(EFFECT_WAIT, 0);
}

void StageSolver::addAniSprite(Node* node) {
    if (node)
        m_aniSprites.emplace_back(node);
}

void StageSolver::removeAniSprite(Node* node) {
    // The node is detached before the list lets go of it, since the list may hold the last
    // reference. The erase takes out every entry for the node, should it have been added twice.
    removeObject(node);
    std::erase_if(m_aniSprites, [node](const Node* listed) { return listed == node; });
}

void StageSolver::clearAniSprite() {
    // The member is empty before the first node is removed, so a change to m_aniSprites during the
    // loop cannot upset it. The temporary list keeps the nodes alive until the loop ends.
    for (Node* node : std::exchange(m_aniSprites, {}))
        removeObject(node);
}

void StageSolver::removeObject(Node* node) {
    if (node) {
        node->stopAllActions();
        node->removeFromParent();
    }
}

void StageSolver::hideAndStopObject(Node* node) {
    stopAndHide(node);
}

void StageSolver::hideObject(Node* node) {
    if (node)
        node->setVisible(false);
}

void StageSolver::showObject(Node* node) {
    if (node)
        node->setVisible(true);
}
