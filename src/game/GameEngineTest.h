#pragma once

#include "game/BoardWorld.h"

/// The prediction world behind the aiming guide: the walls, the blocks, a striker and one man. It plays a
/// shot up to the end of the striker's first contact.
class GameEngineTest : public BoardWorld {
public:
    GameEngineTest();

    void setBlock(const StageData* stage);
    void addBlock(const _StageBlockData* block);
    /// Removes, of each shape, the first block that stands where this one does. False when there is none.
    bool removeBlock(const _StageBlockData* block);

    // In board pixels.
    // clang-format off
    b2Body* addBall(float x, float y, float radius)                   { return addBallBody(x, y + board::bottom, radius); }
    b2Body* addBlockCircle(float x, float y, float size, float rot)   { return addBlockCircleBody(x, y + board::bottom, size, rot); }
    b2Body* addBlockBox(float x, float y, float size, float rot)      { return addBlockBoxBody(x, y + board::bottom, size, rot); }
    b2Body* addBlockTriangle(float x, float y, float size, float rot) { return addBlockTriangleBody(x, y + board::bottom, size, rot); }
    b2Body* addBlockPentagon(float x, float y, float size, float rot) { return addBlockPentagonBody(x, y + board::bottom, size, rot); }
    // clang-format on
    void removeBallBody(b2Body* ball, bool flag = false) override;

    /// Scene pixels.
    void setStrikerPos(float x, float y);
    /// Moves the man, whatever his kind. Scene pixels.
    void setQueenPos(float x, float y);
    void setStrikerAngle(float dx, float dy) { m_aimDir = {dx, dy}; }
    void applyStrikerForce(float power);
    void Step(float dt);

    /// All of the above for a shot at full power, for at most ten seconds. Scene pixels.
    void predict(Vec2 striker, b2Vec2 aim, Vec2 man);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    b2Body* m_striker = nullptr;
    b2Body* m_target = nullptr;
    b2Vec2 m_aimDir{0, 1};

    /// What the striker touched first; at most one is set.
    bool m_bHitTarget = false;
    bool m_bHitWall = false;
    bool m_bHitBlock = false;
    /// That contact has ended.
    bool m_bDone = false;
    /// The striker's centre, in metres, as the contact began and as it ended.
    b2Vec2 m_hitPos{0, 0};
    b2Vec2 m_endPos{0, 0};
    b2Body* m_hitBody = nullptr;

private:
    void init();
    /// What the striker meets in this contact; null when it takes no part.
    b2Body* strikerPartner(b2Contact* contact) const;
    /// The flag that a hit on `body` sets; null for what is not watched.
    bool* hitFlagOf(const b2Body* body);
};
