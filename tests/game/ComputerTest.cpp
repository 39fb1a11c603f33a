/*
 * Watches the computer player think, tick by tick, and checks its choices. Its AiStateData moves
 * through phases, from searching for ways to a pocket, through choosing a result and shaking the
 * aim, to firing; thinkUntil stops a game at one of them so that a test can read or replace its
 * lists. Tests of chance reseed the shared generator and predict the draws, so the number and
 * order of draws are part of what they fix. The last tests play whole games from a seed.
 */
#include "GameTest.h"
#include "game/AiStateData.h"
#include "game/ClassicGameEngine.h"
#include "game/LineGeometry.h"

#include <fmt/core.h>

namespace {

using Computer = GameTest;

AiStateData& aiOf(ScreenlessGame& game) {
    // The cast is unchecked and relies on the game running a ClassicGameEngine.
    return *static_cast<ClassicGameEngine&>(game.engine()).m_aiState;
}

/// Leaves only these white men, the last black man in a far corner and the queen, for the computer to play.
void setUp(ScreenlessGame& game, const std::vector<Vec2>& whites) {
    GameEngine& engine = game.engine();
    engine.m_bBreakShot = false;
    // The earliest men are pocketed, so the ones left are the last in m_whites: with two positions
    // these are men 7 and 8, in the order given. More than nine positions would wrap the unsigned
    // count.
    pocketEarlier(engine, BALL_WHITE, 9 - whites.size());
    pocketEarlier(engine, BALL_BLACK, 8);
    moveTo(engine.m_blacks[8], {360, 170});
    for (std::size_t i = 0; i < whites.size(); ++i)
        moveTo(engine.m_whites[9 - whites.size() + i], whites[i]);
    // Only seat 0 is played by the computer.
    engine.setAiInfo(true, false, false, false);
}

void thinkUntil(ScreenlessGame& game, AiStateData::Phase phase) {
    ASSERT_TRUE(game.runUntil([&] { return aiOf(game).m_phase == phase; }));
}

TEST_F(Computer, LeavesAPersonsTurnAlone) {
    ScreenlessGame game({.seating = 1});
    game.run(3);
    EXPECT_EQ(aiOf(game).m_time, 0);
    EXPECT_EQ(game.engine().m_shotCnt, 0);
}

TEST_F(Computer, TurnsTheFormationAndBreaksFromTheEndCircle) {
    for (int side = 0; side < 4; ++side) {
        ScreenlessGame game({.seating = 4});
        GameEngine& engine = game.engine();
        engine.setAiInfo(true, true, true, true);
        // Sets the seat directly, so each side can be tested as the one that breaks, without
        // playing shots to reach it.
        engine.m_playerIndex = side;
        thinkUntil(game, AiStateData::PHASE_FIRE);

        Vec2 mark = board::centre + Vec2(30.13f, 0);
        // The mark starts to the right of the centre and is turned by -45, 45, 135 and 225 degrees
        // for the four sides.
        rotate_coord(mark, board::centre, (side * 90 - 45) * radiansPerDegree);
        EXPECT_THAT(scenePosition(engine.m_whites[2]), IsNear(mark, 0.02f));
        EXPECT_EQ(scenePosition(engine.m_striker), board::baselines[side].endCircles[0]);
        const b2Vec2 toCentre = board::toMetres(board::centre) - engine.m_striker->GetPosition();
        // The margin of 1 degree takes in the random wobble of the break, which is at most 0.99.
        EXPECT_NEAR(Vec2Angle(toCentre, engine.m_aimDir) * degreesPerRadian, 31.5f, 1);
    }
}

TEST_F(Computer, GoesForTheQueenWithOneManLeft) {
    ScreenlessGame game;
    // Pocketing the last man with the queen still on the board loses the game, so she has to come
    // first.
    setUp(game, {{600, 720}});
    thinkUntil(game, AiStateData::PHASE_FIRE);
    EXPECT_EQ(aiOf(game).m_targetList.front(), game.engine().m_queen);
    EXPECT_EQ(game.engine().m_targetBody, game.engine().m_queen);
}

TEST_F(Computer, SearchesPartlyBlockedWaysLastAndBlockedOnesNever) {
    for (const auto& [offLine, searched] : {std::pair{20.f, true}, {10.f, false}}) {
        ScreenlessGame game;
        // The second white man is needed: with one left the computer would go for the queen
        // instead.
        setUp(game, {{670, 600}, {200, 600}});
        b2Body* man = game.engine().m_whites[7];
        moveTo(game.engine().m_blacks[8], {670 - offLine, 700});
        thinkUntil(game, AiStateData::PHASE_SEARCH);

        const auto isTheWay = [man](const AiStateData::Pot& pot) {
            return pot.target == man && pot.pocket == board::toMetres(board::pockets[2]);
        };
        const auto& ways = aiOf(game).m_holeList;
        // Partly blocked ways sit at the end of m_holeList, as many as m_holeSubList holds, so
        // this is where they begin.
        const auto firstBlocked = ways.end() - std::ssize(aiOf(game).m_holeSubList);
        EXPECT_EQ(std::count_if(ways.begin(), firstBlocked, isTheWay), 0);
        // The flag counts as 1 or 0: a black man 20 off the line leaves the way once among the
        // last, one at 10 removes it.
        EXPECT_EQ(std::count_if(firstBlocked, ways.end(), isTheWay), searched);
    }
}

TEST_F(Computer, NeverRepeatsItsLastChoice) {
    ScreenlessGame game;
    setUp(game, {{600, 720}, {120, 720}});
    thinkUntil(game, AiStateData::PHASE_AIM_ERROR);
    const std::size_t found = aiOf(game).m_resultList.size();
    // Starts the thinking again on the same position but keeps the memory of the last choice, so
    // the new list must be shorter.
    aiOf(game).initData();
    thinkUntil(game, AiStateData::PHASE_CHOOSE);
    EXPECT_THAT(aiOf(game).m_resultList.size(), testing::AllOf(testing::Lt(found), testing::Gt(0)));
    for (const auto& result : aiOf(game).m_resultList)
        EXPECT_FALSE(aiOf(game).isSameBeforeResult(&result.shot));
}

TEST_F(Computer, StillShootsWithNoGoodShot) {
    ScreenlessGame game;
    AiStateData& ai = aiOf(game);
    setUp(game, {{600, 720}, {200, 400}});
    thinkUntil(game, AiStateData::PHASE_CHOOSE);
    // The first two numbers are the striker's place and the last is the score, so -2 wins over -5.
    ai.m_resultList = {{nullptr, {300, 256, 9, 9, 0.2f, -5}}, {nullptr, {400, 256, 9, 9, 0.2f, -2}}};
    game.tick();
    EXPECT_EQ(ai.m_strikerPos, Vec2(400, 256)) << "the least bad";

    ai.initData();
    thinkUntil(game, AiStateData::PHASE_CHOOSE);
    ai.m_resultList.clear();
    // With neither results nor ways there is nothing to choose from, and the computer falls back
    // on a plain shot from the middle of the baseline.
    ai.m_holeList.clear();
    game.tick();
    EXPECT_EQ(ai.m_strikerPos, Vec2(360, 256));
    // From (360, 256) this man is about 215 away and the one at (600, 720) about 522.
    EXPECT_EQ(ai.m_aimPos, Vec2(200, 400)) << "the nearest target";
}

/// The next numbers of the generator, which is then wound back to give them again.
template <std::size_t count>
std::array<unsigned, count> foreseeDraws(unsigned seed) {
    std::array<unsigned, count> draws;
    qnutils::srand(seed);
    std::ranges::generate(draws, qnutils::rand);
    qnutils::srand(seed);
    return draws;
}

TEST_F(Computer, TheBreakDrawsItsAngleAndThenItsPower) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        ScreenlessGame game;
        game.engine().setAiInfo(true, false, false, false);
        // Reseeds only after the game is built, so that the first draw of the thinking is the
        // first one foreseen.
        const auto [wobble, wobbleSign, jitter, jitterSign, unused] = foreseeDraws<5>(seed);
        thinkUntil(game, AiStateData::PHASE_FIRE);

