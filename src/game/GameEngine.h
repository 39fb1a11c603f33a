#pragma once

#include "game/BoardWorld.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class GameEngineTest;
class GameScreen;
class Sprite;
class StageSolver;
class TiledSprite;
class TouchSprite;

enum EngineState {
    ENGINE_STATE_IDLE = 0,
    /// The striker goes to the baseline and the aim is reset.
    ENGINE_STATE_SETUP = 1,
    /// The only state in which the striker may be moved, aimed and fired.
    ENGINE_STATE_AIM = 2,
    /// The only state in which the world is stepped.
    ENGINE_STATE_MOVING = 3,
    /// Online: the shot is over, and is judged once both devices hold the shooter's board.
    ENGINE_STATE_SYNC_WAIT = 4,
};

struct _TeamResultData {
    int m_team = 0;
    int m_playerCnt = 0;
    /// A man of the team's colour has fallen and none is owed, so the team may pocket the queen.
    bool m_bColorOpen = false;
    /// The team pocketed the queen and must cover it with its next shot.
    bool m_bQueenPending = false;
    bool m_bQueenCovered = false;
    /// The screen has announced the cover.
    bool m_bCoverShown = false;
    /// Men owed to the board that could not yet be returned.
    int m_penaltyCnt = 0;

    bool m_bWin = false;
    bool m_bRuleLoss = false;
    int m_score = 0;
};

struct _PlayerData {
    bool m_bAi = false;
};

/// The board as it is played and shown: its pieces and their sprites, the striker and the aiming guide, and
/// whose turn it is. ClassicGameEngine and StageGameEngine add the rules. Positions are scene pixels unless a
/// comment says otherwise. Body pointers last until the next gameBoardReset.
class GameEngine : public BoardWorld {
public:
    /// All three outlive the engine.
    GameEngine(StageSolver* solver, Node* objectLayer, Node* shadowLayer);
    ~GameEngine() override;

    // The game

    virtual void gameBoardReset() = 0;
    void gameBoardClear();
    virtual void gameBallSet() = 0;
    virtual void setGameState(int state) = 0;
    /// Runs the fixed steps that are due, then brings the sprites up to date.
    void Step(float dt);
    /// Parks what fell, removes what broke, and ends the shot when the board is at rest.
    void StepEnd();
    void syncBodyPos(float dt);
    /// The hook for drawing between two fixed steps. No variant does.
    virtual void interpolate(float /*alpha*/) {}
    /// Judges the shot that has just ended. True when the game goes on.
    virtual bool checkTurnResult() = 0;
    /// Passes the turn to the next seat.
    void turnOver();
    void draw(Renderer& renderer, const Transform& sceneToWorld) override;

    // These do nothing in the variant that they do not concern.

    virtual void gameAi(float /*dt*/) {}
    virtual void breakShotMove(bool /*on*/) {}
    virtual void multiTurnEndSync() {}
    virtual void setStageData(const StageData* /*stage*/) {}
    virtual void continueGame() {}
    virtual void undo() {}
    virtual bool canUndo() const { return false; }
    virtual void guideLong() {}

    // Turns and seats

    int getTurn() const { return m_turn; }
    void setTurn(int turn) { m_turn = turn; }
    int getMyTurnIndex() const { return m_myTurnIndex; }
    void setMyTurnIndex(int turn) { m_myTurnIndex = turn; }
    int getOppTurnIndex() const { return m_oppTurnIndex; }
    void setOppTurnIndex(int turn) { m_oppTurnIndex = turn; }
    bool isMyturn() const { return m_turn == m_myTurnIndex; }
    int getPlayerIndex() const { return m_playerIndex; }
    /// The shooter's side, an index into board::baselines.
    int getAttackDir() const;
    int getState() const { return m_state; }
    bool isBreakShot() const { return m_bBreakShot; }
    int getLife() const { return m_life; }
    void setLife(int life) { m_life = life > 0 ? life : 0; }
    void setMaxPlayerCnt(int count) { m_maxPlayerCnt = count; }
    void setAiInfo(bool seat0, bool seat1, bool seat2, bool seat3);
    bool isPlayerDataAi(int seat) const;
    void setTeamResultInfo(int team, bool win, bool ruleLoss, int score);

    // Pieces. The makers take board pixels and return null when the body or its picture cannot be made.

