// Dragging the striker along its baseline, and turning the formation before the break.
#include "game/GameEngine.h"
#include "game/GameScreen.h"
#include "game/LineGeometry.h"
#include "game/StageSolver.h"

bool StageSolver::beginsDrag(tagCLICK_EVENT_ID event, bool inside) const {
    // Only the first touch inside can begin a drag, and only while the engine is aiming and the
    // shooter is a person here.
    return event == CLICK_EVENT_BEGAN && inside && m_scene->acceptsBoardTouches() &&
           m_engine->getStrikerBody() && m_engine->getState() == ENGINE_STATE_AIM && isUserControlOn();
}

bool StageSolver::onClick_Striker(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    if (beginsDrag(event, inside)) {
        // Starts from where the striker stands, because checkStrikerPos changes one coordinate and
        // the other must already lie on the baseline.
        m_strikerMovePos = scenePosition(m_engine->getStrikerBody());
        setStrikerMove(true);
    }
    return false;
}

bool StageSolver::onClick_Breakshot(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    if (beginsDrag(event, inside) && m_engine->isBreakShot()) {
        m_bBreakShotMove = true;
        m_engine->breakShotMove(true);
    }
    return false;
}

void StageSolver::setStrikerMove(bool on) {
    if (on == m_bStrikerMove)
        return;
    m_bStrikerMove = on;
    // A drag that never finds a free point leaves this false, and setStrikerPosMoveEnd then does
    // not move the striker.
    m_bStrikerPosValid = false;
    if (on) {
        m_engine->hideLine();
        m_engine->showStrikerMove();
    } else {
        m_engine->hideStrikerMove();
        m_engine->setTarget();
        m_engine->drawLine();
    }
}

bool StageSolver::checkStrikerPos(float x, float y) {
    // Odd attack directions slide the striker along y, even ones along x.
    if (m_engine->getAttackDir() % 2 == 1)
        m_strikerMovePos.y = y;
    else
        m_strikerMovePos.x = x;
    // On a refusal m_strikerMovePos keeps the blocked point, while m_strikerValidPos still holds
    // the last free one.
    if (!m_engine->checkStrikerPos(m_strikerMovePos.x, m_strikerMovePos.y))
        return false;
    m_bStrikerPosValid = true;
    m_strikerValidPos = m_strikerMovePos;
    return true;
}

void StageSolver::setStrikerPosMoveEnd() {
    if (m_bStrikerPosValid)
        m_engine->setStrikerPos(m_strikerValidPos.x, m_strikerValidPos.y);
    setStrikerMove(false);
}

void StageSolver::setBreakShotMove(Vec2 point) {
    const b2Body* queen = m_engine->getQueenBody();
    if (!queen)
        return;
    // Subtracting board::bottom brings the queen's scene position into board pixels, the unit of
    // the touch points.
    const Vec2 pivot = scenePosition(queen) - Vec2(0, board::bottom);
    const Vec2 from = normalised(m_breakShotPrev - pivot);
    const Vec2 to = normalised(point - pivot);
    m_engine->setBreakShotAngleRad(Vec2Angle({from.x, from.y}, {to.x, to.y}));
    // The next call measures from here, so each angle handed to the engine covers just one step of
    // the drag.
    m_breakShotPrev = m_breakShotCur = point;
}

void StageSolver::setBreakShotMoveEnd() {
    m_bBreakShotMove = false;
    m_engine->breakShotMove(false);
}
