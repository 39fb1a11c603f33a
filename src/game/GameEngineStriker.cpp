// Placing, aiming and firing the striker, and the aiming guide.
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/TiledSprite.h"
#include "foundation/Widgets.h"
#include "game/BoardEffects.h"
#include "game/GameEngine.h"
#include "game/GameEngineTest.h"
#include "game/GameScreen.h"
#include "game/GameSetup.h"
#include "game/LineGeometry.h"
#include "game/StageSolver.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* markerArrows = "spine_striker_MoveSprite_guide";
constexpr float strikerSize = 2 * board::strikerRadius;
/// Where the power knob stands as a turn begins.
constexpr float openingPower = 0.4f;
/// The item makes the lines after the contact this many times as long.
constexpr float longGuideLength = 10;

// The anchor is the middle of the right edge: the line starts at its position, runs to the left at
// rotation 0, and scaling X lengthens the far end only.
Sprite* addGuideLine(Node* layer, std::string_view frame) {
    Sprite* line = addSprite(layer, frame, {0, 0}, guideZOrder);
    line->setAnchorPoint({1, 0.5f});
    return line;
}

float rotationTowards(Vec2 from, Vec2 to) {
    return guideRotation(to.x - from.x, to.y - from.y);
}

/// `length` is in widths of the line's picture. The line ends a little past the cushion if that comes first.
void layOnwardLine(Sprite& line, Vec2 from, float rotation, float length) {
    // Turns the sprite's clockwise rotation into an anticlockwise direction, allowing for the line
    // running left: rotation 0 gives 180, left, and rotation 90 gives 90, up.
    const float room = getdistanceWall(from, 180 - rotation) + strikerSize;
    line.setPosition(from);
    line.setRotation(rotation);
    // Both values are in picture widths. With a picture 100 wide, 250 pixels of room cut a length
    // of 10 down to 2.5.
    line.setScaleX(std::min(length, room / line.getContentSize().width));
}

/// Null without a striker.
Node* containerOf(b2Body* striker) {
    const _BallData* data = ballData(striker);
    return data ? data->m_sprite.get() : nullptr;
}

} // namespace

// Must run before the methods that place, aim or fire, since they use these sprites without
// checking for null.
void GameEngine::createGuides() {
    constexpr const char* ring = "gameui/striker_guideline_2.webp";
    // The same picture fills all four tiles, so drawLine can select a tile by m_playerIndex as it
    // does for the striker's marker.
    m_ghostRing = place(m_objectLayer, TiledSprite::createWithSpriteFrameName({ring, ring, ring, ring}),
                        {0, 0}, guideZOrder);
    m_ghostRing->setScale(strikerSize / m_ghostRing->getContentSize().width);
    m_targetGuide = addGuideLine(m_objectLayer, "gameui/carrommen_guidline.webp");
    m_ghostGuide = addGuideLine(m_objectLayer, "gameui/ghost_guideline.webp");
    m_strikerGuide = addGuideLine(m_objectLayer, "gameui/striker_guideline.webp");
    hideLine();

    m_strikerMoveSprite = place(m_objectLayer, makeSeatStrikers(), {0, 0}, guideZOrder);
    addBoardSkeleton(m_strikerMoveSprite, markerArrows, middleOf(m_strikerMoveSprite))
        ->setAnimation(0, "striker_manipulation", true);
}

// Placing

bool GameEngine::checkStrikerPos(float x, float y) {
    // Moves the marker but not the striker itself. Off the baseline the marker stays where it was.
    // On it, the marker follows even to a refused place, and turns red only for a collision, not
    // for cutting an end circle.
    const int side = getAttackDir();
    if (!m_striker || !board::isOnBaseline(side, {x, y}))
        return false;
    const bool blocked = isCollideBalls(m_striker, x, y, board::strikerRadius);
    m_strikerMoveSprite->setPosition(x, y);
    m_strikerMoveSprite->setColor(blocked ? colors::red : colors::white);
    return !blocked && !board::cutsEndCircle(side, {x, y});
}

// Takes the point as given, without the tests of checkStrikerPos. The striker must already have
// its ball data.
void GameEngine::setStrikerPos(float x, float y) {
    if (!m_striker)
        return;
    placeBody(m_striker, board::toMetres({x, y}));
    ballData(m_striker)->m_bOnBoard = true;
}

void GameEngine::setStrikerPosAttack(float power) {
    if (!m_striker)
        return;
    const Node* face = containerOf(m_striker)->getChildByName(part::face);
    if (auto* seatColour = face->getChildByName<TiledSprite>(part::seatColour))
        seatColour->setTileIndex(m_playerIndex);
    const Vec2 point = findBaselinePlace();
    setStrikerPos(point.x, point.y);
    // Zero or less leaves the knob alone; more than 1 counts as 1.
    if (power > 0)
        screen().setPowerImg(std::min(power, 1.f));
}

