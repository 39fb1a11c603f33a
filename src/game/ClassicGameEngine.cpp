// The classic board: its formation, its guide and the end of a shot. The rules are in ClassicRules.cpp.
#include "game/ClassicGameEngine.h"

#include "foundation/TiledSprite.h"
#include "foundation/Widgets.h"
#include "foundation/qnutils.h"
#include "game/AiStateData.h"
#include "game/BoardEffects.h"
#include "game/GameScreen.h"
#include "game/GameSetup.h"
#include "game/LineGeometry.h"
#include "game/StageSolver.h"

#include <algorithm>

namespace {

using Formation = std::array<Vec2, board::menPerColour>;

// Board pixels, by index.
constexpr Vec2 queenPlace{360, 360};
constexpr Formation whitePlaces{{{360, 327.6f},
                                 {360, 295.2f},
                                 {385.4f, 376.2f},
                                 {410.8f, 392.4f},
                                 {334.6f, 376.2f},
                                 {309.2f, 392.4f},
                                 {410.8f, 327.6f},
                                 {360, 424.8f},
                                 {309.2f, 327.6f}}};
constexpr Formation blackPlaces{{{385.4f, 343.8f},
                                 {385.4f, 311.4f},
                                 {410.8f, 360},
                                 {360, 392.4f},
                                 {334.6f, 408.6f},
                                 {385.4f, 408.6f},
                                 {334.6f, 343.8f},
                                 {309.2f, 360},
                                 {334.6f, 311.4f}}};

/// Hundredths of a degree.
constexpr int aimErrorLimit = 50;

// A man's index is his place in the formation. agreeWithOtherDevice sorts by it, so both devices
// need the same order of places. A slot stays null when addBall cannot make the man.
auto addMen(GameEngine& engine, BallKind colour, const char* frame, const Formation& places) {
    std::array<b2Body*, board::menPerColour> men{};
    for (int i = 0; i < board::menPerColour; ++i) {
        men[i] = engine.addBall(places[i].x, places[i].y, board::manRadius, colour, frame);
        if (_BallData* data = ballData(men[i])) {
            data->m_index = i;
            // checkLastCM finds this light again by its name.
            addWarningLight(data->m_sprite, part::lastManLight);
        }
    }
    return men;
}

} // namespace

// The base constructor has already run its own init, so the layers are set when this init adds the
// button to one of them.
ClassicGameEngine::ClassicGameEngine(StageSolver* solver, Node* objectLayer, Node* shadowLayer)
    : GameEngine(solver, objectLayer, shadowLayer) {
    init();
}

// Defined here because the header only declares AiStateData, and unique_ptr needs the whole type
// to delete it.
ClassicGameEngine::~ClassicGameEngine() = default;

// The button starts out invisible until breakShotMove shows it. m_aiState has to exist before
// gameBallSet, which uses it unchecked.
void ClassicGameEngine::init() {
    m_rotateButton = addTouchSprite(m_objectLayer, "gameui/ingame_rotation.webp", board::centre,
                                    {m_solver, &StageSolver::onClick_Breakshot}, guideZOrder);
    m_rotateButton->setOpacity(0);
    m_aiState = std::make_unique<AiStateData>(this);
    // Each error is drawn once, here, and its size is at most 49 hundredths, so just under half a
    // degree.
    for (int& error : m_aiState->m_aimError)
        error = static_cast<int>(qnutils::rand() % aimErrorLimit);
}

// The old bodies and their world go first, which leaves the pocketed lists empty for the new
// pieces. checkLastCM comes last because it reads the fresh team flags and those lists: no colour
// has eight men down yet, so it turns the lights off.
void ClassicGameEngine::gameBoardReset() {
    rebuildWorld();
    gameBallSet();
    resetTeams();
    checkLastCM();
}

void ClassicGameEngine::gameBallSet() {
    m_queen = addBall(queenPlace.x, queenPlace.y, board::manRadius, BALL_QUEEN, picture::queen);
    m_whites = addMen(*this, BALL_WHITE, picture::whiteMan, whitePlaces);
    m_blacks = addMen(*this, BALL_BLACK, picture::blackMan, blackPlaces);
    // This resets the turn to seat 0, which the SETUP state below relies on to place the striker
    // on the right baseline.
    addStrikerAndResetTurns();
    if (m_striker) {
        Node* face = ballData(m_striker)->m_sprite->getChildByName(part::face);
        // Lets the seat colours, placed as a child of the face, fade along with it.
        face->setCascadeOpacity(true);
        place(face, makeSeatStrikers(), middleOf(face))->setName(part::seatColour);
    }
    m_aiState->initbestdata();
    setGameState(ENGINE_STATE_SETUP);
    setGameState(ENGINE_STATE_AIM);
}

// The state is stored before anything acts on it, and a stopped game records SETUP without
// preparing a turn. SYNC_WAIT can lead straight through the judgement into SETUP and AIM, so
// m_state may already be another state when this returns.
void ClassicGameEngine::setGameState(int state) {
    m_state = state;
    if (state == ENGINE_STATE_SETUP && !m_solver->m_bStopped) {
        setUpTurn();
        m_aiState->initData();
    } else if (state == ENGINE_STATE_SYNC_WAIT && m_solver->m_bOppTurnEnd) {
        applyStoredTurnEnd();
    }
}

