#pragma once

#include "engine/core/Geometry.h"
#include "game/Bodies.h"

#include <array>
#include <vector>

class GameEngine;

/// A shot that the computer has scored. Scene pixels.
struct _AiResultData {
    /// Where the striker stands.
    float m_x = 0;
    float m_y = 0;
    /// The point it is aimed through.
    float m_aimPosX = 0;
    float m_aimPosY = 0;
    float m_power = 0;
    float m_score = 0;
};

/// The computer player, shared by all the seats it plays. For each man and pocket worth trying it slides the
/// striker along the baseline, fans the aim out around the man and scores every hit. All of that is geometry,
/// a few trials a frame; no physics is run.
class AiStateData {
public:
    enum Phase {
        PHASE_GATHER = 0,
        PHASE_PLAN = 1,
        PHASE_SEARCH = 2,
        PHASE_CHOOSE = 3,
        PHASE_AIM_ERROR = 100,
        PHASE_FIRE = 200,
    };

    struct Pot {
        b2Body* target;
        /// Metres.
        b2Vec2 pocket;
    };

    struct ScoredShot {
        b2Body* target;
        _AiResultData shot;
    };

    explicit AiStateData(GameEngine* engine = nullptr) { init(engine); }
    void init(GameEngine* engine);
    /// Starts a turn. The aim errors and the last choice are kept.
    void initData();
    void initbestdata() { m_beforeResult = {}; }

    /// One frame of the turn.
    void think(float dt);
    /// One trial of the search, which then moves on to the next angle or place.
    void calcStrikerAi(int attackSide, b2Body* target, b2Vec2 pocket);
    /// The same place and aim as the last choice. Such a shot is not tried again, so a stuck board moves on.
    bool isSameBeforeResult(const _AiResultData* shot) const;

    GameEngine* m_engine = nullptr;
    BodyList m_targetList;
    /// The open ways, and then those of `m_holeSubList`, which are partly blocked.
    std::vector<Pot> m_holeList;
    std::vector<Pot> m_holeSubList;
    std::vector<ScoredShot> m_resultList;
    /// By seat: the aim is off by less than this many hundredths of a degree.
    std::array<int, 4> m_aimError{};

    int m_phase = PHASE_GATHER;
    /// Seconds.
    float m_time = 0;
    bool m_bReady = false;
    /// The current trial, and in the end the chosen shot. Scene pixels.
    Vec2 m_strikerPos{0, 0};
    Vec2 m_aimPos{0, 0};
    float m_power = 0.35f;

    bool m_bBreakShot = false;
    /// A man of the shooter's colour is in a pocket; all but one are.
    bool m_bMyHoled = false;
    bool m_bLastMan = false;
    bool m_bQueenOnBoard = false;

    /// The next entry of `m_holeList`, and the one being searched (no target between two).
    int m_holeIndex = 0;
    b2Body* m_curTarget = nullptr;
    b2Vec2 m_curHole{0, 0};
    /// Pixels from the middle of the baseline: side 0 is towards rising coordinates, side 1 the other way.
    int m_offset = 0;
    int m_offsetSide = 0;
    float m_offsetStep = 7.5f;
    /// Degrees from the straight line to the target: sign 0 is counter-clockwise, sign 1 clockwise.
    float m_angle = 0;
    int m_angleSign = 0;
    float m_angleStep = 1;

    _AiResultData m_beforeResult;

private:
    void gatherTargets();
    void planBreak();
    void planPots();
    void search();
    void choose();
    void applyAimError();
    void fireWhenDue();

    /// False when the striker may not stand there or cannot hit the target.
    bool tryShot(Vec2 place, b2Body* target, b2Vec2 pocket);
    bool isPathBlocked(b2Vec2 from, b2Body* target) const;
    void scoreHit(b2Body* target, b2Vec2 pocket, float cut);
    _AiResultData pickScoredShot() const;
    _AiResultData makeFallbackShot();
    void showShot();
    void enterPhase(Phase phase);
};