    b2Body* addBall(float x, float y, float radius, int kind, const std::string& frameName, float angle = 0);
    b2Body* addBlock(BlockType type, int hp, int x, int y, float size, const _StageBlockData* record,
                     const std::string& frameName, float rotationDeg);
    // clang-format off
    template <class... Args> b2Body* addBlockCircle(Args&&... args)   { return addBlock(BLOCK_CIRCLE, args...); }
    template <class... Args> b2Body* addBlockBox(Args&&... args)      { return addBlock(BLOCK_BOX, args...); }
    template <class... Args> b2Body* addBlockTriangle(Args&&... args) { return addBlock(BLOCK_TRIANGLE, args...); }
    template <class... Args> b2Body* addBlockPentagon(Args&&... args) { return addBlock(BLOCK_PENTAGON, args...); }
    // clang-format on
    void removeBallBody(b2Body* ball, bool flag = false) override;
    void removeBlockBody(BlockType type, b2Body* block, bool broken) override;

    b2Body* getStrikerBody() const { return m_striker; }
    b2Body* getQueenBody() const { return m_queen; }
    /// Null when there is none.
    b2Body* findBall(int kind, int index) const;
    /// The pocketed men of BALL_WHITE or BALL_BLACK, or the pocketed BALL_QUEEN.
    BodyList& pocketedList(int kind);
    /// The box overlaps the bounds of a ball other than the striker.
    bool isCollideBallsAABB(float x, float y, float hw, float hh) const;

    /// Turns the men counter-clockwise about the queen.
    void setBreakShotAngleRad(float radians);
    /// Puts a ball back on the centre, or on the first free point of widening rings around it.
    void setBallRePosRedCenter(b2Body* ball);
    /// Parks a ball and, if it was on the board, counts it as pocketed in this shot.
    void takeOffBoard(b2Body* ball);
    /// Takes back takeOffBoard, leaving the ball for the caller to move.
    void putBackOnBoard(b2Body* ball);

    // Contacts

    void BeginContact(b2Contact* contact) override;
    void setCollideWall(b2Body* ball);
    void setCollideBall(b2Body* a, b2Body* b);
    virtual void setCollideBlock(b2Body* /*block*/) {}
    void setCollideHoleBody_Carromman(b2Body* ball, int pocket);
    void setCollideHoleBody_Striker(b2Body* ball, int pocket);
    void addTurnHoleBall(b2Body* ball) { m_holeStepList.push_back(ball); }

    // The striker. Nothing happens without one, or for numbers that are not finite.

    /// Whether the striker may stand there. Moves the marker there too, red when a man is in the way.
    bool checkStrikerPos(float x, float y);
    void setStrikerPos(float x, float y);
    /// Puts it on the free point nearest the middle of the shooter's baseline. A power other than 0 is shown.
    void setStrikerPosAttack(float power);
    /// Aims at a point. These three act only while aiming, unless forced.
    void setStrikerAngle(float x, float y, bool force);
    void setStrikerAngleDir(float dx, float dy);
    /// Counter-clockwise.
    void addStrikerAngle(float degrees, bool force);
    /// Fires from the whole pixel under the striker. Only while aiming, and never in a stopped game.
    void applyStrikerForce(float power);

    void showStrikerMove();
    void hideStrikerMove();
    /// Works out what the aim would hit, for drawLine to show.
    virtual void setTarget() = 0;
    void drawLine();
    void hideLine();

    StageSolver* m_solver;
    std::unique_ptr<GameEngineTest> m_testEngine;
    Node* m_shadowLayer;
    Node* m_objectLayer;

    /// By turn value.
    std::array<_TeamResultData, 2> m_teams;
    /// By seat.
    std::array<_PlayerData, 4> m_players;

    b2Body* m_striker = nullptr;
    b2Body* m_queen = nullptr;
    /// The classic formation, by index.
    std::array<b2Body*, board::menPerColour> m_whites{};
    std::array<b2Body*, board::menPerColour> m_blacks{};

    /// A pocketed ball passes from the list of the fixed step to that of the shot and then, once the shot is
    /// judged, to that of its kind. Each is oldest first.
    BodyList m_holeStepList;
    BodyList m_holeShotList;
    BodyList m_holeQueenList;
    BodyList m_holeWhiteList;
    BodyList m_holeBlackList;
    /// To be destroyed at the end of the fixed step.
    BodyList m_removeBallList;
    BodyList m_removeCircleList;
    BodyList m_removeBoxList;
    BodyList m_removeTriangleList;
    BodyList m_removePentagonList;

