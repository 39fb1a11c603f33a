/*
 * Plays whole games without a screen and checks seating, tutorials, turn timing, online judging,
 * results, sounds and clean-up. A GameChoice builds a ScreenlessGame, whose engine holds the board
 * and whose solver holds the state and scores; the tests read both. Most shots use zero force: the
 * pieces are moved or taken off by hand, and finishShot then settles the shot. Online, finishing a
 * shot doesn't yet judge it, so tests that need the verdict call multiTurnEndSync afterwards.
 * Tests with two devices build two games and carry the board or the flags between them by hand.
 */
#include "GameTest.h"
#include "game/SolveThread.h"

namespace {

using Flow = GameTest;

// Relies on movesFirst being true by default, as the "PC" and "CP" cases below show.
constexpr GameChoice shooting{.mode = GAMEMODE_MULTI};
constexpr GameChoice watching{.mode = GAMEMODE_MULTI, .movesFirst = false};

TEST_F(Flow, SeatsFollowTheMenusChoice) {
    // One letter per seat, C for a computer and P for a person, so the length of the string checks
    // the number of seats too. An unknown seating such as 9 falls back to two people. Moving
    // second swaps the seats only against the computer; between two people both orders read "PP".
    const std::pair<GameChoice, std::string> cases[] = {
        {{.seating = 0}, "PP"},
        {{.seating = 1}, "PC"},
        {{.seating = 2}, "PCCC"},
        {{.seating = 3}, "PCPC"},
        {{.seating = 4}, "PPPP"},
        {{.seating = 9}, "PP"},
        {{.mode = GAMEMODE_STAGE}, "P"},
        {watching, "PP"},
        {{.mode = GAMEMODE_MULTI, .againstComputer = true}, "PC"},
        {{.mode = GAMEMODE_MULTI, .againstComputer = true, .movesFirst = false}, "CP"},
    };
    for (const auto& [options, expected] : cases) {
        ScreenlessGame game(options);
        std::string seats;
        for (int seat = 0; seat < game.engine().m_maxPlayerCnt; ++seat)
            seats += game.engine().isPlayerDataAi(seat) ? 'C' : 'P';
        EXPECT_EQ(seats, expected);
    }
}

TEST_F(Flow, OnlyTheClassicTutorialIsShownOnce) {
    for (GameMode mode : {GAMEMODE_CLASSIC, GAMEMODE_STAGE}) {
        ScreenlessGame game({.mode = mode});
        ASSERT_TRUE(game.solver().isTutorialStage());
        game.solver().changeState(STATE_TUTORIAL);
        // The second number differs by mode, 2 in the classic game and 1 in a stage. Entering the
        // state uses up the classic tutorial, while a stage still reports one afterwards.
        EXPECT_EQ(game.m_effect, (std::pair<int, int>(EFFECT_TUTORIAL, mode == GAMEMODE_CLASSIC ? 2 : 1)));
        EXPECT_EQ(game.solver().isTutorialStage(), mode == GAMEMODE_STAGE);
    }
}

TEST_F(Flow, AnOnlineTurnRunsOutOnTheShootersDeviceOnly) {
    ScreenlessGame game(shooting);
    // Nothing has warned at 11.9 seconds, and some 180 warnings have come by 15.1. That fits one
    // warning per tick over the last 3 seconds of a 15-second turn, at 60 ticks a second.
    game.run(11.9f);
    EXPECT_EQ(game.timesCalled("showMultiTimeWarn"), 0);
    game.run(3.2f);
    EXPECT_NEAR(game.timesCalled("showMultiTimeWarn"), 180, 1);
    EXPECT_EQ(game.solver().m_state, STATE_TIME_OVER);
    EXPECT_FALSE(game.solver().isGameEndPorcess());

    // Far longer than a turn, so a clock that also ran for the opponent's turn would send a second
    // time-over message. By now the striker has passed to the opponent's baseline and the break is
    // over, though no shot was made.
    game.run(40);
    EXPECT_EQ(game.timesCalled("sendMsg_TimeOver"), 1);
    EXPECT_EQ(game.solver().m_state, STATE_PLAY);
    EXPECT_FALSE(game.solver().isUserControlOn());
    EXPECT_FALSE(game.engine().isBreakShot());
    EXPECT_EQ(scenePosition(game.engine().m_striker), board::baselines[2].centre);
}

TEST_F(Flow, TheShooterSendsItsBoardAndTheWatcherAppliesOneThatCameEarly) {
    ScreenlessGame shooter(shooting);
    ScreenlessGame watcher(watching);
    // Marks the shooter's board as already received while the watcher's replay is still to come.
    // Finishing the replay must then apply the board and acknowledge it at once, since no later
    // message would trigger it.
    watcher.solver().m_bOppTurnEnd = true;
    playShot(shooter, {BALL_BLACK});
    playShot(watcher, {BALL_BLACK});

    EXPECT_EQ(shooter.m_sendMsgIdx, 2);
    EXPECT_EQ(shooter.engine().getState(), ENGINE_STATE_SYNC_WAIT);
    EXPECT_EQ(shooter.engine().getTurn(), 0);
    EXPECT_EQ(watcher.m_sendMsgIdx, 0);
    EXPECT_EQ(watcher.timesCalled("setOppMsgBoard"), 1);
    EXPECT_EQ(watcher.timesCalled("sendMsg_TurnEnd_ACk"), 1);
    EXPECT_TRUE(watcher.solver().isUserControlOn());
}

/// What a board message does to the device that receives it.
void copyBoard(GameEngine& from, GameEngine& to) {
    // Balls are paired by index, so both engines must list them in the same order.
    for (std::size_t i = 0; i < from.getBallList().size(); ++i) {
        b2Body* sent = from.getBallList()[i];
        b2Body* ball = to.getBallList()[i];
        if (!isOnBoard(sent)) {
            to.takeOffBoard(ball);
        } else {
            // The receiver's own replay may have pocketed a ball that is still up on the sender's
            // board.
            to.putBackOnBoard(ball);
            // The devices look at the table from opposite sides, so positions are mirrored on the
            // way.
            moveBody(ball, board::mirrored(sent->GetPosition()));
        }
    }
}

TEST_F(Flow, BothDevicesJudgeAlikeHoweverTheReplayDiffered) {
    using Shot = void (*)(GameEngine&);
    const Shot miss = [](GameEngine&) {};
    // Counts as a touch but shifts one man by only 0.001 metres, about an eighth of a pixel at 128
    // pixels to the metre.
    const Shot nudge = [](GameEngine& engine) {
        engine.m_bStrikerTouch = true;
        moveBody(engine.m_whites[1], engine.m_whites[1]->GetPosition() + b2Vec2(0.001f, 0));
    };
    // The same two men fall in opposite orders, 5 then 2 for the shooter and 2 then 5 for the
    // watcher. Both engines must still end with the list 2, 5, so the order seen in a replay can't
    // leak into the result.
    const Shot twoMen = [](GameEngine& engine) {
        for (int index : engine.isMyturn() ? std::array{5, 2} : std::array{2, 5})
            engine.takeOffBoard(engine.m_whites[index]);
    };
    // The verdict follows the real shot and not the replay. A real miss keeps turn 0 and the break
    // even if the replay touched a man; a real touch passes the turn even if the replay missed.
    const struct {
        Shot real, replayed;
        int turn;
        bool stillBreaking;
    } cases[] = {{miss, nudge, 0, true}, {nudge, miss, 1, false}, {twoMen, twoMen, 0, false}};

    for (const auto& c : cases) {
        ScreenlessGame shooter(shooting);
        ScreenlessGame watcher(watching);
        // Set on the shooter alone; the copy that follows gives the watcher the same layout,
        // mirrored, before either one shoots.
        shooter.engine().setBreakShotAngleRad(0.3f);
        copyBoard(shooter.engine(), watcher.engine());
        for (const auto& [game, shot] : {std::pair{&shooter, c.real}, {&watcher, c.replayed}}) {
            game->engine().applyStrikerForce(0);
            shot(game->engine());
            game->finishShot();
        }
        // Overwrites whatever the replay left behind, so both engines judge the shooter's board.
        copyBoard(shooter.engine(), watcher.engine());

        for (GameEngine* engine : {&watcher.engine(), &shooter.engine()}) {
            engine->multiTurnEndSync();
            EXPECT_EQ(engine->getTurn(), c.turn);
            EXPECT_EQ(engine->isBreakShot(), c.stillBreaking);
            if (c.real == twoMen) {
                EXPECT_EQ(engine->m_holeWhiteList, (BodyList{engine->m_whites[2], engine->m_whites[5]}));
            }
        }
    }
}

TEST_F(Flow, AMatchIsCountedOnceWhenTheWatchersVerdictComesFirst) {
    ScreenlessGame game(shooting);
    // With eight white men already down, the ninth and the queen finish the match in one shot.
    pocketEarlier(game.engine(), BALL_WHITE, 8);
    playShot(game, {BALL_WHITE, BALL_QUEEN});
    // The other device's verdict arrives before this one has judged the shot. The late judgement
    // in multiTurnEndSync must then send no result, keep the opponent's wish to play again and
    // leave the score at 12.
    game.solver().endGameBattleForced(true, false);
    game.solver().m_bOppRetry = true;
    game.engine().multiTurnEndSync();

    EXPECT_EQ(game.solver().m_state, STATE_GAME_END);
    EXPECT_EQ(game.m_sentResult, -1);
    EXPECT_TRUE(game.solver().m_bOppRetry);
    EXPECT_EQ(game.solver().m_score, 12);
    EXPECT_EQ(game.engine().m_teams[0].m_score, 12);
    // Gives a second count time to happen; it would show here as two wins.
    game.run(2);
    EXPECT_EQ(std::pair(saveData().getWin(), saveData().getLose()), std::pair(1, 0));
}

TEST_F(Flow, AnOnlineResultIsSeenFromThisDevice) {
    ScreenlessGame game(watching);
    // The opponent is shooting and sinks the last white man while the queen is still up, which
    // loses the match. On this device that reads as a win by 3 to 0.
    pocketEarlier(game.engine(), BALL_WHITE, 8);
    playShot(game, {BALL_WHITE});
    game.engine().multiTurnEndSync();
    EXPECT_EQ(game.solver().m_state, STATE_END_WAIT);
    EXPECT_EQ(game.m_sentResult, MATCH_WON);
    EXPECT_EQ(std::pair(game.solver().m_score, game.solver().m_oppScore), std::pair(3LL, 0LL));
    EXPECT_EQ(saveData().getWin(), 0) << "not before the other device confirms";
}

TEST_F(Flow, AStoppedGameStaysStopped) {
    for (const GameChoice& options : {GameChoice{}, GameChoice{.mode = GAMEMODE_STAGE}, watching}) {
        for (bool inMidShot : {true, false}) {
            ScreenlessGame game(options);
            if (inMidShot)
                game.engine().applyStrikerForce(0.5f);
            game.solver().stopGame();
            // Everything from here on comes after the stop and must change nothing. The shot count
            // equals inMidShot because only a shot begun before the stop is counted: 1 if there
            // was one, otherwise 0.
            game.engine().applyStrikerForce(0.5f);
            game.run(10);
            game.engine().multiTurnEndSync();
            game.solver().setTimeOver();
            EXPECT_EQ(game.solver().m_state, STATE_STOPPED);
            EXPECT_EQ(game.engine().getTurn(), 0);
            EXPECT_EQ(game.engine().m_shotCnt, inMidShot);
        }
    }
}

TEST_F(Flow, TheWorkerIsPolledUntilItIsDoneOrTwoMinutesHavePassed) {
    for (bool stuck : {false, true}) {
        ScreenlessGame game;
        StageSolver& solver = game.solver();
        const auto pollEnded = [&] {
            return !harness.engine().scheduler().isScheduled(&solver, &StageSolver::readSolveThread);
        };
        solver.startSolveThread();
        solver.m_solveThread->Close();
        if (stuck)
            solver.m_solveThread->_init(&solver); // Looks like a run that never ends.

        // A stuck run must still be polled at 120 seconds and given up soon after, which marks it
        // done but not ok. A finished run is still scheduled at first, because only the next poll
        // notices it.
        harness.run(stuck ? 120 : 0);
        EXPECT_FALSE(pollEnded());
        EXPECT_TRUE(harness.runUntil(pollEnded, 0.25f));
        EXPECT_TRUE(solver.m_solveThread->isDone());
        EXPECT_EQ(solver.m_solveThread->isOk(), !stuck);

        solver.startSolveThread(); // The solver goes with a run and its poll under way.
    }
    // The harness outlives both games, so a poll left scheduled for a destroyed solver would fire
    // during this time.
    harness.run(0.2f);
}

TEST_F(Flow, EachPocketedPieceHasItsSound) {
    const std::pair<BallKind, const char*> cases[] = {{BALL_WHITE, "SND_GAME_HOLEIN_MYCM"},
                                                      {BALL_BLACK, "SND_GAME_HOLEIN_OPPCM"},
                                                      {BALL_QUEEN, "SND_GAME_HOLEIN_QUEEN"},
                                                      {BALL_STRIKER, "SND_GAME_HOLEIN_STRIKER"}};
    for (const auto& [kind, sound] : cases) {
        ScreenlessGame game;
        // Drops whatever was played while the game was set up, so the counts below belong to this
        // shot.
        harness.heard().clear();
        game.engine().applyStrikerForce(0);
        moveTo(firstOnBoard(game.engine(), kind), board::pockets[2]);
        game.finishShot();
        game.tick();
        EXPECT_EQ(harness.heard().timesPlayed(sound), 1) << sound;
        EXPECT_EQ(harness.heard().timesPlayed("SND_GAME_BALLOUT"), kind == BALL_QUEEN) << "she is returned";
    }
}

TEST_F(Flow, AListedEffectGoesWhenItIsRemovedOrTheBoardIsReset) {
    ScreenlessGame game;
    StageSolver& solver = game.solver();
    // These references keep the nodes alive after the solver lets go, so their parents can still
    // be read.
    const RefPtr<Node> first = makeRef<Node>(), second = makeRef<Node>();
    for (Node* effect : {first.get(), second.get()}) {
        game.getObjectLayer()->addChild(effect);
        solver.addAniSprite(effect);
    }
    solver.addAniSprite(nullptr);
    solver.removeAniSprite(nullptr);
    solver.removeAniSprite(first);
    EXPECT_FALSE(first->getParent());
    EXPECT_EQ(solver.m_aniSprites.size(), 1u);

    solver.resetGame();
    EXPECT_FALSE(second->getParent());
    EXPECT_THAT(solver.m_aniSprites, testing::IsEmpty());
}

TEST_F(Flow, InitForgetsTheGameButNotAnInvitation) {
    ScreenlessGame game;
    StageSolver& solver = game.solver();
    game.run(1);
    solver.m_score = solver.m_continueCnt = 2;
    solver.m_bInvited = true;
    solver.init();
    EXPECT_EQ(solver.m_state, STATE_IDLE);
    EXPECT_EQ(solver.m_stateTime, 0);
    EXPECT_FALSE(solver.m_bRunning || solver.m_score || solver.m_continueCnt);
    EXPECT_TRUE(solver.m_bInvited);
}

} // namespace
