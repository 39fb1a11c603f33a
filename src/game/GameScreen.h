#pragma once

#include <string>

class Node;

/// The first argument of GameScreen::showEffectLayer.
enum EffectLayerType {
    EFFECT_WAIT = 0, ///< Kind 1 also shows that the opponent is awaited.
    EFFECT_READY = 1,
    EFFECT_TURN = 2,
    EFFECT_TUTORIAL = 3, ///< Kind: the stage's number from 1, or 2 in a classic game.
    EFFECT_TEXT = 4,     ///< Kind 2: time over.
    EFFECT_RESULT_WIN = 5,
    EFFECT_RESULT_LOSE = 6,
    EFFECT_RESULT_MULTI = 7, ///< Kind 0: won, 1: lost.
};

/// The "result" of the game-end messages, seen from their sender.
enum MatchResult {
    MATCH_WON = 0,
    MATCH_LOST = 1,
    MATCH_LOST_BY_RULE = 2,
};

/// The "cd" of a turn message: what it carries.
enum TurnContent {
    TURN_PLACEMENT = 0,
    TURN_FORMATION = 1,
    TURN_SHOT = 2,
    TURN_END = 3,
};

/// The "ki" of a turn message: when the receiver applies it.
enum TurnDelivery {
    TURN_APPLY_ALWAYS = 0,
    TURN_APPLY_IF_NEWER = 1,
};

/// All that a game needs from whatever shows it: PlayScene, or a screenless stand-in. It outlives its
/// StageSolver. Positions are scene pixels.
class GameScreen {
public:
    /// The number of the last turn message sent.
    int m_sendMsgIdx = 0;
    int m_tutorialPage = 0;

    // The board and its controls. Both layers exist before the StageSolver is made.

    virtual Node* getObjectLayer() = 0;
    virtual Node* getShadowLayer() = 0;
    /// No modal layer covers the scene.
    virtual bool acceptsBoardTouches() = 0;
    virtual void setPowerImg(float power) = 0;
    /// In the pixels of the knob's track; this is how a shot's power is sent to the opponent.
    virtual float getPowerKnobX() = 0;
    virtual void refreshUi() = 0;
    virtual void resetStarPos_Stage() = 0;
    /// The stage could not be read (the reason is in the log) and the game is stopped: leave for the menu.
    /// Called from StageSolver::startGame.
    virtual void onStageUnavailable() = 0;

    // Overlays and effects

    virtual void showEffectLayer(int type, int kind) = 0;
    virtual void hideEffectLayer(float dt) = 0;
    virtual void hideOppWaitEffect(float dt) = 0;
    /// Called every frame of STATE_READY, which it ends with StageSolver::startGame.
    virtual void showStart(float dt) = 0;
    virtual void showHeartWarn() = 0;
    virtual void showHoleInEffect(float x, float y) = 0;
    virtual void showHoleInBallEffect(int kind, float x, float y) = 0;
    virtual void showMultiTimeWarn(float dt) = 0;
    virtual void hideMultiTimerWarn() = 0;

    // Online matches

    virtual void sendMsg_Control_power(bool reliable, int ti, int ki, int cd, float x, float y, float dx,
                                       float dy, float power) = 0;
    virtual void sendMsg_TurnEnd(bool reliable, int ti, int ki, int cd) = 0;
    virtual void sendMsg_TurnEnd_ACk() = 0;
    virtual void sendMsg_TimeOver() = 0;
    virtual void sendMsg_GameEnd_Wait(int result) = 0;
    virtual void setOppMsgBoard(const std::string& text) = 0;
    virtual void reFreshOppBoard() {}
    virtual void reFreshMultiMyBoard() {}

    // Reports at the end of a game

    virtual void sendSingleAchievement() = 0;
    virtual void sendSingleAchievement2() = 0;
    virtual void sendMultiAchievement() = 0;
    virtual void sendProgressAchievement() = 0;
    virtual void sendMultiWinProgressAchievement() = 0;
    virtual void sendLeaderBoardScore_SingleStar() = 0;
    virtual void sendLeaderBoardScore_SingleClear() = 0;
    virtual void sendLeaderBoardScore_ArcadeScore() = 0;
    virtual void sendLeaderBoardScore_MultiWin() = 0;
    virtual void checkReview() = 0;
    /// Adds the gold of a won online match to the progress, which is then saved together with the win.
    virtual void payMatchWin() {}

protected:
    ~GameScreen() = default;
};
