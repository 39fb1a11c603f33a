#pragma once

#include "game/GameEngine.h"
#include "game/GameScreen.h"
#include "game/GameSetup.h"
#include "game/StageSolver.h"

#include <functional>
#include <map>
#include <string>

struct GameChoice {
    GameMode mode = GAMEMODE_CLASSIC;
    /// Stage mode: a stage of the stage file, from 0, or this one in its place.
    int stageIdx = 0;
    const StageData* stage = nullptr;
    /// Classic: the menu's set-up. 0 is two people and 4 is four.
    int seating = 0;
    /// Online.
    bool againstComputer = false;
    bool movesFirst = true;
};

/// The real StageSolver and engine behind a screen that only takes notes, for tests, tools and benchmarks.
/// It needs a GameHarness that outlives it. It keeps its own clock, so a game runs as fast as its physics.
class ScreenlessGame : public GameScreen {
public:
    static constexpr float frameTime = 1.0f / 60;

    /// Ready for the first shot.
    explicit ScreenlessGame(GameChoice options = {});
    virtual ~ScreenlessGame();

    StageSolver& solver() { return *m_solver; }
    GameEngine& engine() { return *m_solver->m_engine; }
    /// Holds both layers. Show it in the harness to see the board, or to let its effects run.
    Node* root() { return m_root; }

    void tick(float dt = frameTime);
    void run(float seconds);
    /// False if it is not done within that many seconds of game time.
    bool runUntil(const std::function<bool()>& done, float timeout = 60);

    /// Fires from `place` through `aim` (scene pixels) and then finishes the shot. False, with no shot, when
    /// the striker may not stand there.
    bool shoot(Vec2 place, Vec2 aim, float power);
    /// Runs until the next shot can be made, the other device is awaited or the game is over.
    void finishShot();

    /// By the name of the operation, such as "showHeartWarn".
    int timesCalled(const std::string& name) const;
    /// The type and kind last shown.
    std::pair<int, int> m_effect{-1, -1};
    int m_sentResult = -1;
    float m_power = 0;
    bool m_coveredByPopUp = false;

    Node* getObjectLayer() override { return m_objectLayer; }
    Node* getShadowLayer() override { return m_shadowLayer; }
    bool acceptsBoardTouches() override { return !m_coveredByPopUp; }
    void setPowerImg(float power) override { m_power = power; }
    float getPowerKnobX() override { return m_power; }
    void showEffectLayer(int type, int kind) override { m_effect = {type, kind}; }
    void showStart(float) override { m_solver->startGame(); }
    void sendMsg_GameEnd_Wait(int result) override;

    void refreshUi() override {}
    void resetStarPos_Stage() override {}
    void hideEffectLayer(float) override {}
    void hideOppWaitEffect(float) override {}
    void showHoleInEffect(float, float) override {}
    void hideMultiTimerWarn() override {}

    void onStageUnavailable() override { note(__func__); }
    void showHeartWarn() override { note(__func__); }
    void showHoleInBallEffect(int, float, float) override { note(__func__); }
    void showMultiTimeWarn(float) override { note(__func__); }
    void sendMsg_Control_power(bool, int, int, int, float, float, float, float, float) override {
        note(__func__);
    }
    void sendMsg_TurnEnd(bool, int, int, int) override { note(__func__); }
    void sendMsg_TurnEnd_ACk() override { note(__func__); }
    void sendMsg_TimeOver() override { note(__func__); }
    void setOppMsgBoard(const std::string&) override { note(__func__); }
    void sendSingleAchievement() override { note(__func__); }
    void sendSingleAchievement2() override { note(__func__); }
    void sendMultiAchievement() override { note(__func__); }
    void sendProgressAchievement() override { note(__func__); }
    void sendMultiWinProgressAchievement() override { note(__func__); }
    void sendLeaderBoardScore_SingleStar() override { note(__func__); }
    void sendLeaderBoardScore_SingleClear() override { note(__func__); }
    void sendLeaderBoardScore_ArcadeScore() override { note(__func__); }
    void sendLeaderBoardScore_MultiWin() override { note(__func__); }
    void checkReview() override { note(__func__); }

private:
    void note(const char* name) { ++m_calls[name]; }

    std::map<std::string, int> m_calls;
    RefPtr<Node> m_root = makeRef<Node>();
    RefPtr<Node> m_shadowLayer = makeRef<Node>();
    RefPtr<Node> m_objectLayer = makeRef<Node>();
    RefPtr<StageSolver> m_solver;
};
