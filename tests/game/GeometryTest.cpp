/*
 * Checks the geometry under the game: how lines pass points, when boxes overlap, which bodies the
 * physics world accepts and removes, and where a predicted shot ends. Cases are mostly written in
 * pixels while the physics works in metres, at 128 pixels to the metre, so values are converted on
 * the way in and out. The line tests call free functions, the world tests use a bare BoardWorld,
 * and the prediction tests aim a GameEngineTest and read the hit it stores.
 */
#include "GameTest.h"
#include "engine/graphics/Renderer.h"
#include "game/GameEngineTest.h"
#include "game/LineGeometry.h"

namespace {

TEST(LineGeometry, MeasuresHowALinePassesAPoint) {
    constexpr float r = 34;
    // The line runs up from (100, 100). A point at distance d is touched sqrt(34² - d²) before the
    // line draws level with it: for d = 16 that is 30, so contact is at y 300 - 30 = 270. The cut
    // is 34 - d, here 18, negative when the point lies to the left, except in the steep case where
    // the sign turns. At exactly 34 there is still a contact but no cut; beyond it, or behind the
    // start, there is no contact.
    const struct {
        const char* name;
        Vec2 point;
        float distance, cut;
        Vec2 contact;
    } cases[] = {
        {"dead ahead", {100, 300}, 0, r, {100, 266}},
        {"to the right", {116, 300}, 16, 18, {100, 270}},
        {"to the left", {84, 300}, 16, -18, {100, 270}},
        {"far round to the left, where the sign turns", {70, 105}, 30, 4, {100, 89}},
        {"grazing exactly", {134, 300}, 34, 0, {100, 300}},
        {"clear of the band", {150, 300}, 50, 0, {0, 0}},
        {"square beside the start", {130, 100}, 30, 4, {100, 84}},
        {"just behind the start", {130, 99.9f}, 0, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The far end of the line comes before its start; swapping them would turn the line round
        // and put the points behind it.
        const LinePass pass = calcPointLineLength(board::toMetres(c.point), board::toMetres({100, 900}),
                                                  board::toMetres({100, 100}), r / 128);
        EXPECT_FLOAT_EQ(pass.distance * 128, c.distance);
        EXPECT_FLOAT_EQ(pass.cut * 128, c.cut);
        EXPECT_THAT(board::toPixels(pass.contact), IsNear(c.contact, 0.001f));
    }
}

TEST(LineGeometry, CrossesSegmentsCirclesAndTheCushion) {
    EXPECT_EQ(getCollidePoint({0, 0}, {4, 4}, {0, 4}, {4, 0}), Vec2(2, 2));
    // The first segment stops at (1, 1), short of the crossing at (2, 2). Segments that overlap
    // along one line, as in the next check, have no single crossing and give nothing either.
    EXPECT_FALSE(getCollidePoint({0, 0}, {1, 1}, {0, 4}, {4, 0}));
    EXPECT_FALSE(getCollidePoint({0, 0}, {4, 0}, {2, 0}, {6, 0}));
    // The line y = 3 cuts a circle of radius 5 at x = -4 and x = 4; the crossing nearer the second
    // point is expected.
    EXPECT_EQ(intersection({0, 0}, 5, {-9, 3}, {9, 3}), b2Vec2(4, 3));
    EXPECT_EQ(closestpointonline({1, 5}, {-3, 2}, {7, 2}), b2Vec2(1, 2));
    EXPECT_NEAR(getdistanceWall({360, 480}, 90), 316, 0.01);
    EXPECT_EQ(getdistanceWall({700, 480}, 0), 0);
}

TEST(LineGeometry, TheEdgesOfABoxBelongToIt) {
    // Sizes are half extents. Boxes 10 by 5 and 40 by 20 just touch at (150, 225), as 10 + 40 = 50
    // and 5 + 20 = 25, and that still overlaps; x 151 doesn't. The small box is inside up to (130,
    // 215), where its edges reach 140 and 220, the edges of the large one.
    const struct {
        Vec2 centre;
        bool overlaps, inside;
    } boxes[] = {{{100, 200}, true, true},  {{130, 215}, true, true},  {{131, 200}, true, false},
                 {{100, 184}, true, false}, {{150, 225}, true, false}, {{151, 200}, false, false},
                 {{100, 174}, false, false}};
    for (const auto& [centre, overlaps, inside] : boxes) {
        SCOPED_TRACE(fmt::format("{}, {}", centre.x, centre.y));
        EXPECT_EQ(isCollideAABB(centre.x, centre.y, 10, 5, 100, 200, 40, 20), overlaps);
        EXPECT_EQ(givenPosInBox(centre.x, centre.y, 10, 5, 100, 200, 40, 20), inside);
    }
    EXPECT_EQ(getDistance(1, 2, 4, 6), 5);
}

TEST_F(GameTest, ABoxCollidesWithEveryBallButTheStriker) {
    ScreenlessGame game;
    const Vec2 striker = scenePosition(game.engine().m_striker);
    EXPECT_FALSE(game.engine().isCollideBallsAABB(striker.x, striker.y, 5, 5));
    EXPECT_TRUE(game.engine().isCollideBallsAABB(board::centre.x, board::centre.y, 1, 1));
    // The same centre with the extents swapped: the tall, thin box passes beside the men, while
    // the wide, flat one reaches them.
    EXPECT_FALSE(game.engine().isCollideBallsAABB(200, 480, 5, 200));
    EXPECT_TRUE(game.engine().isCollideBallsAABB(200, 480, 200, 5));
}

TEST(BoardWorld, EachShapeIsRemovedFromItsOwnList) {
    using World = BoardWorld;
    // Each row ties a shape to its own three functions, so a function working on another shape's
    // list fails in that row.
    const struct {
        BlockType type;
        bool (World::*contains)(const b2Body*) const;
        void (World::*remove)(b2Body*, bool);
        void (World::*removeAll)();
    } shapes[] = {
        {BLOCK_CIRCLE, &World::isContainsCircleBlockBody, &World::removeBlockCircleBody,
         &World::removeAllBlockCircleBody},
        {BLOCK_BOX, &World::isContainsBoxBlockBody, &World::removeBlockBoxBody,
         &World::removeAllBlockBoxBody},
        {BLOCK_TRIANGLE, &World::isContainsTriangleBlockBody, &World::removeBlockTriangleBody,
         &World::removeAllBlockTriangleBody},
        {BLOCK_PENTAGON, &World::isContainsPentagonBlockBody, &World::removeBlockPentagonBody,
         &World::removeAllBlockPentagonBody},
    };
    World world;
    // The bodies of the table itself. Coming back to this number proves that removed blocks are
    // destroyed in the physics world and not merely dropped from a list.
    const int tableBodies = world.m_world->GetBodyCount();
    for (const auto& [type, contains, remove, removeAll] : shapes) {
        SCOPED_TRACE(type);
        for (const float x : {200.f, 300.f, 400.f})
            EXPECT_TRUE((world.*contains)(world.addBlockBody(type, x, 400, 38, 0)));
        (world.*remove)(nullptr, false);
        (world.*remove)(world.blockList(type)[1], false);
        // Three blocks were added; removing null takes none and removing the middle one leaves
        // two.
        EXPECT_EQ(world.blockList(type).size(), 2u);
        (world.*removeAll)();
        EXPECT_THAT(world.allBlocks(), testing::IsEmpty());
        EXPECT_EQ(world.m_world->GetBodyCount(), tableBodies);
    }
}

TEST(BoardWorld, RefusesNumbersThatWouldStopThePhysicsLibrary) {
    BoardWorld world;
    // A refused body comes back as null: the position is not a number, then the size is zero, then
    // the angle is infinite.
    EXPECT_FALSE(world.addBallBody(NAN, 300, 15));
    EXPECT_FALSE(world.addBlockBoxBody(300, 300, 0, 0));
    EXPECT_FALSE(world.addBlockTriangleBody(300, 300, 38, INFINITY));

    // The same guard holds for a body that already exists. The strike is finite, but squaring 1e30
    // overflows a float. Both calls must be ignored, so the ball hasn't moved after a step.
    b2Body* ball = world.addBallBody(300, 300, 15);
    placeBody(ball, {NAN, 1});
    strikeBody(ball, {1e30f, 0}, 1);
    world.stepWorld();
    EXPECT_EQ(scenePosition(ball), Vec2(300, 300));
}

TEST(BoardWorld, FindsWhatABoxOverlaps) {
    BoardWorld world;
    b2Body* ball = world.addBallBody(200, 300, 15);
    world.addBlockBoxBody(400, 500, 38, 0);
    EXPECT_FALSE(world.givenPosCollide(nullptr, 300, 400, 10, 10));
    EXPECT_TRUE(world.givenPosCollide(nullptr, 35, 400, 10, 10)) << "over the cushion";
    EXPECT_TRUE(world.givenPosCollide(nullptr, 410, 500, 10, 10));
    EXPECT_FALSE(world.givenPosCollide(ball, 410, 500, 10, 10)) << "the ball's own collisions don't count";
}

TEST(BoardWorld, DrawsItsOutlinesOnlyWhenAsked) {
    // The world isn't a node itself, so this wrapper lets the harness draw it like any other part
    // of the scene.
    struct WorldView : Node {
        void draw(Renderer& renderer, const Transform& toWorld) override { world.draw(renderer, toWorld); }
        BoardWorld world;
    };
    Harness harness;
    BoardWorld& world = harness.show(makeAutoreleased<WorldView>())->world;
    world.addBlockBoxBody(400, 500, 38, 0);
    for (bool shown : {false, true}) {
        world.m_settings.drawShapes = world.m_settings.drawAABBs = world.m_settings.drawCOMs = shown;
        harness.draw();
        // All the outlines share a single draw call, and with the three settings off there is
        // none.
        EXPECT_EQ(harness.engine().renderer().getDrawCallCount(), shown ? 1 : 0);
    }
}

TEST(Prediction, ReboundsOffEveryCushion) {
    GameEngineTest world;
    for (const b2Vec2 aim : {b2Vec2(0, 1), b2Vec2(0, -1), b2Vec2(1, 0), b2Vec2(-1, 0)}) {
        // The target is put at (0, 0), out of the way of all four aims, so the cushion is the
        // first thing hit.
        world.predict(board::centre, aim, {0, 0});
        EXPECT_TRUE(world.m_bDone && world.m_bHitWall);
        EXPECT_THAT(board::toPixels(world.m_hitPos),
                    IsNear(board::centre + 312.f * Vec2(aim.x, aim.y), 1.5f));
        // The path after the hit must lead back against the aim; an end on or beyond the cushion
        // would give zero or more.
        EXPECT_LT(b2Dot(world.m_endPos - world.m_hitPos, aim), 0);
    }
}

TEST(Prediction, MeetsTheLargerTriangleAndForgetsARemovedBlock) {
    GameEngineTest world;
    const _StageBlockData pointingDown{.type = BLOCK_TRIANGLE, .x = 360, .y = 360, .rotation = 180};
    world.addBlock(&pointingDown);
    world.predict({360, 256}, {0, 1}, {360, 600});
    EXPECT_TRUE(world.m_bHitBlock);
    // The block's centre is at scene y 480, 120 above its stage coordinate. Its tip reaches 25.33
    // down, two thirds of 38, and the striker's centre stops 19 short of that, at about 435.7.
    EXPECT_NEAR(board::toPixels(world.m_hitPos).y, 480 - 25.33 - 19, 1.5);

    EXPECT_TRUE(world.removeBlock(&pointingDown));
    EXPECT_FALSE(world.removeBlock(&pointingDown));
    // The same aim as before: with the block gone it must reach the target behind it, not an
    // outline left over from the block.
    world.predict({360, 256}, {0, 1}, {360, 600});
    EXPECT_EQ(world.m_hitBody, world.m_target);
}

TEST(Prediction, GoesOnWithoutABallThatWasRemoved) {
    GameEngineTest world;
    world.removeBallBody(world.m_target);
    world.predict({360, 256}, {0, 1}, {360, 600});
    EXPECT_TRUE(world.m_bHitWall);

    // This takes the striker as well, so predicting has to cope with having no ball to roll.
    world.removeAllBallBody();
    world.predict({360, 256}, {0, 1}, {360, 600});
    EXPECT_EQ(world.m_striker, nullptr);
}

} // namespace
