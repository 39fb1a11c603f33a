// How the player makes a shot: drags on the board, the power slider, the shoot button and the two items.
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "game/GameEngine.h"
#include "game/StageSolver.h"
#include "play/widgets/Huds.h"
#include "play/widgets/PowerControl.h"

#include <glm/common.hpp>

#include <cmath>

namespace {

/// A drag across the whole board turns the aim by this many degrees.
constexpr float aimDegreesPerBoard = 60;

/// Degrees, counter-clockwise: the aim follows the finger round the striker, along the drag's main axis.
float aimTurn(Vec2 from, Vec2 to, Vec2 striker) {
    const Vec2 move = to - from;
    const float pixels = std::abs(move.x) >= std::abs(move.y) ? (to.y > striker.y ? -move.x : move.x)
                                                              : (to.x < striker.x ? -move.y : move.y);
    return pixels * aimDegreesPerBoard / board::frame.width;
}

/// Only one drag in five is shown to the opponent: the shot itself carries all that matters.
bool drawsLiveUpdate() {
    return qnutils::rand() % 100 < 20;
}

} // namespace

bool PlayScene::canControl() const {
    return isTouchEnabled() && m_solver->isUserControlOn() && m_solver->isGameStateControlOn();
}

bool PlayScene::isPausable() const {
    return !m_solver->isGameEndPorcess() &&
           (m_solver->m_state == STATE_PLAY || m_solver->m_state == STATE_SHOT);
}

// The board

bool PlayScene::OnClick_stage_back(Ref*, Touch* touch, tagCLICK_EVENT_ID event, int, bool inside) {
    if (!canControl())
        return false;
    if (!inside) {
        endBoardDrag();
        return false;
    }

    const Vec2 boardPoint = m_boardTouch->convertToNodeSpace(touch->location);
    const Vec2 scenePoint = boardPoint + board::frame.origin();
    if (m_solver->m_bStrikerMove)
        dragStriker(event, scenePoint);
    else if (m_solver->m_bBreakShotMove)
        dragFormation(event, boardPoint);
    else
        dragAim(event, scenePoint);
    // Kept for every kind of drag: one that has left the board turns the aim when it comes back.
    m_aimPrevPos = scenePoint;
    return true;
}

void PlayScene::endBoardDrag() {
    if (m_solver->m_bStrikerMove)
        m_solver->setStrikerPosMoveEnd();
    if (m_solver->m_bBreakShotMove)
        m_solver->setBreakShotMoveEnd();
}

/// A finger that lifts under the layer is never heard of, so its drag would pass to the next touch.
void PlayScene::onAddedLayer() {
    endBoardDrag();
}

void PlayScene::dragStriker(tagCLICK_EVENT_ID event, Vec2 scenePoint) {
    if (event != CLICK_EVENT_ENDED) {
        m_solver->checkStrikerPos(scenePoint.x, scenePoint.y);
        return;
    }
    m_solver->setStrikerPosMoveEnd();
    sharePlacement();
}

void PlayScene::dragFormation(tagCLICK_EVENT_ID event, Vec2 boardPoint) {
    switch (event) {
    case CLICK_EVENT_BEGAN: m_solver->setBreakShotMoveStart(boardPoint); break;
    case CLICK_EVENT_MOVED: m_solver->setBreakShotMove(boardPoint); break;
    case CLICK_EVENT_ENDED:
        m_solver->setBreakShotMoveEnd();
        if (hasRealOpponent() && drawsLiveUpdate())
            sendMsg_TurnEnd(true, ++m_sendMsgIdx, TURN_APPLY_IF_NEWER, TURN_FORMATION);
        break;
    }
}

void PlayScene::dragAim(tagCLICK_EVENT_ID event, Vec2 scenePoint) {
    if (event == CLICK_EVENT_MOVED)
        engine().addStrikerAngle(aimTurn(m_aimPrevPos, scenePoint, scenePosition(engine().getStrikerBody())),
                                 false);
    else if (event == CLICK_EVENT_ENDED)
        sharePlacement();
}

/// Online the striker stands on whole pixels, which mirror exactly.
void PlayScene::sharePlacement() {
    if (!hasRealOpponent())
        return;
    b2Body* striker = engine().getStrikerBody();
    const Vec2 at = glm::trunc(scenePosition(striker));
    moveBody(striker, board::toMetres(at));

    const b2Vec2 aim = engine().m_aimDir;
    if (drawsLiveUpdate())
        sendMsg_Control(true, ++m_sendMsgIdx, TURN_APPLY_IF_NEWER, TURN_PLACEMENT, at.x, at.y, aim.x, aim.y,
                        0);
}

// Power

bool PlayScene::onClick_Power(Ref*, Touch* touch, tagCLICK_EVENT_ID event, int, bool inside) {
    // The turn can end under the finger, and the percentage must not outstay it.
    const bool claimed = canControl() && inside;
    const bool sliding = claimed && event != CLICK_EVENT_ENDED;
    if (sliding)
        m_power->setPower(m_power->powerUnder(*touch));
    m_power->showPercentage(sliding);
    return claimed;
}

bool PlayScene::onClick_Shoot(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return canControl() && onTap(event, inside, "SND_GAME_SHOOT", [this] {
               // Another finger may still hold the striker or the formation.
               endBoardDrag();
               if (const float power = m_power->getPower(); power > 0)
                   engine().applyStrikerForce(power);
           });
}

void PlayScene::setPowerImg(float power) {
    m_power->setPower(power);
}

float PlayScene::getPowerKnobX() {
    return m_power->getKnobX();
}

// Items

bool PlayScene::onClick_Undo(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return canControl() &&
           onTap(event, inside, [this] { useItem(slot::undoItems, engine().canUndo(), &GameEngine::undo); });
}

bool PlayScene::onClick_GuideLong(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return canControl() && onTap(event, inside, [this] {
               useItem(slot::longGuideItems, !engine().m_bLongGuide, &GameEngine::guideLong);
           });
}

void PlayScene::useItem(AppSlot owned, bool wouldHelp, void (GameEngine::*apply)()) {
    if (saveData().getAppDataInt(owned) <= 0) {
        noItemEnd();
    } else if (wouldHelp) {
        saveData().addAppDataInt(owned, -1);
        (engine().*apply)();
        refreshUi();
        appManager().saveSaveData();
    }
}

void PlayScene::refreshItemOpen() {
    if (m_stageHud)
        m_stageHud->enableOfferedItems();
}

bool PlayScene::OnClick_Pause(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return isPausable() && onTap(event, inside, [this] { setPaues(true); });
}
