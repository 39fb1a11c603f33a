/*
 * Plays single-player stages and checks lives, scores, combos, hearts, numbered men, blocks, undo
 * and saved progress. Each test describes a stage, has play build a game from it, and then either
 * sinks chosen balls or takes a real shot through the physics. The engine keeps the lives, the
 * board and the undo history; the solver keeps the score, the combo and whether the stage was won.
 * Stage coordinates lie 120 below scene coordinates, so a man placed at y 500 is found at 620.
 */
#include "GameTest.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "game/BoardEffects.h"
#include "game/GameEngineTest.h"
#include "game/StageGameEngine.h"

#include <memory>

namespace {

constexpr Vec2 middle{360, 256};
constexpr Vec2 straightUp{360, 800};

// Holds one game at a time. The game is declared in this class and the harness in the base, so the
// game is destroyed first, while the harness still exists.
class Stage : public GameTest {
protected:
    /// Plain men in a row, out of the way of a shot straight up the middle.
    static std::vector<_StageCMData> men(int count, float y = 500) {
        // Men stand 40 apart from x 100. Six of them end at x 300, still clear of the striker's
        // path at 360.
        std::vector<_StageCMData> row;
        for (int i = 0; i < count; ++i)
            row.push_back({.x = 100.f + 40 * i, .y = y});
        return row;
    }

    void play(const StageData& stage) {
        // Destroys the old game before the new one is built; plain assignment would have both
        // alive for a moment.
        game.reset();
        game = std::make_unique<ScreenlessGame>(GameChoice{.mode = GAMEMODE_STAGE, .stage = &stage});
    }

    // The cast holds because play builds nothing but stage games.
    StageGameEngine& engine() { return static_cast<StageGameEngine&>(game->engine()); }
    StageSolver& solver() { return game->solver(); }
    // White men come first in the list and black ones after them, so with six white men ball(6) is
    // the first black one.
    b2Body* ball(int place) { return engine().getBallList()[place]; }
    bool hasFailed() { return solver().m_bStopped && !solver().m_bWin; }

    /// A shot in which these balls roll into pocket 2, one after the other.
    void sink(const BodyList& balls) {
        engine().applyStrikerForce(0);
        // Each ball starts 40 further back along both axes than the one before, at 30, 70, 110 and
        // so on. With equal speeds they fall in the order of the list, which the combo and number
        // rules depend on.
        float distance = 30;
        for (b2Body* rolling : balls) {
            moveTo(rolling, board::pockets[2] - Vec2(distance));
            rolling->SetLinearVelocity({6, 6});
            distance += 40;
        }
        game->finishShot();
    }

