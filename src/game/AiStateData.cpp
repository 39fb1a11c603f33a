// The order in which random numbers are drawn here is part of the game: one seed gives one game.
#include "game/AiStateData.h"

#include "foundation/qnutils.h"
#include "game/BoardEffects.h"
#include "game/GameEngine.h"
#include "game/GameScreen.h"
#include "game/LineGeometry.h"
#include "game/StageSolver.h"

#include <algorithm>
#include <cmath>

using board::pixelsPerMetre;
using board::toMetres;
using board::toPixels;

namespace {

constexpr int trialsPerFrame = 50;
/// Seconds between two trials that the player is shown, and between the last look and the shot.
constexpr float showInterval = 1.5f;
constexpr float firePause = 0.5f;

constexpr float gentlePower = 0.35f;
constexpr float breakPower = 0.95f;
/// Degrees away from the centre, which sends the striker into the formation off the far cushion.
constexpr float breakAngle = 31.5f;

/// Pixels: past the end of the baseline, and past every edge of the board.
constexpr int offsetLimit = 212;
constexpr float farAhead = 1440;

/// Metres to either side of a line: where the striker would touch a man, where a man would touch another
/// (and where only thinly), and where a man falls into a pocket.
constexpr float strikerBand = board::contactDistance / pixelsPerMetre;
constexpr float manBand = 2 * board::manRadius / pixelsPerMetre;
constexpr float thinBlock = board::manRadius / pixelsPerMetre;
constexpr float pocketBand = (board::manRadius + board::manSensorRadius) / pixelsPerMetre;

bool drawIsOdd() {
    return qnutils::rand() % 2 == 1;
}

// Draws twice, the amount first and the sign second. The spread is lopsided: up to 0.099 is added
// but at most 0.0495 taken away, so 0.35 becomes 0.3005 to 0.449.
float jittered(float power) {
    const float amount = static_cast<float>(qnutils::rand() % 100) / 1000;
    return std::clamp(power + (drawIsOdd() ? -amount / 2 : amount), 0.f, 1.f);
}

/// Degrees. The farther the target, the finer the fan of aims.
float angleStepFor(float distance) {
    // Runs from 3.1 degrees at no distance to 0.1 at a cushion's width or more. It stays above
    // zero, so a fan of aims comes to an end.
    return 3.1f - 3 * std::min(distance / board::cushion.width, 1.f);
}

bool isObstacle(b2Body* ball, const b2Body* target, const GameEngine& engine) {
    return ball != target && ball != engine.m_striker && isOnBoard(ball);
}

enum class Way { Open, PartlyBlocked, Blocked };

/// Only the first ball found in the way counts.
Way judgeWay(const GameEngine& engine, b2Body* target, b2Vec2 pocket) {
    const b2Vec2 from = target->GetPosition();
    const float distance = b2Distance(from, pocket);
    const auto& ends = board::baselines[engine.getAttackDir()].endCircles;
    if (distance >= std::max(b2Distance(toMetres(ends[0]), pocket), b2Distance(toMetres(ends[1]), pocket)))
        return Way::Blocked;

    for (b2Body* ball : engine.getBallList()) {
        if (!isObstacle(ball, target, engine) || b2Distance(ball->GetPosition(), pocket) > distance)
            continue;
        if (const float cut = calcPointLineLength(ball->GetPosition(), from, pocket, manBand).cut; cut != 0)
            return std::abs(cut) <= thinBlock ? Way::PartlyBlocked : Way::Blocked;
    }
    return Way::Open;
}

/// Of those on the board; the first of equals, or null.
b2Body* nearestTo(const b2Body* striker, const BodyList& balls) {
    b2Body* nearest = nullptr;
    float least = 1000 / pixelsPerMetre;
    for (b2Body* ball : balls) {
        const float distance = b2Distance(ball->GetPosition(), striker->GetPosition());
        if (ball != striker && isOnBoard(ball) && distance < least) {
            least = distance;
            nearest = ball;
        }
    }
    return nearest;
}

} // namespace

void AiStateData::init(GameEngine* engine) {
    m_engine = engine;
    initData();
    initbestdata();
}

void AiStateData::initData() {
    enterPhase(PHASE_GATHER);
    m_bReady = false;
    m_strikerPos = m_aimPos = {0, 0};
    m_power = gentlePower;
    m_targetList.clear();
    m_holeList.clear();
    m_holeSubList.clear();
    m_resultList.clear();
    m_bBreakShot = m_bMyHoled = m_bQueenOnBoard = m_bLastMan = false;
    m_holeIndex = 0;
    m_curTarget = nullptr;
    m_curHole = {0, 0};
    m_offset = m_offsetSide = m_angleSign = 0;
    m_angle = 0;
    m_angleStep = 1;
    m_offsetStep = 7.5f;
}

