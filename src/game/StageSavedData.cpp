/*
 * Copies the men, the blocks and the running totals of a stage out of the live engine and its
 * solver, and looks up a saved man by its id when they are put back.
 */
#include "game/StageSavedData.h"

#include "game/GameEngine.h"
#include "game/StageSolver.h"

#include <algorithm>

void StageSavedData::clearData() {
    m_blockList.clear();
    m_cmList.clear();
}

int StageSavedData::setData(GameEngine* engine) {
    clearData();
    for (b2Body* ball : engine->getBallList()) {
        const _BallData* data = ballData(ball);
        if (!data || !data->isMan())
            continue;
        const Vec2 place = scenePosition(ball);
        m_cmList.push_back({place.x, place.y, data->m_index, data->m_id, data->m_bOnBoard});
    }
    for (b2Body* block : engine->allBlocks()) {
        if (const _StageBlockData* data = blockData(block))
            m_blockList.push_back(*data);
    }
    m_life = engine->getLife();
    m_score = engine->m_solver->m_score;
    m_starPoint = engine->m_solver->m_starPoint;
    m_combo = engine->m_solver->m_combo;
    return m_life;
}

const _StageCMData* StageSavedData::getStageCMData(int id) const {
    // The pointer leads into m_cmList, so it holds only until the next clearData or setData.
    const auto found = std::ranges::find(m_cmList, id, &_StageCMData::id);
    return found == m_cmList.end() ? nullptr : &*found;
}
