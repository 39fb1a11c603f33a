#pragma once

#include "game/Board.h"
#include "game/Bodies.h"

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <memory>
#include <unordered_map>

class DebugDraw;
class Renderer;

struct WorldSettings {
    float hz = 60;
    int velocityIterations = 8;
    int positionIterations = 3;
    bool drawShapes = false;
    bool drawJoints = false;
    bool drawAABBs = false;
    bool drawCOMs = false;
    bool warmStarting = true;
    bool continuous = true;
    bool subStepping = false;
};

/// What a contact means to the game.
struct BallContact {
    enum class With { Nothing, Ball, Block, ManPocket, StrikerPocket, Wall };

    With with = With::Nothing;
    b2Body* ball = nullptr;
    b2Body* other = nullptr;
    /// 0..3 for the two kinds of pocket sensor.
    int pocket = -1;
};

/// The physics of the board and nothing else: the table, the balls and the blocks. The game's engines and the
/// prediction world are built on it. It needs no scene and no singleton, so tools may run one on each thread.
///
/// The physics library solves contacts in an order that follows from the order in which bodies were made. To
/// repeat a game's shots exactly, make the same bodies in the same order and do the same things to them.
///
/// Positions and sizes are scene pixels. No body may be made, moved or removed inside a contact callback.
class BoardWorld : public b2ContactListener {
public:
    enum class Purpose {
        Play,
        /// No pockets, and larger triangles and pentagons.
        Prediction,
    };

    /// The order in which the block lists are searched and saved.
    static constexpr std::array<BlockType, 4> blockTypes{BLOCK_CIRCLE, BLOCK_BOX, BLOCK_TRIANGLE,
                                                         BLOCK_PENTAGON};
    /// Metres: pocketed balls wait far above the board.
    static inline const b2Vec2 parkingPlace{28.125f, 781.25f};

    /// Begins with an empty table.
    explicit BoardWorld(Purpose purpose = Purpose::Play);
    ~BoardWorld() override;
    BoardWorld(const BoardWorld&) = delete;
    BoardWorld& operator=(const BoardWorld&) = delete;

    void world_init();
    /// Destroys every body with the world. Only world_init may follow.
    void world_destroy();

    // Balls. The makers return null for numbers that are not finite.

    b2Body* addBallBody(float x, float y, float radius, float angleDeg = 0);
    _BallData& attachBallData(b2Body* ball, _BallData data);
    /// Null is ignored.
    virtual void removeBallBody(b2Body* ball, bool flag = false);
    void removeAllBallBody();
    const BodyList& getBallList() const { return m_ballList; }

    // Blocks. `size` is the diameter of the circle through the corners.

    b2Body* addBlockBody(BlockType type, float x, float y, float size, float rotationDeg);
    _StageBlockData& attachBlockData(b2Body* block, _StageBlockData data);
    /// Null is ignored. `broken` is set when a hit destroyed it.
    virtual void removeBlockBody(BlockType type, b2Body* block, bool broken);
    void removeAllBlockBody(BlockType type);
    /// Removes every block.
    void clearBlock();
    BodyList& blockList(BlockType type);
    /// Every block, in the order of `blockTypes`.
    BodyList allBlocks() const;

    // clang-format off
    b2Body* addBlockCircleBody(float x, float y, float size, float rot)   { return addBlockBody(BLOCK_CIRCLE, x, y, size, rot); }
    b2Body* addBlockBoxBody(float x, float y, float size, float rot)      { return addBlockBody(BLOCK_BOX, x, y, size, rot); }
    b2Body* addBlockTriangleBody(float x, float y, float size, float rot) { return addBlockBody(BLOCK_TRIANGLE, x, y, size, rot); }
    b2Body* addBlockPentagonBody(float x, float y, float size, float rot) { return addBlockBody(BLOCK_PENTAGON, x, y, size, rot); }