// Restarts the phase clock. Steps that set m_phase directly let it run on, so the time spent
// gathering and planning counts towards the first showInterval.
void AiStateData::enterPhase(Phase phase) {
    m_phase = phase;
    m_time = 0;
}

// Power and score are left out, since the power has a random part and could differ for the same
// shot.
bool AiStateData::isSameBeforeResult(const _AiResultData* shot) const {
    return shot->m_x == m_beforeResult.m_x && shot->m_y == m_beforeResult.m_y &&
           shot->m_aimPosX == m_beforeResult.m_aimPosX && shot->m_aimPosY == m_beforeResult.m_aimPosY;
}

// Does one phase per call, and a phase that ends hands over to the next call. An ordinary turn
// goes through all six; a break goes from PHASE_PLAN straight to PHASE_FIRE.
void AiStateData::think(float dt) {
    m_time += dt;
    switch (m_phase) {
    case PHASE_GATHER: return gatherTargets();
    case PHASE_PLAN: return m_bBreakShot ? planBreak() : planPots();
    case PHASE_SEARCH: return search();
    case PHASE_CHOOSE: return choose();
    case PHASE_AIM_ERROR: return applyAimError();
    case PHASE_FIRE: return fireWhenDue();
    }
}

void AiStateData::gatherTargets() {
    const int colour = m_engine->getTurn();
    std::ranges::copy_if(colour == BALL_WHITE ? m_engine->m_whites : m_engine->m_blacks,
                         std::back_inserter(m_targetList), isOnBoard);
    const auto pocketed = std::ssize(m_engine->pocketedList(colour));
    m_bMyHoled = pocketed > 0;
    m_bLastMan = pocketed == board::menPerColour - 1;
    m_bBreakShot = m_engine->isBreakShot();
    m_bQueenOnBoard = isOnBoard(m_engine->m_queen);
    // The queen becomes a target only once a man of this colour is pocketed. With one man left it
    // goes to the front, so among ways of the same kind its pots are searched before the man's.
    if (m_bQueenOnBoard && m_bMyHoled)
        m_targetList.insert(m_bLastMan ? m_targetList.begin() : m_targetList.end(), m_engine->m_queen);
    m_phase = PHASE_PLAN;
}

void AiStateData::planBreak() {
    const int side = m_engine->getAttackDir();
    // However the formation was left, white man 2 is turned to the shooter's right-hand near corner.
    if (const b2Body* mark = m_engine->m_whites[2]) {
        const b2Vec2 v = mark->GetPosition() - toMetres(board::centre);
        // The vector (x - y, x + y) is v turned by 45 degrees, which puts the corner offset into
        // the measured angle: v = (1, 0) is measured as (1, 1).
        const float degrees = Vec2Angle({1, 0}, {v.x - v.y, v.x + v.y}) * degreesPerRadian;
        m_engine->setBreakShotAngleRad((side * 90 - degrees) * radiansPerDegree);
    }

    const Vec2 place = board::baselines[side].endCircles[0];
    m_engine->setStrikerPos(place.x, place.y);
    // Aims at the centre first, because addStrikerAngle then turns from that aim. The wobble of up
    // to 0.99 makes the turn 30.51 to 32.49 degrees.
    m_engine->setStrikerAngle(board::centre.x, board::centre.y, true);
    const float wobble = static_cast<float>(qnutils::rand() % 100) / 100;
    m_engine->addStrikerAngle(breakAngle + (drawIsOdd() ? -wobble : wobble), true);

    m_power = jittered(breakPower);
    m_engine->m_solver->m_scene->setPowerImg(m_power);
    m_bReady = true;
    // m_strikerPos and m_aimPos are not filled in for a break; the engine has already been given
    // the place and angle.
    enterPhase(PHASE_FIRE);
}

void AiStateData::planPots() {
    for (b2Body* target : m_targetList) {
        for (const Vec2 pocket : board::pockets) {
            const Pot pot{target, toMetres(pocket)};
            // Judges only the man's run to the pocket. The striker's run to the man depends on its
            // place and is tested for each trial in tryShot.
            const Way way = judgeWay(*m_engine, target, pot.pocket);
            if (way != Way::Blocked)
                (way == Way::Open ? m_holeList : m_holeSubList).push_back(pot);
        }
    }
    // Open ways come first, and since results are collected in search order, pickScoredShot meets
    // their shots first.
    m_holeList.insert(m_holeList.end(), m_holeSubList.begin(), m_holeSubList.end());
    m_phase = PHASE_SEARCH;
}

