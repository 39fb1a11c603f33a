// What the end of a game writes into the player's progress, and reports to the game services.
#include "app/AppManager.h"
#include "game/GameScreen.h"
#include "game/GameSetup.h"
#include "game/StageSolver.h"

namespace {

/// The key of the game being played among the saved records.
struct GameKey {
    // The defaults are read when a GameKey is built, so GameKey() names the game that is set up at
    // that moment.
    int mode = GameSetup::m_gamemode;
    int level = GameSetup::m_levelIdx;
    int stage = GameSetup::m_stageIdx;
};

void raisePlayCount() {
    const auto [mode, level, stage] = GameKey();
    saveData().setSingleStagePlayCnt(mode, level, stage,
                                     saveData().getSingleStagePlayCnt(mode, level, stage) + 1);
}

void openNextStage() {
    const auto [mode, level, stage] = GameKey();
    const int next = stage + 1;
    // With 100 stages, winning index 99 gives next = 100: the quest index moves past the end and
    // there is no stage to open.
    if (next == appManager().m_stageCount) {
        saveData().setQuestIndex(mode, level, next);
    } else if (next < appManager().m_stageCount) {
        // The quest index only goes up here. If it is already 8, winning stage 5 again leaves it
        // at 8, though stage 6 is still written as open.
        if (saveData().getQuestIndex(mode, level) <= stage)
            saveData().setQuestIndex(mode, level, next);
        saveData().setSingleStageLocked(mode, level, next, 1);
    }
}

} // namespace

void StageSolver::recordResult() {
    // Comes first, so the screen shows the final values before the records are written.
    refreshUi();
    if (GameSetup::isClassicGame())
        recordClassicResult();
    else if (GameSetup::isOnlineGame())
        recordOnlineResult();
    else if (GameSetup::isStageGame())
        recordStageResult();
    m_scene->checkReview();
}

void StageSolver::recordClassicResult() {
    raisePlayCount();
    m_scene->sendSingleAchievement2();
    m_scene->sendLeaderBoardScore_ArcadeScore();
    m_scene->sendProgressAchievement();
    appManager().saveSaveData();
}

void StageSolver::recordOnlineResult() {
    AppManager& app = appManager();
    if (m_bWin) {
        saveData().setWin(saveData().getWin() + 1);
        // The saved tally and the one in m_myInfo are raised together and must stay in step.
        ++app.m_myInfo->m_win;
        m_scene->payMatchWin();
        // Saved after payMatchWin, so that whatever it changes in the save data is written along
        // with the win.
        app.saveSaveData();
        m_scene->sendLeaderBoardScore_MultiWin();
        m_scene->sendMultiWinProgressAchievement();
    } else {
        saveData().setLose(saveData().getLose() + 1);
        ++app.m_myInfo->m_lose;
        app.saveSaveData();
    }
    raisePlayCount();
    m_scene->sendMultiAchievement();
    app.sendMyWinLose();
}

void StageSolver::recordStageResult() {
    AppManager& app = appManager();
    SaveData& save = saveData();
    const auto [mode, level, stage] = GameKey();
    // Must come before the win branch marks the stage as cleared, or a first clear would not be
    // counted.
    if (!app.getReviewOk() && save.getSingleStageCleared(mode, level, stage) == 0)
        app.setReviewPlayCnt(app.getReviewPlayCnt() + 1);

    if (m_bWin) {
        openNextStage();
        save.setSingleStageCleared(mode, level, stage, 1);
        raisePlayCount();
        // Read before the new stars are stored, so m_prevStarPoint keeps the old record. With 2
        // saved, earning 3 stores 3, while earning 1 changes nothing.
        m_prevStarPoint = save.getSingleStageStarPoint(mode, level, stage);
        if (m_prevStarPoint < m_starPoint)
            save.setSingleStageStarPoint(mode, level, stage, m_starPoint);
        m_scene->sendLeaderBoardScore_SingleStar();
        m_scene->sendSingleAchievement();
    } else {
        m_scene->sendSingleAchievement();
        m_scene->sendLeaderBoardScore_SingleStar();
    }
    m_scene->sendLeaderBoardScore_SingleClear();
    m_scene->sendProgressAchievement();
    app.saveSaveData();
    if (!m_bWin)
        raisePlayCount();
}