        const b2Vec2 toCentre = board::toMetres(board::centre) - game.engine().m_striker->GetPosition();
        EXPECT_NEAR(Vec2Angle(toCentre, game.engine().m_aimDir) * degreesPerRadian,
                    31.5 + wobble % 100 * (wobbleSign % 2 ? -0.01 : 0.01), 0.001);
        // From 0.95 the power can rise by up to 0.099 or fall by up to 0.0495. A draw of 80 gives
        // 1.03, cut to 1, or 0.91.
        EXPECT_NEAR(game.m_power, std::min(1.0, 0.95 + jitter % 100 * (jitterSign % 2 ? -0.0005 : 0.001)),
                    1e-5);
        // Getting the fifth number next proves that the break took exactly four.
        EXPECT_EQ(qnutils::rand(), unused);
    }
}

TEST_F(Computer, PassesOverABetterShotThreeTimesInTenAndThenShakesItsAim) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        ScreenlessGame game;
        AiStateData& ai = aiOf(game);
        game.engine().setAiInfo(true, false, false, false);
        // Odd seeds get an aim error of 40, even seeds none, so both paths run.
        ai.m_aimError[0] = seed % 2 * 40;
        ai.m_phase = AiStateData::PHASE_CHOOSE;
        ai.m_resultList = {{nullptr, {300, 256, 300, 400, 0.2f, 980}},
                           {nullptr, {350, 256, 350, 400, 0.2f, 970}},
                           {nullptr, {400, 256, 400, 400, 0.2f, 990}}};
        const auto [choice, sign, error, unused] = foreseeDraws<4>(seed);
        thinkUntil(game, AiStateData::PHASE_FIRE);

        const bool shakes = ai.m_aimError[0] > 0;
        // Draws ending in 0 to 6 take the best score, 990 at x 400; 7 to 9 take the second best,
        // 980 at x 300.
        EXPECT_EQ(ai.m_strikerPos.x, choice % 10 <= 6 ? 400 : 300);
        // Each listed shot aims straight along y, so any angle to that axis is the shake, at most
        // 0.39 degrees.
        EXPECT_NEAR(Vec2Angle({0, 1}, game.engine().m_aimDir) * degreesPerRadian,
                    shakes ? error % 40 * (sign % 2 ? -0.01 : 0.01) : 0, 0.001);
        // The choice takes one draw and a shake two more, so the next is the fourth number or,
        // without a shake, the second.
        EXPECT_EQ(qnutils::rand(), shakes ? unused : sign);
    }
}

