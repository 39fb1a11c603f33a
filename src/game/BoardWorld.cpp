/*
 * Owns a physics world seen from above and turns its raw contacts and time into terms of the game.
 * Making a world builds two walls and, for play, the pocket sensors; balls and blocks then go into
 * lists, which decide what a body is, and their records into maps, to which the bodies point. The
 * caller asks takeDueSteps how many steps to run, runs stepWorld for each, and learns from
 * settleBalls whether the shot is over. Bodies must be added and removed through the methods here,
 * or lists, records and world fall out of step.
 */
#include "game/BoardWorld.h"

#include "game/DebugDraw.h"
#include "game/LineGeometry.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Metres a second. A shot is over when no ball is faster.
constexpr float restSpeed = 0.25f;

// Two fixtures collide when the mask of each contains the category of the other.
struct Filter {
    uint16 category;
    uint16 mask;
};
constexpr Filter ballFilter{0x0001, 0x0111};
// The mask lacks its own category, so fixtures with this filter ignore each other but still meet
// balls and blockFilter.
constexpr Filter tableFilter{0x0010, 0x0101};
constexpr Filter blockFilter{0x0100, 0x0111};

struct Material {
    float density;
    float friction;
    float restitution;
};
// The library combines restitution by the larger value, so a ball bounces off wood with 0.7, not
// 0.1.
constexpr Material wood{1, 0.01f, 0.1f};
constexpr Material manMaterial{1.02f, 0.01f, 0.7f};
// Mass is density times area: a striker weighs about 0.109 kg and a man about 0.044, a ratio near
// 2.5.
constexpr Material strikerMaterial{1.581f, 0.01f, 0.7f};
constexpr Material sensorMaterial{0, 0.2f, 0};

struct BlockShape {
    int corners; ///< 0 for the circle.
    double firstCornerDeg;
    Filter filter;
    /// In the prediction world, the block's size over the distance of its corners (on the board always 2),
    /// and the thickness of a polygon's skin in metres.
    float predictedSizeRatio = 2;
    float predictedSkin = b2_polygonRadius;
};

/// By BlockType.
constexpr BlockShape blockShapes[] = {
    {4, 45, blockFilter, 2, 0.002f},
    {3, 90, tableFilter, 1.5f},
    {5, 18, tableFilter, 1.809017f},
    {0, 0, blockFilter},
};

/// Pixels. The physics library asserts on a polygon whose corners merge.
constexpr float smallestShape = 1;

// CreateFixture clones the shape, so callers may pass a temporary one.
b2Fixture* addFixture(b2Body* body, const b2Shape& shape, Material material, Filter filter) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = material.density;
    definition.friction = material.friction;
    definition.restitution = material.restitution;
    definition.filter.categoryBits = filter.category;
    definition.filter.maskBits = filter.mask;
    return body->CreateFixture(&definition);
}

b2CircleShape circleShape(float radius, Vec2 centre = {0, 0}) {
    b2CircleShape circle;
    circle.m_radius = radius / board::pixelsPerMetre;
    circle.m_p = board::toMetres(centre);
    return circle;
}

// Corners run anticlockwise from the first. A square with a corner distance of 19 starts at 45
// degrees, about (13.4, 13.4), and so lies level when unrotated.
b2PolygonShape polygonShape(const BlockShape& shape, float cornerDistance) {
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    for (int i = 0; i < shape.corners; ++i) {
        const double angle = (shape.firstCornerDeg + i * 360.0 / shape.corners) * std::numbers::pi / 180;
        corners[i] = board::toMetres(cornerDistance * Vec2(std::cos(angle), std::sin(angle)));
    }
    b2PolygonShape polygon;
    polygon.Set(corners.data(), shape.corners);
    return polygon;
}

b2Fixture* addWall(b2World& world, const Rect& rect) {
    // Chain edges collide on one side only; clockwise puts that side inside the table.
    const b2Vec2 corners[] = {board::toMetres(rect.origin()), board::toMetres({rect.x, rect.maxY()}),
                              board::toMetres({rect.maxX(), rect.maxY()}),
                              board::toMetres({rect.maxX(), rect.y})};
    b2ChainShape loop;
    loop.CreateLoop(corners, std::size(corners));
    // A default definition is a static body at the origin, so the corners can be given as board
    // positions.
    const b2BodyDef definition;
    return addFixture(world.CreateBody(&definition), loop, wood, tableFilter);
}