// Searches outwards from the middle, one axis step at a time and on both sides in turn. With an
// axis of (1, 0) and a middle at x = 360 it tries 359, 361, 358, 362. Each try goes through
// checkStrikerPos, so the marker moves too.
Vec2 GameEngine::findBaselinePlace() {
    const int side = getAttackDir();
    const Vec2 middle = board::baselines[side].centre;
    const Vec2 axis = board::baselines[side].axis;
    if (!isCollideBalls(m_striker, middle.x, middle.y, board::strikerRadius))
        return middle;
    for (Vec2 offset = axis; board::isOnBaseline(side, middle + offset); offset += axis) {
        for (const Vec2 point : {middle - offset, middle + offset}) {
            if (checkStrikerPos(point.x, point.y))
                return point;
        }
    }
    // The whole baseline is blocked, so the middle is returned although a ball is in the way.
    return middle;
}

// The striker is placed first, because the aim at the centre is measured from its position. The
// aim is forced, so it works before the engine is in its aiming state.
void GameEngine::setUpTurn() {
    setStrikerPosAttack(openingPower);
    if (m_striker)
        setStrikerAngle(board::centre.x, board::centre.y, true);
    else
        drawLine();
}

// The marker takes the striker's place on screen: the striker's face and shadow become transparent
// until hideStrikerMove brings them back.
void GameEngine::showStrikerMove() {
    if (!m_striker)
        return;
    m_strikerMoveSprite->setVisible(true);
    m_strikerMoveSprite->setPosition(scenePosition(m_striker));
    m_strikerMoveSprite->setTileIndex(m_playerIndex);
    // In a game of four, seats 1 and 3 get their arrows turned by 90 degrees; in a game of two,
    // seat 1 does not.
    const bool upright = m_maxPlayerCnt == 4 && m_playerIndex % 2 == 1;
    m_strikerMoveSprite->getChildByName(markerArrows)->setRotation(upright ? 90 : 0);
    setStrikerOpacity(0);
}

void GameEngine::hideStrikerMove() {
    m_strikerMoveSprite->setVisible(false);
    setStrikerOpacity(255);
}

// The container is transparent by design, so only the face and the shadow are changed.
void GameEngine::setStrikerOpacity(std::uint8_t opacity) {
    if (const Node* container = containerOf(m_striker)) {
        container->getChildByName(part::face)->setOpacity(opacity);
        shadowOf(container)->setOpacity(opacity);
    }
}

// Aiming

bool GameEngine::mayAim(bool force) const {
    // Forcing skips the state test, but a striker is needed either way.
    return m_striker && (force || m_state == ENGINE_STATE_AIM);
}

void GameEngine::setStrikerAngle(float x, float y, bool force) {
    if (mayAim(force))
        aimAlong(normalised(board::toMetres({x, y}) - m_striker->GetPosition()));
}

// Stores the direction as it comes, while the other two ways of aiming normalise theirs.
void GameEngine::setStrikerAngleDir(float dx, float dy) {
    if (mayAim(false))
        aimAlong({dx, dy});
}

void GameEngine::addStrikerAngle(float degrees, bool force) {
    if (!mayAim(force))
        return;
    b2Vec2 direction = m_aimDir;
    rotate_coord(direction, b2Vec2_zero, degrees * radiansPerDegree);
    // Normalising again keeps rounding errors from building up over many small turns.
    aimAlong(normalised(direction));
}

// The other aiming methods end here. An infinite or NaN direction is dropped and the earlier aim
// stays. The direction is stored first, because findAimedBall, findAimedWall and predictShot read
// it from m_aimDir.
void GameEngine::aimAlong(b2Vec2 direction) {
    if (!direction.IsValid())
        return;
    m_aimDir = direction;
    m_aimAngle = guideRotation(direction.x, direction.y);
    setTarget();
    drawLine();
}

// Of the balls on the aiming line, picks the one whose centre is nearest to the striker's. The
// contact point and the cut are returned in pixels, though the search is in metres.
std::optional<GameEngine::AimedBall> GameEngine::findAimedBall() const {
    constexpr float lineLength = 100;
    const b2Vec2 line = lineLength * normalised(m_aimDir);
    std::optional<AimedBall> nearest;
    float least = b2_maxFloat;
    for (b2Body* ball : m_ballList) {
        const float distance = b2Distance(ball->GetPosition(), m_striker->GetPosition());
        if (ball == m_striker || !isOnBoard(ball) || distance >= least)
            continue;
        b2Vec2 contact;
        // A cut of 0 means the line misses the ball. The sign is dropped, so only the size of the
        // cut is passed on.
        if (const float cut = check_LineCollide(line, m_striker, ball, contact); cut != 0) {
            least = distance;
            nearest = {ball, board::toPixels(contact), std::abs(cut * board::pixelsPerMetre)};
        }
    }
    return nearest;
}

