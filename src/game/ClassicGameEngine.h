#pragma once

#include "game/GameEngine.h"

#include <memory>
#include <vector>

class AiStateData;

/// The game for two teams, on one device or online. Team 0 plays white and team 1 black; with four seats,
/// partners sit opposite each other.
class ClassicGameEngine : public GameEngine {
public:
    ClassicGameEngine(StageSolver* solver, Node* objectLayer, Node* shadowLayer);
    ~ClassicGameEngine() override;

    void gameBoardReset() override;
    void gameBallSet() override;
    void setGameState(int state) override;
    void setTarget() override;
    void gameAi(float dt) override;
    void breakShotMove(bool on) override;

    /// In a stopped game it still works out the scores of a shot that ends it, and does nothing else.
    bool checkTurnResult() override;
    /// Judges the shot and sets up the next. Online, call it once both devices hold the shooter's board.
    void multiTurnEndSync() override;
    /// Lights a colour's last man while it would be a mistake to pocket him.
    void checkLastCM();
    /// Stores the scores as this device sees them.
    void setScore(long long shooterScore, long long otherScore);

    /// Over the queen; dragging from it turns the formation before the break.
    RefPtr<TouchSprite> m_rotateButton;
    std::unique_ptr<AiStateData> m_aiState;

private:
    void init();
    void applyStrikerForceBeginCallBack() override;
    void parkFallenBalls() override;
    void onBoardAtRest() override;
    void flashReturnedBall(Node& container) override;
    void applyStoredTurnEnd();

    std::vector<b2Vec2> boardAsWatched() const;
    void agreeWithOtherDevice();
    bool endGameIfDecided();
    void judgeQueen();
    void returnQueen();
    void returnOwedMen(int team);
    bool shooterKeepsTurn();

    /// Online: boardAsWatched when the striker was fired.
    std::vector<b2Vec2> m_boardBeforeShot;
};
