#pragma once

#include "game/StageData.h"

#include <vector>

class GameEngine;

/// A stage game just before a shot, kept for undo.
class StageSavedData {
public:
    int m_life = 0;
    int m_starPoint = 0;
    long long m_score = 0;
    long long m_combo = 0;
    std::vector<_StageBlockData> m_blockList;
    /// The white and black men, pocketed ones included.
    std::vector<_StageCMData> m_cmList;

    void init() { *this = {}; }
    void clearData();
    /// Takes the snapshot and returns the lives.
    int setData(GameEngine* engine);
    /// Null when no man has this id.
    const _StageCMData* getStageCMData(int id) const;
};
