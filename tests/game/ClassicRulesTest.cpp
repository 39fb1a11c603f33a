/*
 * Checks the classic rules by playing whole turns without a screen. Each case puts earlier men
 * straight into the pockets, passes the pieces that fall in each shot to playShot, and then reads
 * the result from the engine, its teams and the solver. White is team 0 and shoots first, Black is
 * team 1. Tables cover the endings, the queen with its fouls and debts, and the break; single
 * tests cover seat order, returned men and the light on the last man.
 */
#include "GameTest.h"
#include "game/BoardEffects.h"

namespace {

constexpr BallKind White = BALL_WHITE, Black = BALL_BLACK, Queen = BALL_QUEEN, Striker = BALL_STRIKER;
constexpr int nobody = -1;

using ClassicRules = GameTest;

/// Men in the pockets, and who has covered the queen. White is to shoot, after the break.
struct Position {
    int whiteIn = 0;
    int blackIn = 0;
    // The team that covered the queen: 0 for White, 1 for Black. Left at nobody, the queen stays
    // on the board.
    int cover = nobody;
};

void setUp(GameEngine& engine, const Position& position) {
    // The break has rules of its own, which TheBreak covers, so these positions start after it.
    engine.m_bBreakShot = false;
    pocketEarlier(engine, White, position.whiteIn);
    pocketEarlier(engine, Black, position.blackIn);
    if (position.cover != nobody) {
        pocketEarlier(engine, Queen, 1);
        // Pocketing the queen is not enough; this flag is what credits her to a team.
        engine.m_teams[position.cover].m_bQueenCovered = true;
    }
}

TEST_F(ClassicRules, EveryEnding) {
    // White shoots in each row, and breach is what the loser's m_bRuleLoss must be. Take {8, 5}
    // with White falling: if White covered the queen, 4 black men are left and the queen adds 3,
    // giving 7; if Black covered her, White gets 4. A foul returns men before counting: {4, 8}
    // with Black and the striker leaves 3 white men in, so Black scores 6 + 3 = 9.
    const struct {
        const char* name;
        Position before;
        std::vector<BallKind> fallen;
        int winner, score;
        bool breach;
    } endings[] = {
        // clang-format off
        {"last man before the queen",       {8, 5}, {White},                 1, 3, true},
        {"both last men before the queen",  {8, 8}, {White, Black},          1, 3, true},
        {"their last man before the queen", {4, 8}, {Black},                 1, 8, true},
        {"last man and a foul",             {8, 5}, {White, Striker},        1, 4, true},
        {"last man, queen and a foul",      {8, 5}, {White, Queen, Striker}, 1, 4, true},
        {"their last man and a foul",       {4, 8}, {Black, Striker},        1, 9, true},
        {"both last men with the queen",    {8, 8}, {Black, Queen, White},   0, 3, false},
        {"last man with the queen",         {8, 5}, {White, Queen},          0, 7, false},
        {"their last man with the queen",   {4, 8}, {Black, Queen},          1, 8, false},
        {"both last men, our queen",        {8, 8, 0}, {White, Black},       0, 3, false},
        {"both last men, their queen",      {8, 8, 1}, {White, Black},       0, 1, false},
        {"last man, our queen",             {8, 5, 0}, {White},              0, 7, false},
        {"last man, their queen",           {8, 5, 1}, {White},              0, 4, false},
        {"their last man, our queen",       {4, 8, 0}, {Black},              1, 5, false},
        {"their last man, their queen",     {4, 8, 1}, {Black},              1, 8, false},
        {"last man, foul, our queen",       {8, 5, 0}, {White, Striker},     1, 2, true},
        {"last man, foul, their queen",     {8, 5, 1}, {White, Striker},     1, 4, true},
        {"their last, foul, our queen",     {4, 8, 0}, {Black, Striker},     1, 6, true},
        {"their last, foul, their queen",   {4, 8, 1}, {Black, Striker},     1, 9, true},
        // clang-format on
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        ScreenlessGame game;
        setUp(game.engine(), ending.before);
        playShot(game, ending.fallen);

        const _TeamResultData& winner = game.engine().m_teams[ending.winner];
        // The two teams are 0 and 1, so flipping the lowest bit gives the other one.
        const _TeamResultData& loser = game.engine().m_teams[ending.winner ^ 1];
        EXPECT_EQ(game.solver().m_state, STATE_GAME_END);
        // The solver's m_bWin is the shooter's view, and here the shooter is White, team 0.
        EXPECT_EQ(game.solver().m_bWin, ending.winner == 0);
        EXPECT_EQ(std::tuple(winner.m_bWin, winner.m_score, winner.m_bRuleLoss),
                  std::tuple(true, ending.score, false));
        EXPECT_EQ(std::tuple(loser.m_bWin, loser.m_score, loser.m_bRuleLoss),
                  std::tuple(false, 0, ending.breach));
    }
}

TEST_F(ClassicRules, TheLastManCanCoverTheQueenForBlackToo) {
    ScreenlessGame game;
    setUp(game.engine(), {3, 8});
    // An empty shot passes the turn, so Black plays the next two: the queen, then the ninth man
    // that covers her.
    playShot(game, {});
    playShot(game, {Queen});
    playShot(game, {Black});
    EXPECT_TRUE(game.solver().m_bWin) << "seen from the shooter";
    // The scores keep White's side first although Black shot last: 6 white men left and 3 for the
    // queen make 9.
    EXPECT_EQ(std::pair(game.solver().m_score, game.solver().m_oppScore), std::pair(0LL, 9LL));
    EXPECT_EQ(game.engine().m_teams[1].m_score, 9);
}

// A Pending queen is in the pocket but goes back unless an own man covers her.
enum QueenPlace { OnBoard, Pending, Covered };

TEST_F(ClassicRules, QueenFoulsAndDebts) {
    // A foul returns the own men of that shot and one more, and what cannot be returned is owed.
    // With 4 in, two men and a foul give 4 + 2 - 3 = 3. With none in, a man and a foul give 1 to
    // return and 1 owed. A debt is settled as soon as a white man falls, even in Black's shot.
    const struct {
        const char* name;
        Position before;
        std::vector<std::vector<BallKind>> shots;
        int turn, whiteIn, whiteOwes;
        QueenPlace queen;
    } cases[] = {
        // clang-format off
        {"an own man keeps the turn",        {},  {{White}},                    0, 1, 0, OnBoard},
        {"their man does not",               {},  {{Black}},                    1, 0, 0, OnBoard},
        {"queen before any own man",         {},  {{Queen}},                    1, 0, 0, OnBoard},
        {"queen with an own man",            {},  {{Queen, White}},             0, 1, 0, Covered},
        {"queen to be covered",              {1}, {{Queen}},                    0, 1, 0, Pending},
        {"cover made",                       {1}, {{Queen}, {White}},           0, 2, 0, Covered},
        {"cover missed",                     {1}, {{Queen}, {Black}},           1, 1, 0, OnBoard},
        {"foul in place of the cover",       {1}, {{Queen}, {Striker}},         1, 0, 0, OnBoard},
        {"foul with the covering man",       {3}, {{Queen}, {White, Striker}},  0, 2, 0, Pending},
        {"foul with the queen",              {2}, {{Queen, Striker}},           0, 1, 0, OnBoard},
        {"foul costs a man",                 {2}, {{Striker}},                  1, 1, 0, OnBoard},
        {"foul with two men returns three",  {4}, {{White, White, Striker}},    0, 3, 0, OnBoard},
        {"foul with nothing to return",      {},  {{Striker}},                  1, 0, 1, OnBoard},
        {"a debt paid in part",              {},  {{White, Striker}},           0, 0, 1, OnBoard},
        {"debts add up",                     {},  {{Striker}, {}, {Striker}},   1, 0, 2, OnBoard},
        {"a debt is paid in their turn",     {},  {{Striker}, {White}},         0, 0, 0, OnBoard},
        {"a debt closes the colour",         {},  {{White, Striker}, {Queen}},  1, 0, 1, OnBoard},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenlessGame game;
        GameEngine& engine = game.engine();
        setUp(engine, c.before);
        for (const auto& fallen : c.shots)
            playShot(game, fallen);

        const _TeamResultData& white = engine.m_teams[0];
        EXPECT_EQ(engine.getTurn(), c.turn);
        EXPECT_EQ(std::ssize(engine.m_holeWhiteList), c.whiteIn);
        // Each side has 9 men, so those not in the pocket list must be back on the board, not lost
        // between the two.
        EXPECT_EQ(std::ranges::count_if(engine.m_whites, isOnBoard), 9 - c.whiteIn);
        EXPECT_EQ(white.m_penaltyCnt, c.whiteOwes);
        EXPECT_EQ(isOnBoard(engine.m_queen), c.queen == OnBoard);
        // The pocket list holds the queen both while she is pending and once covered; the two
        // flags below tell these apart.
        EXPECT_EQ(engine.m_holeQueenList.empty(), c.queen == OnBoard);
        EXPECT_EQ(white.m_bQueenPending, c.queen == Pending);
        EXPECT_EQ(white.m_bQueenCovered, c.queen == Covered);
    }
}

TEST_F(ClassicRules, TheBreak) {
    // The misses are played before the shot under test, so two misses and an untouched shot make
    // the third miss, which passes the turn.
    const struct {
        const char* name;
        int misses;
        std::vector<BallKind> fallen;
        bool touches;
        int turn;
        bool stillBreaking;
    } cases[] = {
        {"a miss is taken again", 0, {}, false, 0, true},
        {"and a second", 1, {}, false, 0, true},
        {"but not a third", 2, {}, false, 1, false},
        {"a touch ends it", 0, {}, true, 1, false},
        {"an own man keeps the turn", 2, {White}, true, 0, false},
        {"a foul loses it even so", 0, {White, Striker}, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenlessGame game;
        // A weak shot sideways along the baseline, which leaves the men untouched and so counts as
        // a miss.
        for (int i = 0; i < c.misses; ++i)
            ASSERT_TRUE(game.shoot({360, 256}, {700, 256}, 0.03f));
        playShot(game, c.fallen, c.touches);
        EXPECT_EQ(game.engine().getTurn(), c.turn);
        EXPECT_EQ(game.engine().isBreakShot(), c.stillBreaking);
    }
}

TEST_F(ClassicRules, FourSeatsGoRoundOnlyWhenTheTurnPasses) {
    ScreenlessGame game({.seating = 4});
    // The empty shot passes the turn to the listed seat, and that seat then pockets an own man,
    // which must not move it on. Even seats play White, odd seats Black.
    for (int seat : {1, 2, 3, 0}) {
        playShot(game, {});
        playShot(game, {seat % 2 == 0 ? White : Black});
        EXPECT_EQ(game.engine().getPlayerIndex(), seat);
        // The striker has to follow the turn to the new seat's baseline.
        EXPECT_EQ(scenePosition(game.engine().m_striker), board::baselines[seat].centre);
    }
}

TEST_F(ClassicRules, TheOldestMenReturnToFreePlacesNearTheCentre) {
    ScreenlessGame game;
    GameEngine& engine = game.engine();
    setUp(engine, {4});
    playShot(game, {White, Striker});
    // Men 0 to 3 were in and man 4 falls with the foul. Two go back, the oldest first, so 2, 3 and
    // 4 stay in.
    EXPECT_THAT(engine.m_holeWhiteList, testing::ElementsAreArray(&engine.m_whites[2], 3));
    for (b2Body* man : {engine.m_whites[0], engine.m_whites[1]}) {
        const Vec2 place = scenePosition(man);
        EXPECT_FALSE(engine.isCollideBalls(man, place.x, place.y, 15));
        EXPECT_THAT(place, IsNear(board::centre, 92));
    }
}

TEST_F(ClassicRules, TheLastManIsLitUntilTheQueenIsInHand) {
    ScreenlessGame game;
    const auto isLit = [](b2Body* man) {
        return ballData(man)->m_sprite->getChildByName(part::lastManLight)->isVisible();
    };
    // With 7 in, men 7 and 8 are left, so neither is the last yet; the next shot takes man 7.
    setUp(game.engine(), {7});
    EXPECT_FALSE(isLit(game.engine().m_whites[8]));
    playShot(game, {White});
    EXPECT_TRUE(isLit(game.engine().m_whites[8]));
    EXPECT_FALSE(isLit(game.engine().m_blacks[8]));
    // White has men in, so the queen is now pending, and that alone puts the light out before she
    // is covered.
    playShot(game, {Queen});
    EXPECT_FALSE(isLit(game.engine().m_whites[8]));
}

} // namespace
