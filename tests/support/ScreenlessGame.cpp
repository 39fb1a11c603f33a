/*
 * Drives a StageSolver frame by frame without a real screen. The constructor writes the chosen
 * game into the GameSetup statics and the save data, and then makes, resets and readies the
 * solver. After that run(), runUntil() and shoot() advance the game through tick(), in game time
 * alone.
 */
#include "support/ScreenlessGame.h"

#include "app/AppManager.h"

#include <cmath>

ScreenlessGame::ScreenlessGame(GameChoice options) {
    const AutoreleasePool pool;
    m_root->addChild(m_shadowLayer);
    m_root->addChild(m_objectLayer);

    GameSetup::m_gamemode = options.mode;
    GameSetup::m_levelIdx = 0;
    GameSetup::m_stageIdx = options.stageIdx;
    GameSetup::m_bMultiAiPlayer = options.againstComputer;
    appManager().m_pFirstTurn = options.movesFirst;
    saveData().setAppDataInt(slot::classicCursor, options.seating);

    m_solver = makeRef<StageSolver>(this);
    m_solver->initGame();
    engine().setMyTurnIndex(options.movesFirst ? 0 : 1);
    engine().setOppTurnIndex(options.movesFirst ? 1 : 0);
    m_solver->resetGame();
    // Overwrites the stage that the solver holds after resetGame(), then has it redo its blocks
    // and star lines. The pointer is not kept.
    if (options.stage) {
        *m_solver->m_stageData = *options.stage;
        m_solver->m_stageData->renumber();
        m_solver->resetBlock();
        m_solver->resetStarLines();
    }
    m_solver->readyGame();
    tick();
}

ScreenlessGame::~ScreenlessGame() {
    m_root->removeFromParent();
}

void ScreenlessGame::tick(float dt) {
    const AutoreleasePool pool;
    m_solver->onTimer(dt);
}

void ScreenlessGame::run(float seconds) {
    // Rounds to whole frames: 0.5 seconds is 30 ticks.
    for (long frames = std::lround(seconds / frameTime); frames > 0; --frames)
        tick();
}

bool ScreenlessGame::runUntil(const std::function<bool()>& done, float timeout) {
    // `done` is asked before each tick and once after the last: a timeout of 1 allows 60 ticks and
    // 61 questions.
    for (long frames = std::lround(timeout / frameTime); !done(); --frames) {
        if (frames == 0)
            return false;
        tick();
    }
    return true;
}

bool ScreenlessGame::shoot(Vec2 place, Vec2 aim, float power) {
    if (!m_solver->isGameStateControlOn() || !engine().checkStrikerPos(place.x, place.y))
        return false;
    engine().setStrikerPos(place.x, place.y);
    engine().setStrikerAngle(aim.x, aim.y, false);
    engine().applyStrikerForce(power);
    finishShot();
    return true;
}

void ScreenlessGame::finishShot() {
    // Returns after the default 60 seconds of game time at the latest, even if none of these has
    // come about.
    runUntil([this] {
        return m_solver->isGameStateControlOn() || m_solver->m_bStopped ||
               engine().getState() == ENGINE_STATE_SYNC_WAIT;
    });
}

int ScreenlessGame::timesCalled(const std::string& name) const {
    const auto found = m_calls.find(name);
    return found == m_calls.end() ? 0 : found->second;
}

void ScreenlessGame::sendMsg_GameEnd_Wait(int result) {
    m_sentResult = result;
    // In a game between two devices only the result is noted, and the solver's state stays as it
    // is.
    if (GameSetup::m_bMultiAiPlayer)
        m_solver->changeState(STATE_GAME_END);
}