// The sensors keep the order of board::pockets, which makes an index in this array the pocket's
// number in classify.
std::array<b2Fixture*, board::pocketCount> addPocketSensors(b2Body* table, float radius) {
    std::array<b2Fixture*, board::pocketCount> sensors;
    std::ranges::transform(board::pockets, sensors.begin(), [&](Vec2 pocket) {
        b2Fixture* sensor = addFixture(table, circleShape(radius, pocket), sensorMaterial, tableFilter);
        sensor->SetSensor(true);
        return sensor;
    });
    return sensors;
}

/// -1 when it is not among them.
int pocketOf(const std::array<b2Fixture*, board::pocketCount>& sensors, const b2Fixture* fixture) {
    const auto found = std::ranges::find(sensors, fixture);
    return found == sensors.end() ? -1 : static_cast<int>(found - sensors.begin());
}

/// Null for numbers that the physics library would not take.
b2Body* makeBody(b2World& world, b2BodyDef definition, Vec2 position, float size, float degreesClockwise) {
    definition.position = board::toMetres(position);
    // The library measures angles anticlockwise, hence the minus: 90 degrees becomes -pi/2.
    definition.angle = -degreesClockwise * radiansPerDegree;
    // The size is a radius for a ball but a diameter for a block, as each maker passes its own
    // measure.
    const bool valid = definition.position.IsValid() && std::isfinite(definition.angle) &&
                       std::isfinite(size) && size >= smallestShape;
    return valid ? world.CreateBody(&definition) : nullptr;
}

} // namespace

BoardWorld::BoardWorld(Purpose purpose) : m_purpose(purpose) {
    world_init();
}

// Defined here because DebugDraw is incomplete in the header, and its unique_ptr needs the full
// type to delete it.
BoardWorld::~BoardWorld() = default;

void BoardWorld::world_init() {
    m_bWorldReady = true;
    m_stepAccum = 0;
    m_stepAlpha = 0;

    m_world = std::make_unique<b2World>(b2Vec2(0, 0));
    // Forces now last until stepWorld clears them.
    m_world->SetAutoClearForces(false);
    m_world->SetAllowSleeping(false);
    m_world->SetContactListener(this);

    // Frame first, cushion second: the order in which bodies are made affects how contacts are
    // solved, so keep it.
    m_tableFixture = addWall(*m_world, board::frame);
    m_tableBody = m_tableFixture->GetBody();
    m_cushionFixture = addWall(*m_world, board::cushion);
    m_cushionBody = m_cushionFixture->GetBody();
    if (m_purpose == Purpose::Play) {
        m_holeFixture = addPocketSensors(m_tableBody, board::manSensorRadius);
        m_strikerHoleFixture = addPocketSensors(m_tableBody, board::strikerSensorRadius);
    }
}

void BoardWorld::world_destroy() {
    // The bodies go one by one while the world still exists, so that overrides of the remove
    // methods see each of them.
    removeAllBallBody();
    clearBlock();
    m_bWorldReady = false;
    m_tableBody = m_cushionBody = nullptr;
    m_tableFixture = m_cushionFixture = nullptr;
    m_holeFixture = m_strikerHoleFixture = {};
    m_world.reset();
}

b2Body* BoardWorld::addBallBody(float x, float y, float radius, float angleDeg) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Without gravity nothing presses a ball on the board, so damping slows it. At 60 steps a
    // second each step multiplies the speed by 1 / (1 + 2.21 / 60), about 0.964.
    definition.linearDamping = 2.21f;
    definition.angularDamping = 1.5f;
    // Keeps fast balls from passing through one another between steps; ordinary continuous
    // collision covers only static bodies.
    definition.bullet = true;
    b2Body* ball = makeBody(*m_world, definition, {x, y}, radius, angleDeg);
    if (!ball)
        return nullptr;
    // The match is exact: any radius other than strikerRadius gives a man's material.
    addFixture(ball, circleShape(radius), radius == board::strikerRadius ? strikerMaterial : manMaterial,
               ballFilter);
    m_ballList.push_back(ball);
    return ball;
}

_BallData& BoardWorld::attachBallData(b2Body* ball, _BallData data) {
    _BallData& record = m_ballRecords[ball] = std::move(data);
    // References into an unordered_map survive rehashing, so this pointer holds until the record
    // is erased.
    ball->GetUserData().pointer = reinterpret_cast<uintptr_t>(&record);
    return record;
}

