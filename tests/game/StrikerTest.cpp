/*
 * Plays carrom shots in a game without a screen and checks the striker from placing to aiming to
 * firing. Tests work on the engine directly, or on the stage solver when touches matter, and read
 * back body positions, velocities and the state of the guide. Expected numbers follow from the
 * geometry of a striker and a man whose centres are 34 pixels apart when they touch. A shot moves
 * on only while the game is ticked.
 */
#include "GameTest.h"
#include "foundation/TiledSprite.h"
#include "game/LineGeometry.h"

namespace {

using Striker = GameTest;

TEST_F(Striker, StandsOnlyOnFreePointsOfItsBaseline) {
    ScreenlessGame game;
    GameEngine& engine = game.engine();
    // The man stands on the baseline itself, so 325 leaves 35 pixels between the centres and is
    // free, while 326 leaves 34 and is not.
    moveTo(engine.m_whites[0], {360, 256});
    const struct {
        Vec2 point;
        bool allowed;
        Rgb marker;
    } cases[] = {
        {{325, 256}, true, colors::white},
        {{326, 256}, false, colors::red}, // The man, at 34 pixels.
        {{163, 256}, true, colors::white},
        {{175, 256}, false, colors::white}, // An end circle, whole or cut.
        {{156, 256}, true, colors::white},
        {{155, 256}, false, colors::white}, // The end of the band.
        {{250, 275}, true, colors::white},
        {{250, 276}, false, colors::white}, // Its edge.
        {{250, 704}, false, colors::white},
        {{NAN, 256}, false, colors::white},
    };
    for (const auto& [point, allowed, marker] : cases) {
        EXPECT_EQ(engine.checkStrikerPos(point.x, point.y), allowed) << point.x << ", " << point.y;
        // The check also colours the marker, so it has to run first. Only the point blocked by a
        // man turns it red; the other refused points leave it white.
        EXPECT_EQ(engine.m_strikerMoveSprite->getColor(), marker) << point.x << ", " << point.y;
    }

    engine.setStrikerPosAttack(0.7f);
    EXPECT_EQ(scenePosition(engine.m_striker), Vec2(325, 256));
    EXPECT_EQ(game.m_power, 0.7f);
}

TEST_F(Striker, FiresFromAWholePixelWithWholeHundredthsOfPower) {
    // Power is limited to 0 to 1 and cut, not rounded, to hundredths: 0.999 gives 0.99.
    for (const auto& [power, used] : {std::pair{1.7f, 1.f}, {0.999f, 0.99f}, {-1.f, 0.f}}) {
        ScreenlessGame game;
        GameEngine& engine = game.engine();
        engine.setStrikerPos(250.7f, 256.2f);
        engine.setStrikerAngleDir(0, 1);
        // A direction that is not a number must leave the earlier one, straight up, in force.
        engine.setStrikerAngleDir(NAN, 1);
        engine.applyStrikerForce(power);
        // The second call must add neither a shot nor speed.
        engine.applyStrikerForce(power);

        EXPECT_EQ(scenePosition(engine.m_striker), Vec2(250, 256));
        // Full power gives about 54.82 and 0.99 gives about 54.28, so the tolerance tells cutting
        // from rounding.
        EXPECT_NEAR(engine.m_striker->GetLinearVelocity().y, used * 6 / 0.10944f, 0.01f);
        EXPECT_EQ(engine.m_shotCnt, 1);
        EXPECT_FALSE(engine.m_strikerGuide->isVisible());
    }
}

TEST_F(Striker, TheGuideShowsWhereTheManReallyGoes) {
    ScreenlessGame game;
    GameEngine& engine = game.engine();
    b2Body* man = engine.m_whites[0];
    // The man is 17 pixels to the right of the striker's path. With 34 between the centres at
    // contact, the ghost stops 34 * cos 30° = 29.445 below him, at 370.555, and he leaves at 60°.
    moveTo(man, {217, 400});
    engine.setStrikerPos(200, 256);

    engine.setStrikerAngleDir(-1, 0);
    EXPECT_EQ(engine.m_targetBody, nullptr);
    EXPECT_THAT(engine.m_ghostRing->getPosition(), IsNear(Vec2(48, 256), 0.01f));
    EXPECT_FALSE(engine.m_targetGuide->isVisible());

    engine.addStrikerAngle(-90, false);
    EXPECT_EQ(engine.m_targetBody, man);
    EXPECT_THAT(engine.m_ghostPos, IsNear(Vec2(200, 370.555f), 0.01f));
    EXPECT_NEAR(engine.m_targetGuide->getRotation(), 180 - 60, 0.01f);
    EXPECT_NEAR(engine.m_targetGuide->getScaleX(), 1.5f, 0.01f) << "a half hit";
    EXPECT_LT(engine.m_ghostAngle, 180 - 90) << "the striker glances off to the left";

    engine.applyStrikerForce(0.1f);
    // Box2D returns a reference to the body's own velocity, so the condition below sees it change
    // as the game runs.
    const b2Vec2& run = man->GetLinearVelocity();
    ASSERT_TRUE(game.runUntil([&] { return run != b2Vec2_zero; }));
    EXPECT_NEAR(guideRotation(run.x, run.y), 180 - 60, 2.5f);
}

TEST_F(Striker, IsDraggedAlongItsBaselineAndDroppedOnTheLastFreePoint) {
    ScreenlessGame game({.seating = 4});
    StageSolver& solver = game.solver();
    playShot(game, {});
    harness.show(game.root());

    game.m_coveredByPopUp = true;
    harness.tap({584, 480});
    EXPECT_FALSE(solver.m_bStrikerMove);
    game.m_coveredByPopUp = false;
    // 35 pixels off the centre still takes hold of the striker.
    harness.tap({584 - 35, 480});
    ASSERT_TRUE(solver.m_bStrikerMove) << "the touch area is twice the striker";

    // The finger's x of 100 is ignored, because this seat's baseline runs along x = 584. The
    // refused 900 then leaves 600 as the place to drop on.
    EXPECT_TRUE(solver.checkStrikerPos(100, 600));
    EXPECT_FALSE(solver.checkStrikerPos(100, 900));
    solver.setStrikerPosMoveEnd();
    EXPECT_EQ(scenePosition(game.engine().m_striker), Vec2(584, 600));
    EXPECT_FALSE(game.engine().m_strikerMoveSprite->isVisible());
}

TEST_F(Striker, TheFormationTurnsWithTheFingerOnlyBeforeTheBreak) {
    ScreenlessGame game;
    StageSolver& solver = game.solver();
    harness.show(game.root());
    harness.tap(board::centre);
    ASSERT_TRUE(solver.m_bBreakShotMove);
    solver.setBreakShotMoveStart({400, 360});
    solver.setBreakShotMove({360, 500});
    EXPECT_THAT(scenePosition(game.engine().m_whites[1]), IsNear(Vec2(424.8f, 480), 0.01f));

    // The same tap that took hold of the formation above must do nothing once a shot has been
    // played.
    playShot(game, {});
    harness.tap(board::centre);
    EXPECT_FALSE(solver.m_bBreakShotMove);
}

TEST_F(Striker, AStalledFrameAdvancesTheShotByOneSecondAtMost) {
    const auto positionAfter = [](int frames, float dt) {
        ScreenlessGame game;
        game.engine().setStrikerAngleDir(1, 0);
        game.engine().applyStrikerForce(0.5f);
        for (int i = 0; i < frames; ++i)
            game.tick(dt);
        return scenePosition(game.engine().m_striker);
    };
    // The positions are compared exactly, so the long frame has to be worked off in the same steps
    // as 60 ordinary ones, not in one big step.
    EXPECT_EQ(positionAfter(1, 2), positionAfter(60, ScreenlessGame::frameTime));
}

} // namespace
