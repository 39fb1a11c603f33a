// Taking a stage's shots back.
#include "game/GameEngineTest.h"
#include "game/LineGeometry.h"
#include "game/StageGameEngine.h"
#include "game/StageSolver.h"

#include <algorithm>

// Snapshots pile up, newest last, and each undo uses up one.
void StageGameEngine::saveStageDataInfo() {
    m_bUndoEmpty = false;
    m_saveList.emplace_back().setData(this);
}

void StageGameEngine::clearStageDataInfo() {
    m_saveList.clear();
    m_bUndoEmpty = true;
}

void StageGameEngine::loadStageDataInfo() {
    if (m_saveList.empty())
        return;
    const StageSavedData& saved = m_saveList.back();
    setLife(saved.m_life);
    m_solver->m_score = saved.m_score;
    m_solver->m_starPoint = saved.m_starPoint;
    m_solver->m_combo = saved.m_combo;
    for (const _StageBlockData& block : saved.m_blockList) {
        // Blocks already inactive at the snapshot are skipped, as are men already pocketed then,
        // so only later losses are put back.
        if (block.active)
            restoreBlock(block);
    }
    for (b2Body* ball : m_ballList) {
        const _BallData* data = ballData(ball);
        const _StageCMData* man = data && data->isMan() ? saved.getStageCMData(data->m_id) : nullptr;
        if (man && man->onBoard)
            restoreMan(ball, *man);
    }
    // Counts again only after the men are back on the board.
    checkWhiteNumber();
    // Has to wait until here, because saved refers to this very element.
    m_saveList.pop_back();
    m_bUndoEmpty = m_saveList.empty();
}

void StageGameEngine::restoreBlock(const _StageBlockData& saved) {
    for (b2Body* block : allBlocks()) {
        // A block that still exists only gets its hit points back. One that is gone is built anew,
        // in the test engine as well as on the board.
        if (_StageBlockData* live = blockData(block); live && live->index == saved.index) {
            setHitPoints(*live, saved.hp);
            return;
        }
    }
    m_testEngine->addBlock(&saved);
    addStageBlock(saved);
}

void StageGameEngine::restoreMan(b2Body* ball, const _StageCMData& saved) {
    putBackOnBoard(ball);
    // The man must leave the list of its kind, or it would still count as pocketed while standing
    // on the board.
    std::erase(pocketedList(ballData(ball)->m_kind), ball);
    moveBody(ball, board::toMetres({saved.x, saved.y}));
}

void StageGameEngine::undo() {
    if (m_bUndoEmpty)
        return;
    loadStageDataInfo();
    if (m_striker)
        aimAlong(normalised(m_aimDir));
    m_solver->refreshUi();
}

void StageGameEngine::continueGame() {
    undo();
    // Runs after undo, which sets the lives from the snapshot. With 3 at the start, a restored 1
    // becomes 3 and a restored 5 stays. With nothing to undo, the lives are still topped up.
    setLife(std::max(m_life, m_startLife));
    m_bWrongNumber = false;
    m_bLifeOut = false;
    setGameState(ENGINE_STATE_AIM);
    setUpTurn();
}