void AiStateData::search() {
    if (!m_curTarget) {
        if (m_holeIndex >= std::ssize(m_holeList)) {
            m_phase = PHASE_CHOOSE;
            return;
        }
        const Pot& pot = m_holeList[m_holeIndex++];
        m_curTarget = pot.target;
        m_curHole = pot.pocket;
        m_offset = 0;
        m_angle = 0;
    }

    const int side = m_engine->getAttackDir();
    for (int trial = 0; trial < trialsPerFrame && m_curTarget; ++trial)
        calcStrikerAi(side, m_curTarget, m_curHole);

    if (m_time >= showInterval) {
        m_time = 0;
        showShot();
    }
}

// Steps nested counters: the sign, then the angle, then the side, then the offset. At one place
// the aims widen to both sides of the man until one is invalid or the angle reaches 180. Then
// comes the mirrored place, and after both sides the next offset.
void AiStateData::calcStrikerAi(int attackSide, b2Body* target, b2Vec2 pocket) {
    const board::Baseline& baseline = board::baselines[attackSide];
    const Vec2 targetPos = scenePosition(target);
    if (m_offset == 0) {
        m_aimPos = targetPos;
        m_angleStep = angleStepFor(getDistance(targetPos, baseline.centre));
    }
    const Vec2 place =
        baseline.centre + baseline.axis * static_cast<float>(m_offsetSide == 0 ? m_offset : -m_offset);
    const bool valid = tryShot(place, target, pocket);

    if (++m_angleSign == 2) {
        m_angleSign = 0;
        m_angle += m_angleStep;
    }
    // A miss or a blocked path ends the whole fan for this place, not just this sign.
    if (!valid || m_angle >= 180) {
        ++m_offsetSide;
        m_angle = 0;
    }
    if (m_offsetSide == 2) {
        // Truncation makes the 7.5 an effective 7: offsets go 0, 7, 14 and on to 210, and 217 ends
        // the pot.
        m_offset = static_cast<int>(m_offset + m_offsetStep);
        m_offsetSide = 0;
        m_angleStep = angleStepFor(getDistance(targetPos, place));
    }
    if (m_offset >= offsetLimit)
        m_curTarget = nullptr;
}

bool AiStateData::tryShot(Vec2 place, b2Body* target, b2Vec2 pocket) {
    if (!m_engine->checkStrikerPos(place.x, place.y))
        return false;
    m_strikerPos = place;
    Vec2 direction = scenePosition(target) - place;
    rotate_coord(direction, {0, 0}, (m_angleSign == 0 ? m_angle : -m_angle) * radiansPerDegree);
    m_aimPos = place + normalised(direction) * farAhead;

    // Tests the straight line to the man's centre, not the turned aim, so the answer is the same
    // for the whole fan.
    if (isPathBlocked(toMetres(place), target))
        return false;
    const LinePass hit =
        calcPointLineLength(target->GetPosition(), toMetres(m_aimPos), toMetres(place), strikerBand);
    if (hit.cut == 0)
        return false;
    // scoreHit takes the man's run from this contact point, so it must be set first.
    m_aimPos = toPixels(hit.contact);
    scoreHit(target, pocket, hit.cut);
    return true;
}

bool AiStateData::isPathBlocked(b2Vec2 from, b2Body* target) const {
    const b2Vec2 to = target->GetPosition();
    const float distance = b2Distance(from, to);
    return std::ranges::any_of(m_engine->getBallList(), [&](b2Body* ball) {
        return isObstacle(ball, target, *m_engine) && b2Distance(ball->GetPosition(), from) <= distance &&
               calcPointLineLength(ball->GetPosition(), to, from, strikerBand).cut != 0;
    });
}