    void removeBlockCircleBody(b2Body* block, bool broken)   { removeBlockBody(BLOCK_CIRCLE, block, broken); }
    void removeBlockBoxBody(b2Body* block, bool broken)      { removeBlockBody(BLOCK_BOX, block, broken); }
    void removeBlockTriangleBody(b2Body* block, bool broken) { removeBlockBody(BLOCK_TRIANGLE, block, broken); }
    void removeBlockPentagonBody(b2Body* block, bool broken) { removeBlockBody(BLOCK_PENTAGON, block, broken); }

    void removeAllBlockCircleBody()   { removeAllBlockBody(BLOCK_CIRCLE); }
    void removeAllBlockBoxBody()      { removeAllBlockBody(BLOCK_BOX); }
    void removeAllBlockTriangleBody() { removeAllBlockBody(BLOCK_TRIANGLE); }
    void removeAllBlockPentagonBody() { removeAllBlockBody(BLOCK_PENTAGON); }

    bool isContainsBallBody(const b2Body* body) const          { return holds(m_ballList, body); }
    bool isContainsCircleBlockBody(const b2Body* body) const   { return holds(m_blockCircleList, body); }
    bool isContainsBoxBlockBody(const b2Body* body) const      { return holds(m_blockBoxList, body); }
    bool isContainsTriangleBlockBody(const b2Body* body) const { return holds(m_blockTriangleList, body); }
    bool isContainsPentagonBlockBody(const b2Body* body) const { return holds(m_blockPentagonList, body); }
    // clang-format on

    // Questions

    bool isContainsBlockBody(const b2Body* body) const;
    /// The frame or the cushion.
    bool isContainsWallBody(const b2Body* body) const;
    /// Some ball other than `except` has its centre within `radius` plus a man's radius of the point.
    bool isCollideBalls(const b2Body* except, float x, float y, float radius) const;
    /// The box leaves the cushion or overlaps the bounds of a fixture of another body. Fixtures that `body`,
    /// which may be null, would collide with are not counted.
    bool givenPosCollide(const b2Body* body, float x, float y, float hw, float hh) const;
    BallContact classify(b2Contact* contact) const;

    // Time

    /// Advances the world by one fixed step.
    void stepWorld();
    /// Stops the slow and the pocketed balls, in list order, up to the first that still runs. Returns true
    /// when none does.
    bool settleBalls();

    /// Draws the outlines that `m_settings` asks for, which by default are none.
    virtual void draw(Renderer& renderer, const Transform& sceneToWorld);

    WorldSettings m_settings;
    std::unique_ptr<b2World> m_world;
    bool m_bWorldReady = false;
    /// The outer frame, which also carries the pocket sensors.
    b2Body* m_tableBody = nullptr;
    b2Fixture* m_tableFixture = nullptr;
    b2Body* m_cushionBody = nullptr;
    b2Fixture* m_cushionFixture = nullptr;
    std::array<b2Fixture*, board::pocketCount> m_holeFixture{};
    std::array<b2Fixture*, board::pocketCount> m_strikerHoleFixture{};

    /// Each in the order made.
    BodyList m_ballList;
    BodyList m_blockCircleList;
    BodyList m_blockBoxList;
    BodyList m_blockTriangleList;
    BodyList m_blockPentagonList;

    /// Seconds not yet spent on fixed steps, and the same as a fraction of a step.
    float m_stepAccum = 0;
    float m_stepAlpha = 0;

protected:
    /// Adds `dt` to the clock and returns the fixed steps now due. Time beyond one second is dropped.
    int takeDueSteps(float dt);
    /// The box overlaps the bounds of this fixture (of its first edge, for a chain).
    static bool overlapsBounds(const b2Fixture* fixture, const Rect& box);

private:
    static bool holds(const BodyList& list, const b2Body* body);

    Purpose m_purpose;
    std::unique_ptr<DebugDraw> m_debugDraw;
    std::unordered_map<const b2Body*, _BallData> m_ballRecords;
    std::unordered_map<const b2Body*, _StageBlockData> m_blockRecords;
};