void BoardWorld::removeBallBody(b2Body* ball, bool /*flag*/) {
    // Leaving the list comes first: it stops a second removal, and classify no longer takes the
    // body for a ball if DestroyBody reports the end of a contact.
    if (std::erase(m_ballList, ball) == 0)
        return;
    m_world->DestroyBody(ball);
    // Erased last, since the body's user data points to the record until the body is gone.
    m_ballRecords.erase(ball);
}

void BoardWorld::removeAllBallBody() {
    // Iterates over a copy, because removeBallBody erases from the list itself.
    for (b2Body* ball : BodyList(m_ballList))
        removeBallBody(ball);
}

b2Body* BoardWorld::addBlockBody(BlockType type, float x, float y, float size, float rotationDeg) {
    b2Body* block = makeBody(*m_world, {}, {x, y}, size, rotationDeg);
    if (!block)
        return nullptr;
    const BlockShape& shape = blockShapes[type];
    if (shape.corners == 0) {
        addFixture(block, circleShape(size / 2), wood, shape.filter);
    } else if (m_purpose == Purpose::Play) {
        addFixture(block, polygonShape(shape, size / 2), wood, shape.filter);
    } else {
        // Here the size is taken as a triangle's or pentagon's height rather than the diameter
        // through its corners. A triangle of 38 gets corners at 38 / 1.5 = 25.3 pixels instead of
        // 19.
        b2PolygonShape polygon = polygonShape(shape, size / shape.predictedSizeRatio);
        polygon.m_radius = shape.predictedSkin;
        addFixture(block, polygon, wood, shape.filter);
    }
    blockList(type).push_back(block);
    return block;
}

_StageBlockData& BoardWorld::attachBlockData(b2Body* block, _StageBlockData data) {
    _StageBlockData& record = m_blockRecords[block] = std::move(data);
    block->GetUserData().pointer = reinterpret_cast<uintptr_t>(&record);
    return record;
}

// The type must be the one the block was made with; in another list it is not found, and the block
// stays.
void BoardWorld::removeBlockBody(BlockType type, b2Body* block, bool /*broken*/) {
    if (std::erase(blockList(type), block) == 0)
        return;
    m_world->DestroyBody(block);
    m_blockRecords.erase(block);
}

void BoardWorld::removeAllBlockBody(BlockType type) {
    for (b2Body* block : BodyList(blockList(type)))
        removeBlockBody(type, block, false);
}

void BoardWorld::clearBlock() {
    for (BlockType type : {BLOCK_BOX, BLOCK_TRIANGLE, BLOCK_PENTAGON, BLOCK_CIRCLE})
        removeAllBlockBody(type);
}

BodyList& BoardWorld::blockList(BlockType type) {
    // Indexed by BlockType, like blockShapes, so both must follow the order of the enum.
    BodyList* const lists[] = {&m_blockBoxList, &m_blockTriangleList, &m_blockPentagonList,
                               &m_blockCircleList};
    return *lists[type];
}

BodyList BoardWorld::allBlocks() const {
    BodyList blocks;
    for (const BodyList* list :
         {&m_blockCircleList, &m_blockBoxList, &m_blockTriangleList, &m_blockPentagonList})
        blocks.insert(blocks.end(), list->begin(), list->end());
    return blocks;
}

bool BoardWorld::holds(const BodyList& list, const b2Body* body) {
    return std::ranges::find(list, body) != list.end();
}

bool BoardWorld::isContainsBlockBody(const b2Body* body) const {
    return isContainsCircleBlockBody(body) || isContainsBoxBlockBody(body) ||
           isContainsTriangleBlockBody(body) || isContainsPentagonBlockBody(body);
}

bool BoardWorld::isContainsWallBody(const b2Body* body) const {
    // The table pointers are null after world_destroy, so without the first test null would count
    // as a wall.
    return body && (body == m_tableBody || body == m_cushionBody);
}

bool BoardWorld::isCollideBalls(const b2Body* except, float x, float y, float radius) const {
    return std::ranges::any_of(m_ballList, [&](const b2Body* ball) {
        // Touching counts. For a radius of 19 the limit is 19 + 15 = 34 pixels.
        return ball != except && getDistance(scenePosition(ball), {x, y}) <= radius + board::manRadius;
    });
}

