/*
 * Simulates a game on physics bodies and keeps its score, combo and lives. play strikes the
 * striker and steps the world until the balls settle or the game is lost. During a step,
 * BeginContact only updates the counts and lists fallen balls and broken blocks, because Box2D
 * does not let bodies be moved or destroyed inside a callback; play clears both lists after the
 * step. The penalty for a miss or foul comes once the shot is over.
 */
#include "stages/Table.h"

#include "game/StageScoring.h"

#include <algorithm>
#include <utility>

namespace stages {

// Score and combo are not carried over, so a Table built from this position starts at 0 with a
// three-star mark of its own.
StageData positionOf(const BoardWorld& world, int lives) {
    StageData position;
    position.m_life = lives;
    for (b2Body* ball : world.getBallList()) {
        const _BallData& data = *ballData(ball);
        if (!data.isMan() || !data.m_bOnBoard)
            continue;
        const Vec2 place = scenePosition(ball);
        (data.m_kind == BALL_WHITE ? position.m_whiteList : position.m_blackList)
            .push_back({place.x, place.y - board::bottom, data.m_index, data.m_id});
    }
    // The record is copied with the hit points it has left; the sprite is cleared because the copy
    // has none to show.
    for (b2Body* block : world.allBlocks())
        position.m_blockList.emplace_back(*blockData(block)).sprite = nullptr;
    return position;
}

// The three-star mark is worked out from m_lives and m_whitesLeft, so both must stay declared
// before it.
Table::Table(const StageData& stage)
    : m_lives(stage.m_life), m_whitesLeft(static_cast<int>(stage.m_whiteList.size())),
      m_threeStarScore(scoring::threeStarScore(m_lives, m_whitesLeft)) {
    for (const _StageBlockData& block : stage.m_blockList) {
        const Vec2 place = scenePlace(block);
        const auto type = static_cast<BlockType>(block.type);
        attachBlockData(addBlockBody(type, place.x, place.y, board::blockSize, block.rotation), block);
    }
    addMen(stage.m_whiteList, BALL_WHITE);
    addMen(stage.m_blackList, BALL_BLACK);
    const Vec2 start = board::baselines[0].centre;
    m_striker = addBallBody(start.x, start.y, board::strikerRadius);
    attachBallData(m_striker, {});
}

void Table::addMen(const std::vector<_StageCMData>& men, BallKind kind) {
    for (const _StageCMData& man : men) {
        const Vec2 place = scenePlace(man);
        attachBallData(addBallBody(place.x, place.y, board::manRadius),
                       {.m_kind = kind, .m_index = man.number, .m_id = man.id});
    }
}

Outcome Table::play(Shot shot, Heart heart) {
    const int livesBefore = m_lives;
    m_heart = heart;
    // Each turn begins in the middle, and the way there bears on the order of the contacts.
    placeBody(m_striker, board::toMetres(board::baselines[0].centre));
    placeBody(m_striker, board::toMetres(shot.scenePlace()));
    ballData(m_striker)->m_bOnBoard = true;
    strikeBody(m_striker, shot.direction(), shot.power());

    Outcome outcome;
    do {
        stepWorld();
        parkFallenBalls(outcome);
        // Taking the list out by exchange leaves m_broken empty for the next step.
        for (b2Body* block : std::exchange(m_broken, {}))
            removeBlockBody(static_cast<BlockType>(blockData(block)->type), block, true);
    } while (!settleBalls() && !failed());

    if (outcome.pocketedWhites.none())
        m_combo = 0;
    // A foul replaces the penalty for a miss and is not added to it. It applies even if a white
    // man went in.
    if (!isOnBoard(m_striker))
        changeLives(-scoring::foulLives);
    else if (outcome.pocketedWhites.none())
        changeLives(-1);
    // A heart that gives lives can make this negative.
    outcome.livesLost = livesBefore - m_lives;
    outcome.wrongNumber = m_wrongNumber;
    return outcome;
}

bool Table::mayEarnThreeStars() const {
    // Each further man is worth one comboStep more than the last. With a combo of one step and two
    // men left, that is 2 + 3 = 5 steps, and the formula gives 2 * 1 + 2 * 3 / 2 = 5.
    const int combos = m_whitesLeft * m_combo + scoring::comboStep * m_whitesLeft * (m_whitesLeft + 1) / 2;
    return !failed() && m_score + combos + m_lives * scoring::pointsPerSpareLife >= m_threeStarScore;
}

void Table::BeginContact(b2Contact* contact) {
    using With = BallContact::With;
    const auto [with, ball, other, pocket] = classify(contact);
    if (with == With::Block)
        hitBlock(other);
    else if (with == With::ManPocket && ball != m_striker && isOnBoard(ball))
        pocketMan(ball, pocket);
    else if (with == With::StrikerPocket && ball == m_striker)
        m_fallen.push_back(ball);
}

void Table::hitBlock(b2Body* block) {
    _StageBlockData& record = *blockData(block);
    // A broken block stays in the world until the step ends, so a second contact in that step must
    // not count again.
    if (!record.active)
        return;
    if (record.type == BLOCK_CIRCLE)
        changeLives(-1);
    else if (record.hp == _StageBlockData::unbreakable || --record.hp > 0)
        return;
    record.active = false;
    m_broken.push_back(block);
}

void Table::pocketMan(b2Body* man, int pocket) {
    m_fallen.push_back(man);
    if (ballData(man)->m_kind == BALL_BLACK) {
        m_score = std::max(m_score - scoring::blackManPenalty, 0);
        // Leaving here means a black man neither collects the heart nor adds to the combo.
        return;
    }
    if (pocket == m_heart.pocket)
        changeLives(m_heart.lives);
    m_combo += scoring::comboStep;
    m_score += m_combo;
}

void Table::changeLives(int change) {
    m_lives = std::max(m_lives + change, 0);
}

void Table::parkFallenBalls(Outcome& outcome) {
    for (b2Body* ball : std::exchange(m_fallen, {})) {
        _BallData& data = *ballData(ball);
        // Slots lie one man's diameter apart, so parked men do not overlap.
        const float x = static_cast<float>(m_parked + 1) * 2 * board::manRadius;
        placeBody(ball, {x / board::pixelsPerMetre, parkingPlace.y});
        // A ball listed twice is counted once: the first pass clears the flag and the next one
        // sees it cleared.
        if (!std::exchange(data.m_bOnBoard, false))
            continue;
        ++m_parked;
        if (data.m_kind != BALL_WHITE)
            continue;
        --m_whitesLeft;
        outcome.pocketedWhites.set(data.m_id);
        // Pocketing 3 while 2 is still on the board loses the game. A man without a number has
        // index 0, and no number lies below that, so he may go in at any time.
        m_wrongNumber = m_wrongNumber || std::ranges::any_of(m_ballList, [&](b2Body* other) {
                            const int number = ballData(other)->m_index;
                            return isOnBoard(other) && number != 0 && number < data.m_index;
                        });
    }
}

} // namespace stages
