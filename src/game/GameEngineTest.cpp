/*
 * Plays a shot ahead to find what the striker meets first and where it leaves that contact.
 * predict places both balls, aims, strikes and steps the world until m_bDone is set or the time
 * runs out. During those steps Box2D calls BeginContact, which records the first hit, and
 * EndContact, which finishes the run. A new shot clears the flags and m_hitBody but not the two
 * positions, so these count only when the flags say so. The blocks stay from one shot to the next.
 */
#include "game/GameEngineTest.h"

#include <box2d/b2_contact.h>

#include <algorithm>
#include <cmath>

namespace {

/// Seconds.
constexpr float predictionTick = 0.02f;
constexpr float longestPrediction = 10;

} // namespace

GameEngineTest::GameEngineTest() : BoardWorld(Purpose::Prediction) {
    init();
}

void GameEngineTest::init() {
    const Vec2 baseline = board::baselines[0].centre;
    m_target = addBallBody(board::centre.x, board::centre.y, board::manRadius);
    m_striker = addBallBody(baseline.x, baseline.y, board::strikerRadius);
}

void GameEngineTest::setBlock(const StageData* stage) {
    for (const _StageBlockData& block : stage->m_blockList)
        addBlock(&block);
}

void GameEngineTest::addBlock(const _StageBlockData* block) {
    // Blocks of an unknown type are skipped, as the cast below needs a real BlockType.
    if (block->hasKnownType())
        addBlockBody(static_cast<BlockType>(block->type), std::trunc(block->x),
                     std::trunc(block->y) + board::bottom, board::blockSize, block->rotation);
}

bool GameEngineTest::removeBlock(const _StageBlockData* block) {
    const Vec2 place{block->x, block->y + board::bottom};
    bool removed = false;
    for (BlockType type : blockTypes) {
        const BodyList& blocks = blockList(type);
        if (const auto found = std::ranges::find(blocks, place, scenePosition); found != blocks.end()) {
            removeBlockBody(type, *found, true);
            removed = true;
        }
    }
    return removed;
}

void GameEngineTest::removeBallBody(b2Body* ball, bool flag) {
    // After this call the ball is only compared by address. Clearing the pointers makes later
    // shots skip the missing ball.
    BoardWorld::removeBallBody(ball, flag);
    if (ball == m_striker)
        m_striker = nullptr;
    if (ball == m_target)
        m_target = nullptr;
}

void GameEngineTest::setStrikerPos(float x, float y) {
    if (m_striker)
        placeBody(m_striker, board::toMetres({x, y}));
}

void GameEngineTest::setQueenPos(float x, float y) {
    if (m_target)
        placeBody(m_target, board::toMetres({x, y}));
}

void GameEngineTest::applyStrikerForce(float power) {
    if (!m_striker)
        return;
    m_world->ClearForces();
    stopBody(m_striker);
    strikeBody(m_striker, m_aimDir, power);
    m_hitBody = nullptr;
    // Step does nothing while m_bDone is set, so without this reset a second prediction would
    // never start.
    m_bHitTarget = m_bHitWall = m_bHitBlock = m_bDone = false;
}

void GameEngineTest::Step(float dt) {
    if (m_bDone)
        return;
    // One call may owe several steps; the rest are dropped once the contact has ended.
    for (int steps = takeDueSteps(dt); steps > 0 && !m_bDone; --steps)
        stepWorld();
}

void GameEngineTest::predict(Vec2 striker, b2Vec2 aim, Vec2 man) {
    setQueenPos(man.x, man.y);
    setStrikerPos(striker.x, striker.y);
    setStrikerAngle(aim.x, aim.y);
    applyStrikerForce(1);
    // The time limit ends shots whose first contact never comes or never ends.
    for (float time = 0; !m_bDone && time <= longestPrediction; time += predictionTick)
        Step(predictionTick);
}

b2Body* GameEngineTest::strikerPartner(b2Contact* contact) const {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    // Box2D may list the striker as either body of the pair.
    return a == m_striker ? b : b == m_striker ? a : nullptr;
}

bool* GameEngineTest::hitFlagOf(const b2Body* body) {
    if (!body)
        return nullptr;
    if (body == m_target)
        return &m_bHitTarget;
    if (body == m_cushionBody)
        return &m_bHitWall;
    return isContainsBlockBody(body) ? &m_bHitBlock : nullptr;
}

void GameEngineTest::BeginContact(b2Contact* contact) {
    // Only the first touch counts; later ones must not replace m_hitBody and m_hitPos.
    if (m_bHitTarget || m_bHitWall || m_bHitBlock)
        return;
    b2Body* body = strikerPartner(contact);
    if (bool* hit = hitFlagOf(body)) {
        *hit = true;
        m_hitBody = body;
        m_hitPos = m_striker->GetWorldCenter();
    }
}

void GameEngineTest::EndContact(b2Contact* contact) {
    if (const bool* hit = hitFlagOf(strikerPartner(contact))) {
        m_endPos = m_striker->GetWorldCenter();
        // Finishes only if the flag for this kind of body is set: after a first hit on the
        // cushion, leaving a block does not end the run.
        m_bDone = m_bDone || *hit;
    }
}