    b2Vec2 m_aimDir{0, 1};
    /// The angles are rotations of guide sprites: 180 less the direction in degrees.
    float m_aimAngle = 0;
    /// The striker's centre as it meets its target or the cushion, and its way on from there.
    Vec2 m_ghostPos{0, 0};
    float m_ghostAngle = 0;
    /// The ball that the aim would hit, or null, and its way on.
    b2Body* m_targetBody = nullptr;
    float m_targetAngle = 0;
    /// From 0 pixels for a graze to 34 for a full hit.
    float m_cutDepth = 0;

    RefPtr<TiledSprite> m_ghostRing;
    RefPtr<Sprite> m_targetGuide;
    RefPtr<Sprite> m_ghostGuide;
    RefPtr<Sprite> m_strikerGuide;
    RefPtr<TouchSprite> m_strikerTouch;
    /// Stands in for the striker while it is dragged.
    RefPtr<TiledSprite> m_strikerMoveSprite;

    int m_state = ENGINE_STATE_IDLE;
    /// The opening break is still to be completed.
    bool m_bBreakShot = false;
    int m_shotCnt = 0;
    /// The team to shoot, 0 or 1.
    int m_turn = 0;
    int m_myTurnIndex = 0;
    int m_oppTurnIndex = 1;
    /// The seat to shoot, 0..3.
    int m_playerIndex = 0;
    int m_maxPlayerCnt = 2;

    /// In this shot: the striker touched a ball; a man of the shooter's colour, the striker, the queen fell.
    bool m_bStrikerTouch = false;
    bool m_bMyHoleIn = false;
    bool m_bStrikerHoleIn = false;
    bool m_bQueenHoleIn = false;

    int m_life = 0;
    /// Until the next shot.
    bool m_bLongGuide = false;

protected:
    /// The nearest ball on the aim line.
    struct AimedBall {
        b2Body* body;
        Vec2 ghostPos;
        float cutDepth;
    };

    virtual void applyStrikerForceBeginCallBack() {}
    virtual void applyStrikerForceEndCallBack() {}
    virtual void OnDestroyBlockBody(b2Body* /*block*/, bool /*broken*/) {}
    /// A ball has touched the pocket's sensor for men, or that for the striker. It may be of either kind.
    virtual void holeInCM(b2Body* /*ball*/, int /*pocket*/) {}
    virtual void holeInStriker(b2Body* /*ball*/, int /*pocket*/) {}
    /// Takes the balls of `m_holeStepList` off the board.
    virtual void parkFallenBalls() = 0;
    virtual bool isShotCutShort() const { return false; }
    virtual void onBoardAtRest() = 0;
    virtual void flashReturnedBall(Node& container) = 0;

    GameScreen& screen() const;
    BodyList& removalList(BlockType type);
    void rebuildWorld();
    void resetTeams();
    /// Makes the striker and gives the first turn, and the break, to seat 0.
    void addStrikerAndResetTurns();
    /// Puts the striker on the baseline, aimed at the centre.
    void setUpTurn();
    void takeOffBoard(b2Body* ball, b2Vec2 parking);
    /// Moves the balls of `m_holeShotList` to the lists of their kinds and sets the shot's flags.
    void sortPocketedBalls();

    void aimAlong(b2Vec2 direction);
    std::optional<AimedBall> findAimedBall() const;
    /// Where the aim line reaches the cushion, and how far that is; both zero when it never does.
    std::pair<Vec2, float> findAimedWall() const;
    /// Runs the prediction world with this ball, or with none.
    const GameEngineTest& predictShot(const b2Body* ball);
    /// Sets `m_targetAngle` for a ball that is touched from `m_ghostPos`.
    void setTargetAngle(const b2Body* ball);
    /// Sets `m_ghostAngle` from `m_ghostPos` and the last prediction.
    void setGhostAngle();

private:
    void init();
    void createGuides();
    bool mayAim(bool force) const;
    void clearShotFlags();
    void setStrikerOpacity(std::uint8_t opacity);
    Vec2 findBaselinePlace();
    Vec2 findReturnPlace(const b2Body* ball) const;
};
