// The engine's life, its clock, the turns and the contacts. See also GameEnginePieces.cpp and
// GameEngineStriker.cpp.
#include "game/GameEngine.h"

#include "foundation/TiledSprite.h"
#include "foundation/Widgets.h"
#include "game/BoardEffects.h"
#include "game/GameEngineTest.h"
#include "game/GameScreen.h"
#include "game/GameSetup.h"
#include "game/StageSolver.h"

GameEngine::GameEngine(StageSolver* solver, Node* objectLayer, Node* shadowLayer)
    : m_solver(solver), m_testEngine(std::make_unique<GameEngineTest>()), m_shadowLayer(shadowLayer),
      m_objectLayer(objectLayer) {
    init();
}

// The variant's part is already destroyed here, so virtual calls made during the clean-up no
// longer reach its overrides.
GameEngine::~GameEngine() {
    world_destroy();
}

void GameEngine::init() {
    // Provisional: resetTeams fills in the real number of players.
    m_teams = {{{.m_team = 0, .m_playerCnt = 2}, {.m_team = 1, .m_playerCnt = 2}}};
    createGuides();
    hideStrikerMove();
}

GameScreen& GameEngine::screen() const {
    return *m_solver->m_scene;
}

BodyList& GameEngine::removalList(BlockType type) {
    // Indexed by the BlockType value, so the order here must match the enum: box, triangle,
    // pentagon, circle.
    BodyList* const lists[] = {&m_removeBoxList, &m_removeTriangleList, &m_removePentagonList,
                               &m_removeCircleList};
    return *lists[type];
}

void GameEngine::gameBoardClear() {
    m_world->ClearForces();
    // Each removal also takes the body out of every list that holds it.
    removeAllBallBody();
    clearBlock();
}

// The bodies go while their world still exists; destroying the world first would leave dangling
// pointers in the lists.
void GameEngine::rebuildWorld() {
    gameBoardClear();
    world_destroy();
    world_init();
}

void GameEngine::resetTeams() {
    // Four seats give 2 players a team, two seats give 1.
    for (int team : {0, 1})
        m_teams[team] = {.m_team = team, .m_playerCnt = m_maxPlayerCnt / 2};
}

void GameEngine::addStrikerAndResetTurns() {
    const Vec2 start = board::baselines[0].centre;
    // addBall takes board pixels, so the scene's y is brought down by the bottom of the board.
    m_striker =
        addBall(start.x, start.y - board::bottom, board::strikerRadius, BALL_STRIKER, picture::striker);
    if (m_striker) {
        Node* container = ballData(m_striker)->m_sprite;
        m_strikerTouch = addTouchSprite(container, picture::striker, middleOf(container),
                                        {m_solver, &StageSolver::onClick_Striker});
        // An invisible sprite of twice the size makes the striker easier to grab than its picture
        // alone.
        m_strikerTouch->setScale(2);
        m_strikerTouch->setOpacity(0);
    }
    m_playerIndex = 0;
    m_turn = 0;
    m_bBreakShot = true;
    m_shotCnt = 0;
    m_bLongGuide = false;
    clearShotFlags();
}

void GameEngine::clearShotFlags() {
    m_bStrikerTouch = m_bMyHoleIn = m_bStrikerHoleIn = m_bQueenHoleIn = false;
}

// The clean-up in StepEnd runs for each due step in every state, but the world moves only in
// MOVING. When StepEnd ends the shot in the middle of the loop, the remaining steps no longer move
// it.
void GameEngine::Step(float dt) {
    for (int steps = takeDueSteps(dt); steps > 0; --steps) {
        if (m_state == ENGINE_STATE_MOVING)
            stepWorld();
        StepEnd();
    }
    interpolate(m_stepAlpha);
    syncBodyPos(dt);
}

// Box2D does not allow bodies to be moved or destroyed during its step, so contacts only fill
// lists, and the work is done here.
void GameEngine::StepEnd() {
    parkFallenBalls();
    // Emptied only after parkFallenBalls has read it.
    m_holeStepList.clear();

    // The list is emptied before the walk, because removing a ball also erases it from the lists
    // that hold it, which would upset the loop.
    for (b2Body* ball : std::exchange(m_removeBallList, {}))
        removeBallBody(ball);
    for (BlockType type : blockTypes) {
        for (b2Body* block : std::exchange(removalList(type), {}))
            removeBlockBody(type, block, true);
    }

    if (isShotCutShort()) {
        for (b2Body* ball : m_ballList)
            stopBody(ball);
    }
    // settleBalls stands first so that it runs in every state, not only while a shot is moving.
    if (settleBalls() && m_state == ENGINE_STATE_MOVING)
        onBoardAtRest();
}

void GameEngine::draw(Renderer& renderer, const Transform& sceneToWorld) {
    BoardWorld::draw(renderer, sceneToWorld);
    m_testEngine->draw(renderer, sceneToWorld);
}

void GameEngine::turnOver() {
    m_turn ^= 1;
    // With four seats, 0, 1, 2, 3 shoot in turn while the team goes 0, 1, 0, 1, which makes seats
    // 0 and 2 partners.
    m_playerIndex = m_playerIndex + 1 < m_maxPlayerCnt ? m_playerIndex + 1 : 0;
    m_solver->setStrikerMove(false);
    m_solver->setBreakShotMoveEnd();
}

