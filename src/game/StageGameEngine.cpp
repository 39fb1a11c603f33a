// A stage's set-up, guide and judgement. See also StageContacts.cpp and StageUndo.cpp.
#include "game/StageGameEngine.h"

#include "foundation/Widgets.h"
#include "foundation/qnutils.h"
#include "game/BoardEffects.h"
#include "game/GameEngineTest.h"
#include "game/GameScreen.h"
#include "game/LineGeometry.h"
#include "game/StageScoring.h"
#include "game/StageSolver.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// By BlockType.
constexpr const char* blockPictures[] = {
    "gameui/ingame_obstacle_square.webp", "gameui/ingame_obstacle_triangle.webp",
    "gameui/ingame_obstacle_pentagon.webp", "gameui/ingame_gameover.webp"};

/// 0 for anything but a numbered white man.
int whiteNumber(b2Body* ball) {
    const _BallData* data = ballData(ball);
    return data && data->m_kind == BALL_WHITE ? data->m_index : 0;
}

} // namespace

StageGameEngine::StageGameEngine(StageSolver* solver, Node* objectLayer, Node* shadowLayer)
    : GameEngine(solver, objectLayer, shadowLayer) {
    init();
}

StageGameEngine::~StageGameEngine() {
    // A heart in flight would report back to this engine.
    m_itemPlusSprite->stopAllActions();
    m_itemMinusSprite->stopAllActions();
}

void StageGameEngine::init() {
    // Both hearts are made once and reused; itemSet places and shows at most one of them for a
    // shot.
    m_itemPlusSprite = addSprite(m_objectLayer, "gameui/ingame_hole_item_1.webp", {0, 0});
    m_itemMinusSprite = addSprite(m_objectLayer, "gameui/ingame_hole_item_2.webp", {0, 0});
    m_itemPlusSprite->setVisible(false);
    m_itemMinusSprite->setVisible(false);
}

void StageGameEngine::gameBoardReset() {
    // The order of these calls gives the bodies their order: setStageData makes the blocks and the
    // men, and gameBallSet adds the striker last. The prediction world gets the same blocks,
    // because setTarget relies on it to see what stands in the way.
    rebuildWorld();
    clearStageDataInfo();
    setStageData(m_solver->m_stageData.get());
    m_testEngine->clearBlock();
    m_testEngine->setBlock(m_solver->m_stageData.get());
    gameBallSet();
    resetTeams();
}

void StageGameEngine::setStageData(const StageData* stage) {
    setLife(stage->m_life);
    m_startLife = stage->m_life;
    for (const _StageBlockData& block : stage->m_blockList)
        addStageBlock(block);
    for (const _StageCMData& man : stage->m_whiteList) {
        const std::string frame = man.number == 0
                                      ? picture::whiteMan
                                      : fmt::format("gameui/ingame_carrommen_num_{}.webp", man.number);
        _BallData* data = ballData(addStageMan(man, BALL_WHITE, frame));
        if (!data)
            continue;
        data->m_bReturned = true;
        if (man.number != 0)
            addWarningLight(data->m_sprite, part::numberLight);
    }
    for (const _StageCMData& man : stage->m_blackList)
        addStageMan(man, BALL_BLACK, picture::blackMan);
}

void StageGameEngine::addStageBlock(const _StageBlockData& block) {
    // The type is an index into blockPictures, so an unknown one must be dropped before the
    // lookup. Fractions of a pixel are cut off the position.
    if (block.hasKnownType())
        addBlock(static_cast<BlockType>(block.type), block.hp, static_cast<int>(block.x),
                 static_cast<int>(block.y), board::blockSize, &block, blockPictures[block.type],
                 block.rotation);
}

b2Body* StageGameEngine::addStageMan(const _StageCMData& man, int kind, const std::string& frame) {
    b2Body* ball = addBall(man.x, man.y, board::manRadius, kind, frame);
    if (_BallData* data = ballData(ball)) {
        data->m_index = man.number;
        data->m_id = man.id;
    }
    return ball;
}

void StageGameEngine::gameBallSet() {
    addStrikerAndResetTurns();
    m_bLifeOut = false;
    m_bWrongNumber = false;
    m_bUndoEmpty = true;
    m_holeItem = {};
    // Both states are passed through for what they set off: the first prepares the turn unless the
    // solver is stopped, and the second draws the hole item. The engine is left in the aim state.
    setGameState(ENGINE_STATE_SETUP);
    setGameState(ENGINE_STATE_AIM);
    checkWhiteNumber();
}

void StageGameEngine::setGameState(int state) {
    m_state = state;
    if (state == ENGINE_STATE_AIM)
        itemSet();
    else if (state == ENGINE_STATE_SETUP && !m_solver->m_bStopped)
        setUpTurn();
}

void StageGameEngine::itemSet() {
    m_holeItem = {};
    StageSolver::hideAndStopObject(m_itemPlusSprite);
    StageSolver::hideAndStopObject(m_itemMinusSprite);

    // One number from 0 to 99 decides. With rates 10 and 5, 0 to 9 give a plus heart, 10 to 14 a
    // minus heart, and the rest none. If the rates add up to more than 100, the plus rate takes
    // its share first.
    const int chance = static_cast<int>(qnutils::rand() % 100);
    const int pocket = static_cast<int>(qnutils::rand() & 3);
    const StageData& stage = *m_solver->m_stageData;
    if (chance >= stage.m_itemPlusRate + stage.m_itemMinusRate)
        return;
    const bool plus = chance < stage.m_itemPlusRate;
    m_holeItem[pocket] = plus ? HOLE_ITEM_PLUS : HOLE_ITEM_MINUS;
    Sprite* heart = plus ? m_itemPlusSprite : m_itemMinusSprite;
    heart->setPosition(board::pockets[pocket]);
    heart->setVisible(true);
}