void ClassicGameEngine::setTarget() {
    if (!m_striker)
        return;
    const auto aimed = findAimedBall();
    const auto [wall, wallDistance] = findAimedWall();
    // The nearer of ball and cushion wins, and a tie goes to the ball: with the wall at 200, a
    // ghost position at 200 still hits and one at 201 does not.
    const bool hits = aimed && getDistance(scenePosition(m_striker), aimed->ghostPos) <= wallDistance;
    m_targetBody = hits ? aimed->body : nullptr;
    m_ghostPos = hits ? aimed->ghostPos : wall;
    m_cutDepth = hits ? aimed->cutDepth : 0;
    // Needs m_ghostPos from above. m_targetAngle keeps its old value when no ball is hit.
    if (hits)
        setTargetAngle(m_targetBody);
    // setGhostAngle reads this prediction, so it has to come after it, also when the target is
    // null.
    predictShot(m_targetBody);
    setGhostAngle();
}

void ClassicGameEngine::gameAi(float dt) {
    // The seat is asked, not the team, since partners share a turn value but may differ in who
    // plays.
    if (m_striker && isPlayerDataAi(m_playerIndex))
        m_aiState->think(dt);
}

void ClassicGameEngine::breakShotMove(bool on) {
    m_rotateButton->setOpacity(on ? 255 : 0);
}

void ClassicGameEngine::flashReturnedBall(Node& container) {
    // Three rounds of 0.2 s up and 0.2 s down take 1.2 s, then the light removes itself.
    addSprite(&container, "gameui/ingame_carrommen_light.webp", middleOf(&container))
        ->runAction(act::sequence(act::repeat(act::sequence(act::fadeTo(0.2f, 255), act::fadeTo(0.2f, 0)), 3),
                                  act::removeSelf()));
}

void ClassicGameEngine::applyStrikerForceBeginCallBack() {
    if (GameSetup::isOnlineGame())
        screen().hideMultiTimerWarn();
    // Taken before the shot changes anything; agreeWithOtherDevice compares the final board with
    // it.
    if (GameSetup::hasRealOpponent())
        m_boardBeforeShot = boardAsWatched();
}

void ClassicGameEngine::parkFallenBalls() {
    // A ball that met two sensors in one step is listed twice, but takeOffBoard counts it once.
    for (b2Body* ball : m_holeStepList)
        takeOffBoard(ball);
}

void ClassicGameEngine::onBoardAtRest() {
    if (!GameSetup::hasRealOpponent()) {
        multiTurnEndSync();
        return;
    }
    // Only the shooter's board is sent. The watcher just waits for it.
    if (isMyturn())
        screen().sendMsg_TurnEnd(true, ++screen().m_sendMsgIdx, TURN_APPLY_ALWAYS, TURN_END);
    // Leaving MOVING also keeps StepEnd from reporting the same rest again. If the message came
    // early, it is applied at once.
    setGameState(ENGINE_STATE_SYNC_WAIT);
}

void ClassicGameEngine::multiTurnEndSync() {
    // Must precede checkTurnResult, which empties the shot's list into the lists by kind.
    if (GameSetup::hasRealOpponent())
        agreeWithOtherDevice();
    const bool goesOn = checkTurnResult();
    // Entered even when the game is over, so the state does not stay at MOVING or SYNC_WAIT. Only
    // a game that goes on reaches AIM.
    setGameState(ENGINE_STATE_SETUP);
    if (goesOn)
        setGameState(ENGINE_STATE_AIM);
}

void ClassicGameEngine::applyStoredTurnEnd() {
    // Cleared first, so that a later wait does not apply this message again.
    m_solver->m_bOppTurnEnd = false;
    screen().setOppMsgBoard(m_solver->m_oppTurnEndMsg);
    screen().refreshUi();
    screen().reFreshOppBoard();
    screen().reFreshMultiMyBoard();
    // The shooter's board has to be in place by now, because the judgement compares it with the
    // board before the shot.
    multiTurnEndSync();
    screen().sendMsg_TurnEnd_ACk();
    m_solver->m_oppTurnEndMsg.clear();
}

// The shooter mirrors its board as the watcher does on receiving it, so both get the very same numbers.
std::vector<b2Vec2> ClassicGameEngine::boardAsWatched() const {
    // The places follow m_ballList, so two results can be compared entry by entry. Both are taken
    // before the turn passes, hence mirrored alike.
    std::vector<b2Vec2> places;
    for (b2Body* ball : m_ballList) {
        // The striker's own movement must not count as a change of the board.
        if (ball == m_striker)
            continue;
        const b2Vec2 position = isMyturn() ? board::mirrored(ball->GetPosition()) : ball->GetPosition();
        // Pocketed balls all get one fixed place, wherever they are really parked, so a fallen man
        // still shows up as a change.
        places.push_back(isOnBoard(ball) ? position : parkingPlace);
    }
    return places;
}

// The watcher's replay can differ from the shot, and only the boards before and after it are sent. So nothing
// that the replay alone knows, neither the order in which men fell nor what it touched, may reach the rules.
void ClassicGameEngine::agreeWithOtherDevice() {
    // The order decides which men a foul returns, as returnOwedMen starts at the front. Whites 5
    // and 2, fallen in that order, are listed as 2 and 5 on both devices.
    std::ranges::sort(m_holeShotList, {}, [](b2Body* ball) {
        const _BallData* data = ballData(ball);
        return data ? std::pair(data->m_kind, data->m_index) : std::pair(-1, 0);
    });
    // Replaces what the contacts recorded: the striker counts as having touched something when any
    // other ball moved or fell.
    m_bStrikerTouch = boardAsWatched() != m_boardBeforeShot;
}