    std::unique_ptr<ScreenlessGame> game;
};

TEST_F(Stage, ARealPotClearsItAndOpensTheNext) {
    play({.m_life = 3, .m_whiteList = {{590, 590}}});
    solver().m_starPoint = 2;
    // The man stands at (590, 710) in the scene. Aiming 24 to the left of and 24 below him puts
    // the striker's centre about 34 away at contact, the two radii together, and sends him off
    // diagonally.
    ASSERT_TRUE(game->shoot(middle, {566, 686}, 0.3f));
    EXPECT_TRUE(solver().m_bWin);
    // Ten points for the man and 130 for each of the three lives left make 400.
    EXPECT_EQ(solver().m_score, 10 + 3 * 130);
    EXPECT_EQ(saveData().getSingleStageCleared(0, 0, 0), 1);
    EXPECT_EQ(saveData().getSingleStageStarPoint(0, 0, 0), 2);
    // In spite of the function's name, 1 is the value of a stage that has been opened.
    EXPECT_EQ(saveData().getSingleStageLocked(0, 0, 1), 1);
    EXPECT_EQ(saveData().getQuestIndex(0, 0), 1);
    game->run(1.6f);
    EXPECT_EQ(game->m_effect.first, EFFECT_RESULT_WIN);
    EXPECT_EQ(solver().m_state, STATE_STOPPED);

    // Progress is already further on, so winning the first stage again must not pull it back to 1.
    saveData().setQuestIndex(0, 0, 5);
    play({.m_life = 3, .m_whiteList = men(1)});
    sink({ball(0)});
    EXPECT_EQ(saveData().getSingleStageStarPoint(0, 0, 0), 2) << "a worse replay takes nothing away";
    EXPECT_EQ(saveData().getQuestIndex(0, 0), 5);
    EXPECT_EQ(saveData().getSingleStagePlayCnt(0, 0, 0), 2);
}

TEST_F(Stage, CombosGrowUntilAShotWithoutAWhiteMan) {
    play({.m_life = 3, .m_whiteList = men(6), .m_blackList = men(2, 400)});
    const auto state = [&] { return std::tuple(solver().m_score, solver().m_combo, engine().getLife()); };
    // A shot without a white man costs a life and resets the combo; a black man also costs 10
    // points, stopped here at 0. Each white man raises the combo by 10 and then scores it: 10 + 20
    // + 30 = 60, and the next adds 40 to make 100. The second black man takes that down to 90.
    sink({ball(6)});
    EXPECT_EQ(state(), std::tuple(0, 0, 2)) << "the score never falls below 0";
    sink({ball(0), ball(1), ball(2)});
    EXPECT_EQ(state(), std::tuple(60, 30, 2));
    sink({ball(3)});
    EXPECT_EQ(state(), std::tuple(100, 40, 2));
    sink({ball(7)});
    EXPECT_EQ(state(), std::tuple(90, 0, 1));
    sink({});
    EXPECT_TRUE(hasFailed());
    EXPECT_EQ(saveData().getSingleStageCleared(0, 0, 0), 0);
}

TEST_F(Stage, AFoulTakesTwoLivesBeforeTheClearIsJudged) {
    for (int lives : {2, 3}) {
        play({.m_life = lives, .m_whiteList = men(1)});
        // The striker falls with the last man, so the shot both clears the stage and costs two
        // lives. With two lives that leaves none and the stage is lost; with three, one is left
        // and it counts as won.
        sink({ball(0), engine().m_striker});
        EXPECT_EQ(engine().getLife(), lives - 2);
        EXPECT_TRUE(solver().m_bStopped);
        EXPECT_EQ(solver().m_bWin, lives == 3);
    }
}

TEST_F(Stage, HeartsAreDrawnForEachShotAndTakenByEveryWhiteMan) {
    play({.m_life = 2, .m_itemPlusRate = 30, .m_itemMinusRate = 50, .m_whiteList = men(6)});
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Repeats the engine's draw by hand: the first number decides the heart, the second the
        // pocket. With rates of 30 and 50, a chance of 0 to 29 gives a life, 30 to 79 takes one
        // and 80 to 99 leaves the pockets empty.
        qnutils::srand(seed);
        const unsigned chance = qnutils::rand() % 100;
        std::array<int, 4> expected{};
        expected[qnutils::rand() & 3] = chance < 30 ? HOLE_ITEM_PLUS : chance < 80 ? HOLE_ITEM_MINUS : 0;
        // Rewinds the generator so the engine draws the same two numbers. Another call to rand
        // before or between them would break the match.
        qnutils::srand(seed);
        engine().setGameState(ENGINE_STATE_AIM);
        EXPECT_EQ(engine().m_holeItem, expected);
    }

    // Both men fall into the pocket with the heart and each gains a life, from 2 to 4. With the
    // opposite heart and one life, the first man ends the stage and the second must stay on the
    // board.
    engine().m_holeItem = {0, 0, HOLE_ITEM_PLUS, 0};
    sink({ball(0), ball(1)});
    EXPECT_EQ(engine().getLife(), 4);
    engine().m_holeItem = {0, 0, HOLE_ITEM_MINUS, 0};
    engine().setLife(1);
    sink({ball(2), ball(3)});
    EXPECT_TRUE(hasFailed());
    EXPECT_TRUE(isOnBoard(ball(3))) << "the last life stops every ball";
}

TEST_F(Stage, AHeartFliesToTheLivesAndReportsThere) {
    for (HoleItem item : {HOLE_ITEM_PLUS, HOLE_ITEM_MINUS}) {
        play({.m_life = 3, .m_whiteList = men(1)});
        harness.show(game->root());
        engine().m_holeItem[2] = item;
        sink({ball(0)});
        const Sprite* heart = item == HOLE_ITEM_PLUS ? engine().m_itemPlusSprite : engine().m_itemMinusSprite;
        EXPECT_TRUE(heart->isVisible());
        // Half a second is enough for the flight: the sprite stands at its goal, is hidden again
        // and has reported once, for a gained and a lost life alike.
        harness.run(0.5f);
        EXPECT_EQ(heart->getPosition(), Vec2(72, 1080));
        EXPECT_FALSE(heart->isVisible());
        EXPECT_EQ(game->timesCalled("showHeartWarn"), 1);
    }
}