bool BoardWorld::overlapsBounds(const b2Fixture* fixture, const Rect& box) {
    const b2AABB bounds{board::toMetres(box.origin()), board::toMetres({box.maxX(), box.maxY()})};
    // Compares bounding boxes, not shapes, so the empty corners around a circle or triangle count
    // as overlap.
    return b2TestOverlap(fixture->GetAABB(0), bounds);
}

bool BoardWorld::givenPosCollide(const b2Body* body, float x, float y, float hw, float hh) const {
    if (!givenPosInTable(x, y, hw, hh))
        return true;
    // With no body this stays null, isCollideBtwFixture is then false for every fixture, and any
    // overlap counts, pocket sensors included.
    const b2Fixture* own = body ? body->GetFixtureList() : nullptr;
    const Rect box = board::boxAround({x, y}, hw, hh);
    for (const b2Body* other = m_world->GetBodyList(); other; other = other->GetNext()) {
        if (other == body)
            continue;
        for (const b2Fixture* fixture = other->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (!isCollideBtwFixture(own, fixture) && overlapsBounds(fixture, box))
                return true;
        }
    }
    return false;
}

BallContact BoardWorld::classify(b2Contact* contact) const {
    using With = BallContact::With;
    b2Fixture* own = contact->GetFixtureA();
    // The library may report the pair either way round; the swap puts the ball first. Between two
    // balls, the order stays as reported.
    b2Fixture* met = contact->GetFixtureB();
    if (!isContainsBallBody(own->GetBody()))
        std::swap(own, met);
    b2Body* ball = own->GetBody();
    b2Body* other = met->GetBody();

    if (!isContainsBallBody(ball))
        return {};
    if (isContainsBallBody(other))
        return {With::Ball, ball, other};
    if (isContainsBlockBody(other))
        return {With::Block, ball, other};
    // The sensors sit on the table body, so pockets must be tested before walls. In a prediction
    // world the arrays hold nulls and never match.
    if (const int pocket = pocketOf(m_holeFixture, met); pocket >= 0)
        return {With::ManPocket, ball, other, pocket};
    if (const int pocket = pocketOf(m_strikerHoleFixture, met); pocket >= 0)
        return {With::StrikerPocket, ball, other, pocket};
    return {isContainsWallBody(other) ? With::Wall : With::Nothing, ball, other};
}

int BoardWorld::takeDueSteps(float dt) {
    // One such value would stay in the accumulator and spoil every later call.
    if (!std::isfinite(dt))
        return 0;
    const float step = 1 / m_settings.hz;
    m_stepAccum += dt;
    // At 60 Hz, 0.04 seconds is 2.4 steps: 2 are due and 0.4 stays as m_stepAlpha. After 2 seconds
    // all 120 are taken off the clock but only 60 returned.
    const float due = std::max(std::floor(m_stepAccum / step), 0.f);
    m_stepAccum -= due * step;
    m_stepAlpha = m_stepAccum / step;
    return static_cast<int>(std::min(due, m_settings.hz));
}

void BoardWorld::stepWorld() {
    // Settings are copied at each step, so a change takes effect with the next one.
    m_world->SetWarmStarting(m_settings.warmStarting);
    m_world->SetContinuousPhysics(m_settings.continuous);
    m_world->SetSubStepping(m_settings.subStepping);
    m_world->Step(1 / m_settings.hz, m_settings.velocityIterations, m_settings.positionIterations);
    m_world->ClearForces();
}

bool BoardWorld::settleBalls() {
    for (b2Body* ball : m_ballList) {
        // A ball without a record counts as off the board and is stopped at any speed, so attach
        // its data before the shot.
        if (isOnBoard(ball) && ball->GetLinearVelocity().Length() > restSpeed)
            return false;
        stopBody(ball);
    }
    return true;
}

void BoardWorld::draw(Renderer& renderer, const Transform& sceneToWorld) {
    const uint32 flags = (m_settings.drawShapes ? b2Draw::e_shapeBit : 0) |
                         (m_settings.drawJoints ? b2Draw::e_jointBit : 0) |
                         (m_settings.drawAABBs ? b2Draw::e_aabbBit : 0) |
                         (m_settings.drawCOMs ? b2Draw::e_centerOfMassBit : 0);
    if (!m_bWorldReady || flags == 0)
        return;
    // Made at the first drawing, so worlds that never draw pay nothing.
    if (!m_debugDraw)
        m_debugDraw = std::make_unique<DebugDraw>();
    m_debugDraw->SetFlags(flags);
    m_debugDraw->drawWorld(*m_world, renderer, sceneToWorld);
}