int GameEngine::getAttackDir() const {
    if (m_maxPlayerCnt == 4)
        return m_playerIndex;
    if (m_maxPlayerCnt != 2)
        return 0;
    // Online, each player sits at the bottom of their own screen.
    const bool atBottom = GameSetup::isOnlineGame() ? isMyturn() : m_turn == 0;
    // Side 2 lies opposite side 0.
    return atBottom ? 0 : 2;
}

void GameEngine::setAiInfo(bool seat0, bool seat1, bool seat2, bool seat3) {
    m_players = {{{seat0}, {seat1}, {seat2}, {seat3}}};
}

bool GameEngine::isPlayerDataAi(int seat) const {
    return seat >= 0 && seat < std::ssize(m_players) && m_players[seat].m_bAi;
}

void GameEngine::setTeamResultInfo(int team, bool win, bool ruleLoss, int score) {
    _TeamResultData& result = m_teams[team];
    result.m_bWin = win;
    // A winner never carries a rule loss, whatever the caller passes.
    result.m_bRuleLoss = ruleLoss && !win;
    result.m_score = score;
}

// Called by Box2D in the middle of a step, so fallen balls are only noted for StepEnd. The holeIn
// hooks run even when the call before them has ignored the ball.
void GameEngine::BeginContact(b2Contact* contact) {
    const auto [with, ball, other, pocket] = classify(contact);
    switch (with) {
    case BallContact::With::Nothing: break;
    case BallContact::With::Ball:
        setCollideBall(ball, other);
        m_bStrikerTouch = m_bStrikerTouch || ball == m_striker || other == m_striker;
        break;
    case BallContact::With::Block: setCollideBlock(other); break;
    case BallContact::With::ManPocket:
        setCollideHoleBody_Carromman(ball, pocket);
        holeInCM(ball, pocket);
        break;
    case BallContact::With::StrikerPocket:
        setCollideHoleBody_Striker(ball, pocket);
        holeInStriker(ball, pocket);
        break;
    case BallContact::With::Wall: setCollideWall(ball); break;
    }
}

void GameEngine::setCollideWall(b2Body* /*ball*/) {
    playSound("SND_GAME_COLLIDE_WALL");
}

void GameEngine::setCollideBall(b2Body* /*a*/, b2Body* /*b*/) {
    playSound("SND_GAME_COLLIDE_BALL");
}

void GameEngine::setCollideHoleBody_Carromman(b2Body* ball, int pocket) {
    // The striker falls only at its own sensor, and a ball already taken off the board must not
    // fall twice.
    if (!isOnBoard(ball) || ballData(ball)->m_kind == BALL_STRIKER)
        return;
    addTurnHoleBall(ball);
    const int kind = ballData(ball)->m_kind;
    const Vec2 hole = board::pockets[pocket];
    screen().showHoleInEffect(hole.x, hole.y);
    screen().showHoleInBallEffect(kind, hole.x, hole.y);
    playSound(kind == BALL_QUEEN ? "SND_GAME_HOLEIN_QUEEN"
              : kind == m_turn   ? "SND_GAME_HOLEIN_MYCM"
                                 : "SND_GAME_HOLEIN_OPPCM");
}

void GameEngine::setCollideHoleBody_Striker(b2Body* ball, int pocket) {
    if (!isOnBoard(ball) || ballData(ball)->m_kind != BALL_STRIKER)
        return;
    addTurnHoleBall(ball);
    const Vec2 hole = board::pockets[pocket];
    screen().showHoleInBallEffect(BALL_STRIKER, hole.x, hole.y);
    playSound("SND_GAME_HOLEIN_STRIKER");
}

BodyList& GameEngine::pocketedList(int kind) {
    // Every other kind ends up in the queen's list, so the striker has to be filtered out
    // beforehand, as sortPocketedBalls does.
    return kind == BALL_WHITE ? m_holeWhiteList : kind == BALL_BLACK ? m_holeBlackList : m_holeQueenList;
}

void GameEngine::takeOffBoard(b2Body* ball) {
    takeOffBoard(ball, parkingPlace);
}

void GameEngine::takeOffBoard(b2Body* ball, b2Vec2 parking) {
    placeBody(ball, parking);
    // The ball is always moved but counted only the first time, so repeated calls in one shot are
    // harmless.
    if (isOnBoard(ball)) {
        ballData(ball)->m_bOnBoard = false;
        m_holeShotList.push_back(ball);
    }
}

void GameEngine::putBackOnBoard(b2Body* ball) {
    // Only the shot's list is cleaned. A ball that has been sorted stays in the list of its kind
    // until the caller erases it.
    std::erase(m_holeShotList, ball);
    if (_BallData* data = ballData(ball))
        data->m_bOnBoard = true;
}

void GameEngine::sortPocketedBalls() {
    // Taking the list over leaves it empty, so a second call counts nothing twice.
    for (b2Body* ball : std::exchange(m_holeShotList, {})) {
        const _BallData* data = ballData(ball);
        if (!data)
            continue;
        if (data->m_kind == BALL_STRIKER)
            m_bStrikerHoleIn = true;
        else
            pocketedList(data->m_kind).push_back(ball);
        // The flags only ever turn on here; clearShotFlags resets them.
        m_bMyHoleIn = m_bMyHoleIn || data->m_kind == m_turn;
        m_bQueenHoleIn = m_bQueenHoleIn || data->m_kind == BALL_QUEEN;
    }
}