TEST_F(Stage, NumberedMenFallInOrderAndPlainOnesAtAnyTime) {
    const StageData stage{.m_life = 3,
                          .m_whiteList = {{100, 500, 0}, {140, 500, 1}, {180, 500, 2}, {220, 500, 3}}};
    // This part is hidden on the man who is due next and visible on those who must wait. The index
    // works as the number because the stage lists its men as 0, 1, 2, 3.
    const auto isLit = [&](int number) {
        return ballData(ball(number))->m_sprite->getChildByName(part::numberLight)->isVisible();
    };
    play(stage);
    EXPECT_TRUE(!isLit(1) && isLit(2));
    sink({ball(1)});
    EXPECT_FALSE(solver().m_bStopped) << "the plain man is not a lower number";
    EXPECT_TRUE(!isLit(2) && isLit(3));
    engine().undo();
    EXPECT_TRUE(!isLit(1) && isLit(2));
    sink({ball(1), ball(2), ball(0), ball(3)});
    EXPECT_TRUE(solver().m_bWin);

    play(stage);
    // Man 2 falls before man 1, so the stage is lost even though every man is pocketed.
    sink({ball(2), ball(1), ball(0), ball(3)});
    EXPECT_TRUE(hasFailed());
}

TEST_F(Stage, BlocksWearOutAndUndoBringsThemBack) {
    for (BlockType type : {BLOCK_BOX, BLOCK_TRIANGLE, BLOCK_PENTAGON}) {
        // Neither shot sinks a white man, so each costs a life; nine lives keep the stage going.
        play({.m_life = 9,
              .m_blockList = {{.type = type, .x = 360, .y = 300, .hp = 2}},
              .m_whiteList = men(1)});
        const auto shownHp = [&]() -> std::string {
            const BodyList& blocks = engine().blockList(type);
            // The engine used for predicting shots keeps its own blocks. They must come and go
            // with the real ones, or the guide would bounce off a block that is no longer there.
            EXPECT_EQ(blocks.size(), engine().m_testEngine->blockList(type).size());
            return blocks.empty()
                       ? "gone"
                       : blockData(blocks[0])->sprite->getChildByName<Label>(part::hitPoints)->getString();
        };
        for (const char* after : {"1", "gone"}) {
            game->shoot(middle, straightUp, 0.1f);
            EXPECT_EQ(shownHp(), after);
        }
        for (const char* before : {"1", "2"}) {
            engine().undo();
            EXPECT_EQ(shownHp(), before);
        }
    }
}

TEST_F(Stage, AnUnbreakableBlockStaysAndHidesAManFromTheGuide) {
    play({.m_life = 3, .m_blockList = {{.x = 360, .y = 300}}, .m_whiteList = {{360, 500}}});
    // The block stands between the striker and the man, so the guide finds no man. It ends at 420
    // - 13.4 - 19 = 387.6: the block's centre, less its reach, less the striker's radius.
    EXPECT_EQ(engine().m_targetBody, nullptr);
    EXPECT_THAT(engine().m_ghostPos, IsNear(Vec2(360, 420 - 13.4f - 19), 2));
    game->shoot(middle, straightUp, 1);
    EXPECT_EQ(blockData(engine().m_blockBoxList.at(0))->hp, 100);
    EXPECT_EQ(scenePosition(ball(0)), Vec2(360, 620));

    // From the side the line to the man is clear of the block.
    engine().setStrikerPos(500, 256);
    engine().setStrikerAngle(360, 620, false);
    EXPECT_EQ(engine().m_targetBody, ball(0));
    const float length = engine().m_targetGuide->getScaleX();
    engine().guideLong();
    EXPECT_GT(engine().m_targetGuide->getScaleX(), length);
}

TEST_F(Stage, GlassCostsALifeAndTheLastLifeEndsTheShotAtOnce) {
    for (int lives : {3, 1}) {
        play({.m_life = lives,
              .m_blockList = {{.type = BLOCK_CIRCLE, .x = 360, .y = 300}},
              .m_whiteList = men(1)});
        engine().applyStrikerForce(0.5f);
        // Stops at the moment the glass disappears, with the shot still under way. The last life
        // must already have ended the game by then, not only once the balls rest.
        ASSERT_TRUE(game->runUntil([&] { return engine().m_blockCircleList.empty(); }));
        EXPECT_EQ(engine().getLife(), lives - 1);
        EXPECT_EQ(hasFailed(), lives == 1);
    }
}

