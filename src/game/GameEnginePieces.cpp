// The balls and blocks with their sprites: making, moving and removing them.
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/Widgets.h"
#include "game/BoardEffects.h"
#include "game/GameEngine.h"
#include "game/GameEngineTest.h"
#include "game/LineGeometry.h"
#include "game/StageSolver.h"

#include <algorithm>

namespace {

constexpr Rgb ballShadow{101, 71, 37};
constexpr Rgb glassShadow{150, 115, 79};

/// A transparent sprite, `size` across, with the visible one as its child. Null when there is no such frame.
Sprite* addContainer(Node* layer, const std::string& frame, const b2Body* body, float size) {
    // The sprite takes its place from the body, so the body must exist before this is called.
    Sprite* container = place(layer, Sprite::createWithSpriteFrameName(frame), scenePosition(body));
    if (!container)
        return nullptr;
    container->setOpacity(0);
    // Width and height are scaled apart, so the sprite covers `size` both ways whatever the
    // picture's shape: a 50 by 40 frame at size 40 gets 0.8 and 1.
    container->setScale(size / container->getContentSize().width, size / container->getContentSize().height);
    addSprite(container, frame, middleOf(container))->setName(part::face);
    return container;
}

// The shadow lives in a layer of its own, so it does not move or vanish with the container.
// Keeping it as the container's user object is what lets the two be moved and removed together.
// The container must already be scaled and placed, because both are copied here.
void addShadow(Node* layer, const std::string& frame, Node* container, Rgb color, float rotation) {
    Sprite* shadow = addSprite(layer, frame, container->getPosition() + shadowOffset);
    shadow->setScale(container->getScaleX(), container->getScaleY());
    shadow->setColor(color);
    shadow->setRotation(rotation);
    container->setUserObject(shadow);
}

// The shadow goes first, as it is reached through the container.
void removeContainer(Node* container) {
    if (!container)
        return;
    if (Node* shadow = shadowOf(container))
        shadow->removeFromParent();
    container->removeFromParent();
}

} // namespace

// `y` counts from the bottom of the board, hence the added offset. `angle` turns the shadow only;
// the face follows the body's own angle in syncBodyPos.
b2Body* GameEngine::addBall(float x, float y, float radius, int kind, const std::string& frameName,
                            float angle) {
    b2Body* ball = addBallBody(x, y + board::bottom, radius);
    Sprite* container = ball ? addContainer(m_objectLayer, frameName, ball, 2 * radius) : nullptr;
    if (!container)
        return nullptr;
    addShadow(m_shadowLayer, frameName, container, ballShadow, angle);
    attachBallData(ball, {.m_kind = kind, .m_sprite = container});
    return ball;
}

// `record` must not be null: it decides whether there is a label, while `hp` is the number written
// on it.
b2Body* GameEngine::addBlock(BlockType type, int hp, int x, int y, float size, const _StageBlockData* record,
                             const std::string& frameName, float rotationDeg) {
    b2Body* block = addBlockBody(type, x, y + board::bottom, size, rotationDeg);
    Sprite* container = block ? addContainer(m_objectLayer, frameName, block, size) : nullptr;
    if (!container)
        return nullptr;
    // The other shapes have no shadow, which is why removeContainer has to cope without one.
    if (type == BLOCK_CIRCLE)
        addShadow(m_shadowLayer, frameName, container, glassShadow, rotationDeg);
    // The face is turned rather than the container, so the hit point label stays upright.
    container->getChildByName(part::face)->setRotation(rotationDeg);
    if (record->hp != _StageBlockData::unbreakable) {
        Label* label = addBitmapLabel(container, "fonts/num11.fnt", std::to_string(hp), middleOf(container));
        label->setScale(1.5f);
        label->setName(part::hitPoints);
    }
    addBoardSkeleton(container, part::hitLight, middleOf(container))->setRotation(rotationDeg);
    // The sprite is stored in the block's attached data, where removeBlockBody looks for it.
    attachBlockData(block, *record).sprite = container;
    return block;
}

// The base class comes last, because the ball's data and sprite are reached through the body.
// Before that, the pointers to the ball held in these lists and fields are cleared.
void GameEngine::removeBallBody(b2Body* ball, bool flag) {
    if (const _BallData* data = ballData(ball))
        removeContainer(data->m_sprite);
    for (BodyList* list : {&m_holeStepList, &m_holeShotList, &m_holeQueenList, &m_holeWhiteList,
                           &m_holeBlackList, &m_removeBallList})
        std::erase(*list, ball);
    for (b2Body** held : {&m_striker, &m_queen, &m_targetBody}) {
        if (*held == ball)
            *held = nullptr;
    }
    // The slot is emptied, not erased, so the other men keep their indexes. Whoever walks these
    // two lists must expect null.
    std::ranges::replace(m_whites, ball, nullptr);
    std::ranges::replace(m_blacks, ball, nullptr);
    BoardWorld::removeBallBody(ball, flag);
}

