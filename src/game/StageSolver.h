#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "foundation/Click.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class GameEngine;
class GameScreen;
class Node;
class SolveThread;
class StageData;

enum SolverState {
    STATE_IDLE = 1,
    /// Online: the two devices agree to begin.
    STATE_MATCH_WAIT = 2,
    STATE_INIT = 4,
    STATE_TUTORIAL = 5,
    STATE_READY = 6,
    /// The play scene writes this one, and takes it back, without exit or entry actions.
    STATE_PAUSED = 7,
    STATE_TURN_CHANGE = 9,
    /// The pause between two shots of a stage.
    STATE_NEXT_SHOT = 10,
    STATE_PLAY = 11,
    STATE_SHOT = 12,
    /// Online: the other device has yet to confirm the end.
    STATE_END_WAIT = 14,
    STATE_TIME_OVER = 20,
    /// Entering it records the result.
    STATE_GAME_END = 21,
    STATE_RESULT_WIN = 22,
    STATE_RESULT_LOSE = 23,
    STATE_STOPPED = 25,
};

/// Runs a game in any mode: owns the board engine, moves through the states above, times the turns and
/// records the result. Make it with `makeRef<StageSolver>(screen)` once GameSetup is set.
class StageSolver : public Ref {
public:
    explicit StageSolver(GameScreen* scene);
    ~StageSolver() override;
    /// Back to STATE_IDLE, with the fields of a new game.
    bool init();

    // The flow of a game

    /// Call it every frame.
    void onTimer(float dt);
    /// Runs the old state's exit action and the new one's entry action. False when already in `state`.
    bool changeState(int state);
    void initGame() { changeState(STATE_INIT); }
    void readyGame() { changeState(STATE_READY); }
    /// Sets up a new board. Play begins with startGame.
    void resetGame();
    /// Stops the game instead, and tells the screen, when the stage could not be read.
    void startGame();
    void pauseGame() { m_bRunning = false; }
    void resumeGame() { m_bRunning = true; }
    /// Leaves `m_bRunning` as it is, so the caller can still tell whether a game was under way.
    void stopGame();
    /// `win` is the shooter's. A game that is already stopped only takes the team results.
    void endGame(bool win, bool ruleLoss);
    /// Ends an online game that was not played out. `win` is this device's.
    void endGameBattleForced(bool win, bool ruleLoss);
    void continueGame();
    /// Online: passes the turn of a player whose time ran out.
    void setTimeOver();
    void resetTime() { m_turnTime = 0; }
    void refreshUi();

    bool isGameEndPorcess() const;
    /// A shot can be made now.
    bool isGameStateControlOn() const;
    /// The shooter is a person at this device.
    bool isUserControlOn() const;
    bool isTutorialStage() const;
    int getWhiteHoleInCnt() const;

    // The board

    /// Reads stage `stageNo` (from 1) into `m_stageData`. False outside stage mode, and for a stage that is
    /// missing or damaged, which is logged.
    bool loadStageDataFromAll(int stageNo);
    void initData();
    void initBlocks() {}
    void resetBlock();
    /// From the lives and white men of `m_stageData`.
    void resetStarLines();
    void makeBlocks();
    void makeBlocksEnd() { makeBlocks(); }

    // Drags. The two click callbacks begin one and leave the touch to the board beneath.

    bool onClick_Striker(Ref* sender, Touch* touch, tagCLICK_EVENT_ID event, int tag, bool inside);
    bool onClick_Breakshot(Ref* sender, Touch* touch, tagCLICK_EVENT_ID event, int tag, bool inside);
    /// Drags the striker along its baseline to a scene point. True when it may stand there.
    bool checkStrikerPos(float x, float y);
    /// Drops the striker on the last free point of the drag.
    void setStrikerPosMoveEnd();
    void setStrikerMove(bool on);
    /// Board pixels.
    void setBreakShotMoveStart(Vec2 point) { m_breakShotPrev = point; }
    void setBreakShotMove(Vec2 point);
    void setBreakShotMoveEnd();

    // Effect nodes. Null is ignored.

    /// The node is removed with the next reset.
    void addAniSprite(Node* node);
    void removeAniSprite(Node* node);
    void clearAniSprite();
    void clearBlocks() { clearAniSprite(); }
    static void removeObject(Node* node);
    static void hideAndStopObject(Node* node);
    static void hideObject(Node* node);
    static void showObject(Node* node);

    // The worker thread

    /// Starts a run, and polls it until it is done or has taken two minutes.
    void startSolveThread();
    void readSolveThread(float dt);
    void solveThreadRun() {}
    void solveThreadEnd() {}

    int m_state = STATE_IDLE;
    /// What STATE_PAUSED interrupted.
    int m_prevState = STATE_IDLE;
    /// Seconds in this state.
    float m_stateTime = 0;

    GameScreen* m_scene;
    std::vector<RefPtr<Node>> m_aniSprites;
    std::unique_ptr<StageData> m_stageData;
    std::unique_ptr<GameEngine> m_engine;
    /// The last resetGame could not read its stage, so there is nothing to play.
    bool m_bStageMissing = false;

    /// Seconds. Only online turns run out.
    float m_turnLimit = 0;
    float m_turnTime = 0;

    /// The engine is stepped and the turn is timed.
    bool m_bRunning = false;
    /// The game is over, or was abandoned.
    bool m_bStopped = false;
    bool m_bResultSet = false;
    /// Online it is this device's; in a classic game the last shooter's; in a stage, that it was cleared.
    bool m_bWin = false;
    bool m_bRuleLoss = false;

    /// A stage's running score, or this side's final one.
    long long m_score = 0;
    long long m_oppScore = 0;
    long long m_combo = 0;
    /// The score needed for one, two and three stars.
    std::array<float, 3> m_starLine{};
    /// The stage's stars before this game, and those earned in it.
    int m_prevStarPoint = 0;
    int m_starPoint = 0;
    int m_continueCnt = 0;

    /// An online match against the computer has begun.
    bool m_bMatchStart = false;
    /// An invitation arrived during the game.
    bool m_bInvited = false;
    bool m_bOppGiveUp = false;
    /// Who has asked for a rematch.
    bool m_bMyRetry = false;
    bool m_bOppRetry = false;
    /// The opponent's turn end arrived while the shot was still running here.
    bool m_bOppTurnEnd = false;
    std::string m_oppTurnEndMsg;

    /// The striker is being dragged. Scene pixels.
    bool m_bStrikerMove = false;
    Vec2 m_strikerMovePos{0, 0};
    bool m_bStrikerPosValid = false;
    Vec2 m_strikerValidPos{0, 0};
    /// The formation is being turned. Board pixels.
    bool m_bBreakShotMove = false;
    Vec2 m_breakShotPrev{0, 0};
    Vec2 m_breakShotCur{0, 0};

    long m_solvePollCnt = 0;
    /// Last, so that its run is over before anything else goes.
    std::unique_ptr<SolveThread> m_solveThread;

private:
    void createEngine();
    void enterState(int state);
    void exitState(int state);
    void runTurnTimer(float dt);
    void runState(float dt);
    void showBoard(bool visible);
    void markEnded(bool win, bool ruleLoss);
    bool beginsDrag(tagCLICK_EVENT_ID event, bool inside) const;

    void recordResult();
    void recordClassicResult();
    void recordOnlineResult();
    void recordStageResult();
};