TEST_F(Stage, AHeartWonAsTheLastLifeGoesDoesNotFreezeLaterShots) {
    play({.m_life = 1, .m_blockList = {{.type = BLOCK_CIRCLE, .x = 600, .y = 300}}, .m_whiteList = men(2)});
    engine().m_holeItem[2] = HOLE_ITEM_PLUS;
    engine().applyStrikerForce(0);
    // The glass takes the last life first, and the heart then gives one back within the same shot.
    // The order matters, as the stop set at zero lives must not outlast the shot.
    engine().setCollideBlock(engine().m_blockCircleList[0]);
    moveTo(ball(0), board::pockets[2]);
    game->finishShot();
    ASSERT_EQ(engine().getLife(), 1);

    engine().applyStrikerForce(0.2f);
    game->run(0.2f);
    // A stop left over from the shot before would already have ended this one.
    EXPECT_EQ(engine().getState(), ENGINE_STATE_MOVING);
}

TEST_F(Stage, UndoAndContinueTakeBackAShot) {
    play({.m_life = 3, .m_whiteList = men(3), .m_blackList = men(1, 400)});
    EXPECT_FALSE(engine().canUndo());
    // Undoing with no shot behind it must do nothing.
    engine().undo();
    sink({ball(0)});
    sink({ball(1), ball(3)});
    // Takes back everything the second shot did: both men return, and score and combo go back to
    // the 10 left by the first shot.
    engine().undo();
    EXPECT_EQ(std::pair(solver().m_score, solver().m_combo), std::pair(10LL, 10LL));
    EXPECT_EQ(engine().m_holeWhiteList, BodyList{ball(0)});
    EXPECT_THAT(engine().m_holeBlackList, testing::IsEmpty());
    EXPECT_EQ(scenePosition(ball(1)), Vec2(140, 620));

    sink({});
    // The empty shot leaves two lives and this foul takes both. Continuing takes the foul back, so
    // ball 1 can be sunk again below, and restores all three lives.
    sink({ball(1), engine().m_striker});
    game->run(2);
    ASSERT_TRUE(hasFailed());
    solver().continueGame();
    EXPECT_TRUE(solver().isGameStateControlOn());
    EXPECT_EQ(engine().getLife(), 3);
    EXPECT_EQ(scenePosition(engine().m_striker), middle);
    sink({ball(1), ball(2)});
    EXPECT_TRUE(solver().m_bWin);

    solver().resetGame();
    EXPECT_FALSE(engine().canUndo());
}

TEST_F(Stage, EffectsClearUpAfterThemselves) {
    play({.m_life = 5,
          .m_blockList = {{.type = BLOCK_CIRCLE, .x = 360, .y = 300}},
          .m_whiteList = men(2),
          .m_blackList = men(1, 400)});
    harness.show(game->root());
    const std::size_t nodes = game->getObjectLayer()->getChildren().size();
    game->shoot(middle, straightUp, 0.1f);
    sink({ball(0), ball(2), engine().m_striker});
    EXPECT_GT(game->getObjectLayer()->getChildren().size(), nodes);
    harness.run(3);
    // Every effect has removed its node after three seconds. The one node fewer is that of the
    // broken glass; the pocketed balls keep theirs.
    EXPECT_EQ(game->getObjectLayer()->getChildren().size(), nodes - 1);
}

TEST_F(Stage, AMissingOneIsNeverPlayedOrCleared) {
    // This sends the loader past the end of the file.
    appManager().m_stageFileCount = 100'000;
    // The index starts at 0, so the log names this one stage 100000.
    ScreenlessGame missing({.mode = GAMEMODE_STAGE, .stageIdx = 99'999});
    missing.engine().applyStrikerForce(0.5f);
    missing.solver().continueGame();
    missing.run(5);
    // Takes the expected error out of the log, which would otherwise fail the test in TearDown.
    EXPECT_THAT(harness.takeErrors(), testing::ElementsAre(testing::HasSubstr("stage 100000")));
    EXPECT_EQ(missing.timesCalled("onStageUnavailable"), 1);
    EXPECT_EQ(missing.solver().m_state, STATE_STOPPED);
    EXPECT_EQ(missing.timesCalled("checkReview"), 0) << "no result was recorded";
}

} // namespace
