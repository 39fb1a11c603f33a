// What the game attaches to the physics library's bodies, and the few things it does to them.
#pragma once

#include "game/StageData.h"

#include <box2d/b2_body.h>

#include <vector>

/// A man's kind is also the turn value, and the team, that plays his colour.
enum BallKind {
    BALL_WHITE = 0,
    BALL_BLACK = 1,
    BALL_QUEEN = 2,
    BALL_STRIKER = 3,
};

struct _BallData {
    int m_kind = BALL_STRIKER;
    /// 0..8 among the men of a colour; in a stage, the man's number.
    int m_index = 0;
    /// False while it is parked after falling into a pocket.
    bool m_bOnBoard = true;
    /// It has just been put on the board and has yet to flash.
    bool m_bReturned = false;
    /// A transparent container. Its child "real_sprite" is what is seen, and its user object the shadow.
    RefPtr<Node> m_sprite;
    /// In a stage, the man's _StageCMData::id.
    int m_id = 0;

    bool isMan() const { return m_kind == BALL_WHITE || m_kind == BALL_BLACK; }
};

using BodyList = std::vector<b2Body*>;

/// Null for null, for a bare body and for a body of the other sort. The record lives as long as its body.
_BallData* ballData(b2Body* body);
_StageBlockData* blockData(b2Body* body);

/// False for null and for a bare body.
bool isOnBoard(b2Body* ball);

/// The body's centre in scene pixels.
Vec2 scenePosition(const b2Body* body);

void stopBody(b2Body* body);
/// Moves it to a point in metres, keeping its angle and speed. A point that is not finite is ignored.
void moveBody(b2Body* body, b2Vec2 position);
/// As moveBody, but leaves it upright and at rest.
void placeBody(b2Body* body, b2Vec2 position);

/// The flick. `power` is clamped to 0..1 and cut down to hundredths; `direction` is a unit vector.
void strikeBody(b2Body* striker, b2Vec2 direction, float power);

/// Both exist, and their filters let them collide.
bool isCollideBtwFixture(const b2Fixture* a, const b2Fixture* b);