// Any pot (970 to 1000) beats any near miss (under 94). With one man left, any touch of the queen beats both.
void AiStateData::scoreHit(b2Body* target, b2Vec2 pocket, float cut) {
    const Vec2 targetPos = scenePosition(target);
    const Vec2 run = normalised(targetPos - m_aimPos);
    const LinePass pot =
        calcPointLineLength(pocket, toMetres(targetPos + run * farAhead), target->GetPosition(), pocketBand);

    constexpr float span = board::frame.width;
    const float toTarget = getDistance(targetPos, m_strikerPos);
    const float toPocket = getDistance(toPixels(pocket), targetPos);
    const float thinness = 1 - std::abs(cut * pixelsPerMetre) / board::contactDistance;
    const float clampedThinness = std::clamp(thinness, 0.f, 1.f);
    // Cheapest for a medium cut: a thinness of 0 or 1 costs 10, 0.5 costs 5 and 0.7 only 0.2.
    const float cutCost = std::abs(20 * clampedThinness * clampedThinness - 10);
    // Favours a short run to the pocket and a long one to the man: a quarter and a half of the
    // span cost 2.5 + 5 = 7.5. With a thinness of 0.5 such a pot scores 1000 - 7.5 - 5 = 987.5.
    const float lengthCost = 10 * std::min(toPocket / span, 1.f) + 10 * (1 - std::min(toTarget / span, 1.f));

    const bool isQueen = target == m_engine->m_queen;
    const bool needsQueen = m_bLastMan && m_bQueenOnBoard;
    // A near miss by 76 pixels starts from 50 points and one close to 114 from about 20, so costs
    // of up to 30 can take it below zero.
    const float miss = pot.distance * pixelsPerMetre;
    float score = 0;
    if (pot.cut != 0)
        score = 1000 - lengthCost - cutCost + (!isQueen ? 0 : needsQueen ? 50 : 10);
    else if (isQueen && needsQueen)
        score = 7200 / (toPocket * toPocket) + 1000 - lengthCost - cutCost + 40;
    else if (!isQueen && miss > 0 && miss < 114)
        score = 10 * (1 - 3 * miss / 38) + 100 - lengthCost - cutCost;
    else
        return;

    // Rises with the whole distance and the thinness: a full span and 0.5 give 0.2 + 0.05 + 0.05 =
    // 0.3 before the jitter. The two numbers are drawn even for a shot that the next test drops.
    m_power = jittered((toPocket + toTarget) / span * 0.2f + 0.05f + 0.1f * thinness);
    const _AiResultData shot{m_strikerPos.x, m_strikerPos.y, m_aimPos.x, m_aimPos.y, m_power, score};
    if (!isSameBeforeResult(&shot))
        m_resultList.push_back({target, shot});
}

void AiStateData::choose() {
    // Kept without the aim error that follows, so that isSameBeforeResult can match the same
    // geometry next turn.
    m_beforeResult = m_resultList.empty() ? makeFallbackShot() : pickScoredShot();
    m_strikerPos = {m_beforeResult.m_x, m_beforeResult.m_y};
    m_aimPos = {m_beforeResult.m_aimPosX, m_beforeResult.m_aimPosY};
    m_power = m_beforeResult.m_power;
    m_bReady = true;
    showShot();
    enterPhase(PHASE_AIM_ERROR);
}

// A better shot replaces the one held only 7 times in 10, which keeps the computer human.
_AiResultData AiStateData::pickScoredShot() const {
    const _AiResultData* held = nullptr;
    float best = 0;
    for (const auto& [target, shot] : m_resultList) {
        if (shot.m_score < best)
            continue;
        // The first shot is held without a draw. With 980, 985 and 990, a draw of 7 to 9 at 985
        // keeps 980, and 990 is then compared with that.
        if (best == 0 || (target == m_engine->m_queen && m_bLastMan) || qnutils::rand() % 10 <= 6) {
            best = shot.m_score;
            held = &shot;
        }
    }
    if (held)
        return *held;
    // Every shot scored below zero.
    return std::ranges::max(m_resultList, {}, [](const ScoredShot& s) { return s.shot.m_score; }).shot;
}

_AiResultData AiStateData::makeFallbackShot() {
    const b2Body* striker = m_engine->m_striker;
    BodyList planned;
    std::ranges::transform(m_holeList, std::back_inserter(planned), &Pot::target);
    const b2Body* target = nearestTo(striker, planned);

    // Moves the striker, so the choice among planned pots above is measured from where it stood
    // before, and everything below from its new place.
    m_engine->setStrikerPosAttack(0);
    if (!target)
        target = nearestTo(striker, m_targetList);
    if (!target)
        target = nearestTo(striker, m_engine->getBallList());

    const Vec2 place = scenePosition(striker);
    const Vec2 aim = target ? scenePosition(target) : board::centre;
    return {place.x, place.y, aim.x, aim.y, jittered(gentlePower), 0};
}

void AiStateData::applyAimError() {
    // A bound of 0 means no error and no draw. With 150 the sign is drawn first, then 0 to 149,
    // which turns the aim by up to 1.49 degrees.
    if (const int bound = m_aimError[m_engine->getPlayerIndex()]; bound >= 1) {
        const float sign = drawIsOdd() ? -1 : 1;
        const float degrees = static_cast<float>(qnutils::rand() % bound) / 100;
        rotate_coord(m_aimPos, m_strikerPos, sign * degrees * radiansPerDegree);
    }
    showShot();
    m_engine->m_solver->m_scene->setPowerImg(m_power);
    enterPhase(PHASE_FIRE);
}

void AiStateData::fireWhenDue() {
    if (m_time < firePause)
        return;
    m_time = 0;
    playSound("SND_GAME_SHOOT");
    // The place and angle come from the last showShot or from planBreak; only the power is passed
    // here.
    m_engine->applyStrikerForce(m_power);
}

void AiStateData::showShot() {
    m_engine->setStrikerPos(m_strikerPos.x, m_strikerPos.y);
    m_engine->setStrikerAngle(m_aimPos.x, m_aimPos.y, true);
}