struct PlayedGame {
    bool finished = false;
    int scoringShots = 0;
    /// For each shot, the seconds until it was fired.
    std::vector<float> thinking;
    /// Every ball after every shot.
    std::vector<Vec2> places;
};

void expectAllPiecesAccountedFor(GameEngine& engine) {
    // Nine men a side, the queen and the striker.
    ASSERT_EQ(engine.getBallList().size(), 20u);
    EXPECT_THAT(engine.m_holeShotList, testing::IsEmpty());
    for (b2Body* ball : engine.getBallList()) {
        if (ball == engine.m_striker)
            continue;
        const Vec2 place = scenePosition(ball);
        // The comparison gives 1 for a ball off the board and 0 for one on it, so a pocketed ball
        // must be listed exactly once.
        EXPECT_EQ(std::ranges::count(engine.pocketedList(ballData(ball)->m_kind), ball), !isOnBoard(ball));
        EXPECT_EQ(givenPosInTable(place.x, place.y, 14, 14), isOnBoard(ball)) << place.x << ", " << place.y;
    }
}

PlayedGame playComputerGame(int seats, unsigned seed) {
    // A game that never ends stops here and is reported as not finished.
    constexpr std::size_t endless = 300;
    SCOPED_TRACE(fmt::format("{} seats, seed {}", seats, seed));
    // Seeded before the game exists, so any draw made while building it repeats too.
    qnutils::srand(seed);
    ScreenlessGame game({.seating = seats == 4 ? 4 : 0});
    GameEngine& engine = game.engine();
    engine.setAiInfo(true, true, true, true);

    PlayedGame played;
    while (!game.solver().m_bStopped && played.thinking.size() < endless) {
        const int pocketed = game.timesCalled("showHoleInBallEffect");
        float& seconds = played.thinking.emplace_back();
        // Adds up the frames until the shot is fired; the limit of 60 seconds keeps a stuck
        // computer from hanging the test.
        for (; engine.getState() == ENGINE_STATE_AIM && seconds < 60; seconds += ScreenlessGame::frameTime)
            game.tick();
        game.finishShot();

        played.scoringShots += game.timesCalled("showHoleInBallEffect") > pocketed;
        std::ranges::transform(engine.getBallList(), std::back_inserter(played.places), scenePosition);
        expectAllPiecesAccountedFor(engine);
    }
    played.finished = game.solver().m_state == STATE_GAME_END;
    return played;
}

TEST_F(Computer, PlaysWholeGamesAndOneSeedGivesOneGame) {
    for (int seats : {2, 4}) {
        const PlayedGame first = playComputerGame(seats, 1);
        const PlayedGame other = playComputerGame(seats, 2);
        EXPECT_TRUE(first.finished && other.finished);
        EXPECT_GT(first.scoringShots + other.scoringShots, std::ssize(first.thinking) / 2);
        EXPECT_NE(first.places, other.places);
        // Compares every position exactly, so any draw or state carried over from an earlier game
        // shows up.
        EXPECT_EQ(first.places, playComputerGame(seats, 1).places);
    }
}

// Run it with --gtest_also_run_disabled_tests after changing the physics or the computer player.
TEST_F(Computer, DISABLED_FiguresOfAThousandGames) {
    for (int seats : {2, 4}) {
        std::vector<float> shots;
        std::vector<float> thinking;
        int scoringShots = 0;
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            const PlayedGame played = playComputerGame(seats, seed);
            EXPECT_TRUE(played.finished) << seed;
            shots.push_back(played.thinking.size());
            thinking.insert(thinking.end(), played.thinking.begin(), played.thinking.end());
            scoringShots += played.scoringShots;
        }
        // Both lists must be sorted for the figures below: of 1000 games, shots[949] is the 950th
        // shortest, which 95% do not exceed, and back() is the worst.
        std::ranges::sort(shots);
        std::ranges::sort(thinking);
        fmt::print("{} seats: median {} shots, 95% within {}, most {}; {:.1f}% of {} shots pocket something; "
                   "fires after a median of {:.2f} s, {:.2f} s at worst\n",
                   seats, shots[500], shots[949], shots.back(), 100.0 * scoringShots / thinking.size(),
                   thinking.size(), thinking[thinking.size() / 2], thinking.back());
    }
}

} // namespace