// Blocks may stand in the way, so here the prediction world has the last word on where the striker stops.
void StageGameEngine::setTarget() {
    if (!m_striker)
        return;
    const auto predict = [this](const b2Body* man) {
        m_ghostPos = board::toPixels(predictShot(man).m_hitPos);
        setGhostAngle();
    };

    if (const auto aimed = findAimedBall()) {
        m_ghostPos = aimed->ghostPos;
        setTargetAngle(aimed->body);
        predict(aimed->body);
        // The man becomes the target only if the prediction hits him and the ghost is no farther
        // from the striker than the wall is.
        if (m_testEngine->m_bHitTarget &&
            getDistance(scenePosition(m_striker), m_ghostPos) <= findAimedWall().second) {
            m_targetBody = aimed->body;
            m_cutDepth = aimed->cutDepth;
            return;
        }
    }
    // Predicts again without a man, since the attempt above may have left its own ghost position
    // behind.
    predict(nullptr);
    m_targetBody = nullptr;
    m_cutDepth = 0;
}

void StageGameEngine::guideLong() {
    m_bLongGuide = true;
    drawLine();
}

void StageGameEngine::flashReturnedBall(Node& container) {
    Sprite* light = addSprite(&container, "gameui/ingame_carrommen_light2.webp", middleOf(&container));
    // Two pulses, 0.8 seconds in all, after which the light removes itself.
    light->setScale(3);
    light->runAction(act::sequence(act::scaleTo(0.2f, 1), act::delay(0.1f), act::scaleTo(0.2f, 3),
                                   act::scaleTo(0.2f, 1), act::delay(0.1f), act::removeSelf()));
}

void StageGameEngine::applyStrikerForceBeginCallBack() {
    // A heart won in the very step that the last life went keeps the game alive, and must not freeze it.
    m_bLifeOut = false;
    saveStageDataInfo();
}

void StageGameEngine::parkFallenBalls() {
    // Counts the balls that fell earlier, so that new ones are parked after them, one diameter
    // apart. With 3 already there, the first new ball takes slot 4, at x = 8 radii.
    std::size_t slot =
        m_holeWhiteList.size() + m_holeQueenList.size() + m_holeBlackList.size() + m_holeShotList.size();
    for (b2Body* ball : m_holeStepList) {
        // Each ball is judged and then taken off before the next one is looked at. If 1 and 2 fall
        // in the same step, 2 passes when 1 comes before it in the list, as 1 is then no longer on
        // the board.
        if (isOnBoard(ball) && !checkHoleInWhite(ball))
            m_bWrongNumber = true;
        const float x = static_cast<float>(++slot) * 2 * board::manRadius;
        takeOffBoard(ball, {x / board::pixelsPerMetre, parkingPlace.y});
    }
}

void StageGameEngine::onBoardAtRest() {
    checkTurnResult();
    setGameState(ENGINE_STATE_IDLE);
}

bool StageGameEngine::checkTurnResult() {
    if (m_solver->m_bStopped)
        return false;
    sortPocketedBalls();
    // A turn that pockets no man of the player's ends the run, so the next one earns a single step
    // again.
    if (!m_bMyHoleIn)
        m_solver->m_combo = 0;

    // A pocketed striker costs foulLives even if a man fell too, a plain miss costs one life, and
    // a man without a foul costs none. With no life left, nothing more is taken.
    if (m_life > 0 && (m_bStrikerHoleIn || !m_bMyHoleIn)) {
        setLife(m_life - (m_bStrikerHoleIn ? scoring::foulLives : 1));
        screen().showHeartWarn();
        if (!m_bStrikerHoleIn && m_striker)
            showLostLife(scenePosition(m_striker));
    }

    // Failure outranks success: pocketing the last white man out of turn, or with no life left,
    // still loses the stage.
    const bool failed = m_bWrongNumber || m_life == 0;
    const bool cleared =
        !m_holeWhiteList.empty() && std::ssize(m_holeWhiteList) >= m_solver->m_stageData->m_whiteCnt;
    if (failed || cleared) {
        if (!failed)
            m_solver->m_score += m_life * scoring::pointsPerSpareLife;
        m_solver->endGame(!failed, false);
        m_solver->refreshUi();
        return false;
    }
    m_solver->refreshUi();
    m_solver->changeState(STATE_NEXT_SHOT);
    // The man who was next may have fallen, so the lights are worked out again for the coming
    // shot.
    checkWhiteNumber();
    return true;
}

bool StageGameEngine::checkHoleInWhite(b2Body* ball) const {
    const int number = whiteNumber(ball);
    // While 2 and 3 are on the board, 3 fails and 2 passes. Equal numbers do not block each other,
    // and a ball without a number counts as 0, which no numbered man is below.
    return std::ranges::none_of(m_ballList, [number](b2Body* other) {
        return isOnBoard(other) && whiteNumber(other) != 0 && whiteNumber(other) < number;
    });
}

void StageGameEngine::checkWhiteNumber() {
    BodyList numbered;
    std::ranges::copy_if(m_ballList, std::back_inserter(numbered),
                         [](b2Body* ball) { return isOnBoard(ball) && whiteNumber(ball) != 0; });
    // With no numbered man left this is the end iterator, which must not be dereferenced; the loop
    // below then does not run. Among equal lowest numbers the first one found counts as next.
    const auto next = std::ranges::min_element(numbered, {}, whiteNumber);
    for (b2Body* man : numbered) {
        if (Node* light = ballData(man)->m_sprite->getChildByName(part::numberLight))
            light->setVisible(man != *next);
    }
}