void GameEngine::removeBlockBody(BlockType type, b2Body* block, bool broken) {
    if (!block)
        return;
    // Called while the block still has its data and sprite.
    OnDestroyBlockBody(block, broken);
    if (const _StageBlockData* record = blockData(block)) {
        // The prediction world holds its own copy of the block; left there, it would still bend
        // the aiming guide.
        m_testEngine->removeBlock(record);
        removeContainer(record->sprite);
    }
    std::erase(removalList(type), block);
    BoardWorld::removeBlockBody(type, block, broken);
}

void GameEngine::syncBodyPos(float /*dt*/) {
    for (b2Body* ball : m_ballList) {
        _BallData* data = ballData(ball);
        Node* container = data ? data->m_sprite.get() : nullptr;
        if (!container)
            continue;
        const Vec2 position = scenePosition(ball);
        container->setPosition(position);
        shadowOf(container)->setPosition(position + shadowOffset);
        // Box2D counts radians anticlockwise and sprites count degrees clockwise, so a quarter
        // turn of the body becomes -90.
        container->getChildByName(part::face)->setRotation(-ball->GetAngle() * degreesPerRadian);

        // The mark set by setBallRePosRedCenter waits until play resumes, and is cleared here so
        // that the sound and flash come once.
        if (data->m_bReturned && m_solver->m_state == STATE_PLAY) {
            data->m_bReturned = false;
            playSound("SND_GAME_BALLOUT");
            flashReturnedBall(*container);
        }
    }
}

b2Body* GameEngine::findBall(int kind, int index) const {
    const auto found = std::ranges::find_if(m_ballList, [&](b2Body* ball) {
        const _BallData* data = ballData(ball);
        return data && data->m_kind == kind && data->m_index == index;
    });
    return found == m_ballList.end() ? nullptr : *found;
}

bool GameEngine::isCollideBallsAABB(float x, float y, float hw, float hh) const {
    return std::ranges::any_of(m_ballList, [&](const b2Body* ball) {
        return ball != m_striker && overlapsBounds(ball->GetFixtureList(), board::boxAround({x, y}, hw, hh));
    });
}

// Turns the men from where they stand now, so calls add up: 0.1 and then 0.2 leaves them at 0.3.
// The queen is the pivot and stays put.
void GameEngine::setBreakShotAngleRad(float radians) {
    if (!m_queen)
        return;
    const b2Vec2 pivot = m_queen->GetPosition();
    for (b2Body* ball : m_ballList) {
        const _BallData* data = ballData(ball);
        if (!data || data->m_kind == BALL_STRIKER)
            continue;
        b2Vec2 position = ball->GetPosition();
        rotate_coord(position, pivot, radians);
        moveBody(ball, position);
    }
}

void GameEngine::setBallRePosRedCenter(b2Body* ball) {
    _BallData* data = ballData(ball);
    if (!data)
        return;
    data->m_bOnBoard = true;
    data->m_bReturned = true;
    placeBody(ball, board::toMetres(findReturnPlace(ball)));
}

// Takes the first free point, trying the centre and then wider and wider rings around it. The
// rings have radii of 1, 1 + manRadius, 1 + 2 * manRadius and so on, while their rightmost point
// is within the men's range.
Vec2 GameEngine::findReturnPlace(const b2Body* ball) const {
    const auto isFree = [&](Vec2 point) { return !isCollideBalls(ball, point.x, point.y, board::manRadius); };
    if (isFree(board::centre))
        return board::centre;
    for (float radius = 1; board::centre.x + radius <= board::manRange.maxX(); radius += board::manRadius) {
        Vec2 point = board::centre + Vec2(radius, 0);
        // The turns add up (1, 3, 6, 10 ... degrees), which scatters the returned men around the ring.
        for (int degrees = 1; degrees <= 360; ++degrees) {
            rotate_coord(point, board::centre, degrees * radiansPerDegree);
            if (isFree(point))
                return point;
        }
    }
    // With no free point left, the man goes to the centre even though it is occupied.
    return board::centre;
}
