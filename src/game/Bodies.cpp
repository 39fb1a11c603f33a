/*
 * Reads the game's records from physics bodies and sets bodies in motion, moves or stops them. A
 * body's type decides which record its untyped user pointer is read as, so the two sorts must
 * never share a type.
 */
#include "game/Bodies.h"

#include "game/Board.h"

#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

namespace {

/// Newton-seconds.
constexpr float fullPowerImpulse = 6;

/// Balls are the dynamic bodies, and blocks the static ones that have a record.
template <class Record>
Record* recordOf(b2Body* body, b2BodyType type) {
    // A wall is static too, but its pointer is left at zero and so gives null.
    return body && body->GetType() == type ? reinterpret_cast<Record*>(body->GetUserData().pointer) : nullptr;
}

} // namespace

_BallData* ballData(b2Body* body) {
    return recordOf<_BallData>(body, b2_dynamicBody);
}

_StageBlockData* blockData(b2Body* body) {
    return recordOf<_StageBlockData>(body, b2_staticBody);
}

bool isOnBoard(b2Body* ball) {
    const _BallData* data = ballData(ball);
    return data && data->m_bOnBoard;
}

Vec2 scenePosition(const b2Body* body) {
    return board::toPixels(body->GetPosition());
}

void stopBody(b2Body* body) {
    body->SetLinearVelocity({0, 0});
    body->SetAngularVelocity(0);
}

void moveBody(b2Body* body, b2Vec2 position) {
    if (position.IsValid())
        body->SetTransform(position, body->GetAngle());
}

void placeBody(b2Body* body, b2Vec2 position) {
    // A bad point leaves the speed untouched as well.
    if (!position.IsValid())
        return;
    body->SetTransform(position, 0);
    stopBody(body);
}

void strikeBody(b2Body* striker, b2Vec2 direction, float power) {
    // A power of 0.567 becomes 0.56, an impulse of 3.36.
    const float hundredths = std::floor(std::clamp(power, 0.f, 1.f) * 100) / 100;
    const b2Vec2 impulse = fullPowerImpulse * (hundredths * direction);
    // Also catches a NaN power, which passes through clamp and floor.
    if (std::isfinite(impulse.LengthSquared()))
        striker->ApplyLinearImpulseToCenter(impulse, true);
}

bool isCollideBtwFixture(const b2Fixture* a, const b2Fixture* b) {
    if (!a || !b)
        return false;
    const b2Filter& first = a->GetFilterData();
    const b2Filter& second = b->GetFilterData();
    // Group indices play no part here.
    return (first.maskBits & second.categoryBits) != 0 && (first.categoryBits & second.maskBits) != 0;
}