std::pair<Vec2, float> GameEngine::findAimedWall() const {
    const Vec2 striker = scenePosition(m_striker);
    if (const auto wall = castRay(striker, {m_aimDir.x, m_aimDir.y}, board::strikerRange))
        return {*wall, getDistance(striker, *wall)};
    return {{0, 0}, 0};
}

// With no ball to hit, the man is put out of the way, so the striker's first contact is with
// something else. The result is the shared prediction world itself, and the next prediction
// overwrites it.
const GameEngineTest& GameEngine::predictShot(const b2Body* ball) {
    const Vec2 offTheTable{0, 0};
    m_testEngine->predict(scenePosition(m_striker), m_aimDir, ball ? scenePosition(ball) : offTheTable);
    return *m_testEngine;
}

// A struck man leaves along the line through both centres at the contact, so m_ghostPos must be up
// to date.
void GameEngine::setTargetAngle(const b2Body* ball) {
    m_targetAngle = rotationTowards(m_ghostPos, scenePosition(ball));
}

void GameEngine::setGhostAngle() {
    // Reads the last prediction, so predictShot has to run first.
    m_ghostAngle = rotationTowards(m_ghostPos, board::toPixels(m_testEngine->m_endPos));
}

void GameEngine::drawLine() {
    m_ghostRing->setVisible(true);
    m_ghostRing->setPosition(m_ghostPos);
    m_ghostRing->setTileIndex(m_playerIndex);

    if (m_striker) {
        const Vec2 striker = scenePosition(m_striker);
        m_strikerGuide->setVisible(true);
        m_strikerGuide->setPosition(striker);
        m_strikerGuide->setRotation(rotationTowards(striker, m_ghostPos));
        // Stretches the line to reach the ring exactly: 300 pixels with a picture 60 wide gives a
        // scale of 5.
        m_strikerGuide->setScaleX(getDistance(striker, m_ghostPos) / m_strikerGuide->getContentSize().width);
    }

    // A fuller hit draws a longer line for the man and a shorter one for the striker.
    const float length = m_bLongGuide ? longGuideLength : 1;
    // At half the contact distance both lines are 1.5 widths long; at the full distance the man's
    // is 2 and the striker's 1. The long guide makes those last two 11 and 10.
    const float fullness = std::clamp(m_cutDepth / board::contactDistance, 0.f, 1.f);
    m_ghostGuide->setVisible(m_targetBody != nullptr);
    m_targetGuide->setVisible(m_targetBody != nullptr);
    layOnwardLine(*m_ghostGuide, m_ghostPos, m_ghostAngle, length + 1 - fullness);
    if (m_targetBody)
        layOnwardLine(*m_targetGuide, scenePosition(m_targetBody), m_targetAngle, length + fullness);
}

void GameEngine::hideLine() {
    m_ghostRing->setVisible(false);
    m_targetGuide->setVisible(false);
    m_ghostGuide->setVisible(false);
    m_strikerGuide->setVisible(false);
}

// Firing

void GameEngine::applyStrikerForce(float power) {
    // Box2D would spread a NaN through the positions, so such a power never reaches the body.
    if (!mayAim(false) || m_solver->m_bStopped || std::isnan(power))
        return;
    applyStrikerForceBeginCallBack();
    m_world->ClearForces();
    stopBody(m_striker);

    // Whole pixels survive the trip to the other device, and its mirroring, exactly.
    const Vec2 start = glm::trunc(scenePosition(m_striker));
    moveBody(m_striker, board::toMetres(start));
    // The index is raised before sending, so it is the number of this very message. The knob's
    // position is sent in place of `power`.
    if (GameSetup::hasRealOpponent() && isMyturn())
        screen().sendMsg_Control_power(true, ++screen().m_sendMsgIdx, TURN_APPLY_ALWAYS, TURN_SHOT, start.x,
                                       start.y, m_aimDir.x, m_aimDir.y, screen().getPowerKnobX());
    strikeBody(m_striker, m_aimDir, power);

    hideStrikerMove();
    hideLine();
    // The item lasts for one shot.
    m_bLongGuide = false;
    ++m_shotCnt;
    clearShotFlags();
    m_solver->changeState(STATE_SHOT);
    // Leaving the aiming state makes mayAim refuse a second shot while the balls move.
    setGameState(ENGINE_STATE_MOVING);
    applyStrikerForceEndCallBack();
}
