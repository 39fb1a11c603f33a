// Online matches against a scripted peer, whose messages come and go through the fake host.
#include "support/PlayHarness.h"

#include "engine/graphics/Sprite.h"
#include "play/MatchBlocks.h"

#include <glm/common.hpp>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Entries of the board block.
constexpr int firstBlack = 9;
// Entries 0 to 8 are the whites and 9 to 17 the blacks, so black n is entry 9 + n.
constexpr int queen = 18;
const std::vector<int> allWhite{0, 1, 2, 3, 4, 5, 6, 7, 8};

constexpr int startingGold = 300;
// The aim has length 1, without which fromHex would refuse the block.
constexpr ControlDataBlock softShot{{250, 256}, {-1, 0}, 50};

/// The computer's answer to a rematch is the next random number.
void seedComputerToAgree(bool agrees) {
    unsigned seed = 0;
    do
        qnutils::srand(++seed);
    while ((qnutils::rand() % 100 > 34) != agrees);
    // The trial used up the first draw, so the seed is set again to make that draw the next one.
    // To agree, it must be 35 to 99. Call this right before the tap that asks for the rematch, as
    // any draw in between would shift the answer.
    qnutils::srand(seed);
}

// Runs one device and plays its peer by hand. A test may open several games on the same harness:
// the saved wins, losses and gold then add up, and the peer's message numbers go on rising unless
// the test resets them.
class Match : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(h.errors(), IsEmpty()); }

    void open(bool moveFirst, bool computerStandsIn = false) {
        appManager().m_pFirstTurn = moveFirst;
        h.openGame(GAMEMODE_MULTI, 0, computerStandsIn);
    }

    // The side with the first move sends "mg_int" and waits for "mg_int_a", while the other side
    // waits for "mg_int". The host is cleared last, so sent() counts from the start of play and
    // leaves out the greetings.
    void begin(bool moveFirst) {
        open(moveFirst);
        receive(moveFirst ? "mg_int_a" : "mg_int");
        h.waitForState(STATE_PLAY);
        h.host().clear();
    }

    void receive(const char* cmd, JsonMembers members = {}) {
        h.deliverFromOpponent(makeCommand(cmd, members));
    }
    std::size_t sent(const char* cmd) { return h.host().messagesToOpponent(cmd).size(); }

    /// This device's board as the peer sees it, less the `pocketed` entries.
    BallDataBlock peersBoard(const std::vector<int>& pocketed = {}) {
        BallDataBlock block;
        for (int entry = 0; entry < BallDataBlock::entryCount; ++entry) {
            b2Body* ball = h.table().findBall(block.kindOf(entry), block.indexOf(entry));
            // Each device sees the table from its own end, so positions are mirrored on the way to
            // the peer's view. Men that are already off the table here stay off in the block,
            // whatever `pocketed` says.
            block.entries[entry] = {board::mirrored(ball->GetPosition()), isOnBoard(ball)};
        }
        for (const int entry : pocketed)
            block.entries[entry].onBoard = false;
        return block;
    }

    // The number is taken when the message is built, not when it is delivered. To repeat a
    // message, deliver the same value again; building it anew would make it a new turn.
    Json::Value turnMessage(TurnContent content, const BallDataBlock& block,
                            const ControlDataBlock& control = softShot) {
        return makeCommand("mg_trnd", {{"ti", ++m_peerIdx},
                                       {"ki", 0},
                                       {"cd", content},
                                       {"controldataString", control.toHex()},
                                       {"balldataString", block.toHex()}});
    }

    // In this state the men are at rest and the device waits for the other side: a watcher for the
    // end of the turn, a shooter for the acknowledgement.
    void waitForRest() {
        ASSERT_TRUE(h.runUntil([this] { return h.table().getState() == ENGINE_STATE_SYNC_WAIT; }));
    }

    void replayPeersShot() {
        h.deliverFromOpponent(turnMessage(TURN_SHOT, peersBoard()));
        waitForRest();
    }

    /// A shot that touches nothing when it is replayed here, and yet leaves the peer with `outcome`.
    void peerShoots(const BallDataBlock& outcome) {
        replayPeersShot();
        h.deliverFromOpponent(turnMessage(TURN_END, outcome));
    }

    /// The peer pockets its last man before the queen, which gives this device 3 points.
    void winAsWatcher() {
        begin(false);
        peerShoots(peersBoard(allWhite));
        // The win is decided but not yet recorded. That takes the peer's "mg_end" or the end of
        // the room.
        ASSERT_EQ(h.solver().m_state, STATE_END_WAIT);
    }

    void showResultOfAWin() {
        winAsWatcher();
        receive("mg_end");
        h.waitForState(STATE_STOPPED);
    }

    // The figures are totals over the games of a test. A win pays 50 gold plus the score, so
    // winAsWatcher() with its 3 points brings 53.
    void expectRecord(int wins, int losses, int goldWon) {
        const SaveData& saved = h.savedRecord();
        EXPECT_EQ(saved.getWin(), wins);
        EXPECT_EQ(saved.getLose(), losses);
        EXPECT_EQ(saved.getGold(), startingGold + goldWon);
    }

    bool showsText(const char* key) { return h.findLabel(appManager().getMessageText(key)) != nullptr; }

    PlayHarness h{{}, {PlayHarness::makeStage(3, {{590, 710}})}};
    // The last number the peer has used. It goes back to 0 when a rematch starts the numbering
    // afresh.
    int m_peerIdx = 0;
};

TEST_F(Match, TheFirstSideRepeatsItsGreetingUntilAnswered) {
    open(true);
    h.run(2.1f);
    EXPECT_EQ(sent("mg_int"), 4u);
    EXPECT_EQ(h.solver().m_state, STATE_MATCH_WAIT);
    // The capitals are deliberate: the command must be recognised in either case. The count then
    // stays at 4, so the greeting has stopped.
    receive("MG_INT_A");
    h.run(2);
    EXPECT_EQ(sent("mg_int"), 4u);
    EXPECT_TRUE(h.canShoot());
    EXPECT_FALSE(h.isShowing(button::pause));
}

TEST_F(Match, AShotIsSentAndJudgedOnlyOnceAcknowledged) {
    begin(true);
    h.placeStriker({250.7f, 256});
    // The shooter's own striker is cut to whole pixels too, so the block sent below holds the very
    // spot it is fired from.
    EXPECT_EQ(h.striker(), Vec2(250, 256));
    h.aimAt(board::centre);
    // Placing the striker may already have sent a placement, which would spoil the count of two
    // messages.
    h.host().clear();
    h.fire(1);
    waitForRest();

    const std::vector<JsonValue> messages = h.host().messagesToOpponent("mg_trnd");
    ASSERT_EQ(messages.size(), 2u);
    const JsonValue &shot = messages[0], &end = messages[1];
    EXPECT_EQ(shot["cd"].asInt(), TURN_SHOT);
    EXPECT_EQ(shot["controldataString_size"].asInt(), 21);
    EXPECT_EQ(ControlDataBlock::fromHex(shot["controldataString"].asString()).value().striker,
              Vec2(250, 256));
    EXPECT_EQ(end["cd"].asInt(), TURN_END);
    EXPECT_EQ(end["ti"].asInt(), shot["ti"].asInt() + 1);
    EXPECT_TRUE(end["str_die"].toBool().has_value());
    // The sender writes its own coordinates, and the watcher does the mirroring.
    EXPECT_EQ(BallDataBlock::fromHex(end["balldataString"].asString()).value().entries[queen].position,
              h.table().getQueenBody()->GetPosition());

    h.run(2);
    // The men have been at rest for 2 s, yet the break still counts as unplayed. The rules are
    // applied when the acknowledgement comes.
    EXPECT_TRUE(h.table().isBreakShot());
    receive("mg_trnd_a");
    EXPECT_FALSE(h.table().isBreakShot());
}

TEST_F(Match, TheWatcherMirrorsTheShotAndAdoptsAnEarlyTurnEndAtRest) {
    begin(false);
    h.deliverFromOpponent(turnMessage(TURN_PLACEMENT, {}, {{250, 256}, {0.6f, 0.8f}, 0}));
    // Mirroring subtracts from the size of the scene, 720 by 960: 720 - 250 = 470 and 960 - 256 =
    // 704. The aim just changes its sign.
    EXPECT_EQ(h.striker(), Vec2(470, 704));
    EXPECT_EQ(h.table().m_aimDir, b2Vec2(-0.6f, -0.8f));

    BallDataBlock outcome = peersBoard({firstBlack});
    // In metres the table is 5.625 by 7.5, so this man ends up at (4.625, 5.5) on this device.
    outcome.entries[0].position = {1, 2};
    h.deliverFromOpponent(turnMessage(TURN_SHOT, peersBoard()));
    h.deliverFromOpponent(turnMessage(TURN_END, outcome));
    // The end has come while the men still move here. It is kept, and is acknowledged once the
    // replay is at rest.
    EXPECT_EQ(h.solver().m_state, STATE_SHOT);
    EXPECT_EQ(sent("mg_trnd_a"), 0u);

    h.waitForTurn();
    EXPECT_EQ(sent("mg_trnd_a"), 1u);
    EXPECT_EQ(h.table().m_whites[0]->GetPosition(), b2Vec2(4.625f, 5.5f));
    EXPECT_THAT(h.table().m_holeBlackList, ElementsAre(h.table().m_blacks[0]));
}

TEST_F(Match, AShotThatOvertakesTheStartIsStillReplayed) {
    open(false);
    // The messages go straight to the scene, so that the shot arrives while the state is still
    // STATE_READY.
    h.scene().onMessage(toJsonText(makeCommand("mg_int")));
    ASSERT_EQ(h.solver().m_state, STATE_READY);
    h.scene().onMessage(toJsonText(turnMessage(TURN_SHOT, peersBoard())));
    waitForRest();
    EXPECT_TRUE(h.scene().getObjectLayer()->isVisible());
}

TEST_F(Match, AWinningShooterIsCountedOnceWithItsScoreThoughTheEndOvertakesTheAcknowledgement) {
    constexpr Vec2 lastMan{590, 710};
    begin(false);
    // This device moves second and so plays black. Entry 9 is its last man; the other blacks, the
    // queen and white 0 are down.
    BallDataBlock outcome = peersBoard({0, queen, 10, 11, 12, 13, 14, 15, 16, 17});
    outcome.entries[firstBlack].position = board::mirrored(board::toMetres(lastMan));
    // The remaining whites stand in a column at x = 80, from y = 340 to 620, out of the way of the
    // last shot.
    for (int white = 1; white < firstBlack; ++white)
        outcome.entries[white].position = board::mirrored(board::toMetres({80, 300 + 40 * white}));
    peerShoots(outcome);
    // The first shot pocketed a white, so the peer shoots again. This one pockets nothing and
    // passes the turn to this device.
    peerShoots(peersBoard());
    h.waitForTurn();
    h.pot(lastMan, 2);
    waitForRest();

    // The result in "mg_end_w" is the sender's, so MATCH_LOST from the peer is a win here.
    // "mg_end" repeats the result it answers, so MATCH_WON below is again this device's win.
    receive("mg_end_w", {{"result", MATCH_LOST}});
    receive("mg_trnd_a");
    receive("mg_end", {{"result", MATCH_WON}});
    h.waitForState(STATE_STOPPED);
    EXPECT_EQ(sent("mg_end_w"), 1u);
    EXPECT_EQ(sent("mg_end"), 1u);
    // The eight whites left on the table give 8 points. The queen fell to the peer and adds
    // nothing, so the gold won is 50 + 8.
    EXPECT_EQ(h.solver().m_score, 8);
    EXPECT_TRUE(h.findLabel("8") && h.findLabel("50"));
    expectRecord(1, 0, 58);
    EXPECT_THAT(h.reported("changeleaderboard_4"), ElementsAre("1"));
}

TEST_F(Match, AWinningWatcherIsCountedOnceWithItsScore) {
    winAsWatcher();
    receive("mg_end_w", {{"result", MATCH_LOST_BY_RULE}});
    EXPECT_EQ(h.host().messagesToOpponent("mg_end").at(0)["result"].asInt(), MATCH_LOST_BY_RULE);
    // Answering the peer's "mg_end_w" does not record the win yet; the peer's own "mg_end" does.
    expectRecord(0, 0, 0);
    receive("mg_end");
    h.waitForState(STATE_STOPPED);
    // A second "mg_end" reaches a stopped game and must not count the win again.
    receive("mg_end");
    EXPECT_TRUE(h.findLabel("3") && h.isShowing("gameui/result_foul.webp"));
    h.tapPicture(button::menu);
    h.waitForMenu();
    expectRecord(1, 0, 53);
}

TEST_F(Match, TurnMessagesDoNotReviveAStoppedGame) {
    begin(false);
    replayPeersShot();
    h.deliverRoomEvent("disconroom");
    h.deliverFromOpponent(turnMessage(TURN_END, peersBoard({0})));
    EXPECT_EQ(h.solver().m_state, STATE_STOPPED);
    // The late end reported white 0 as pocketed. It is still on the table, so the board in that
    // message was not taken over.
    EXPECT_TRUE(isOnBoard(h.table().m_whites[0]));

    begin(true);
    h.fire(1);
    waitForRest();
    h.deliverRoomEvent("disconroom");
    receive("mg_trnd_a");
    EXPECT_EQ(h.solver().m_state, STATE_STOPPED);
    EXPECT_TRUE(showsText("roomdisconnected"));
    h.tapPicture(button::yes);
    h.waitForMenu();
    // Neither game had a winner when the connection failed, so neither counts as a win or a loss.
    expectRecord(0, 0, 0);
}

TEST_F(Match, ADecidedWinSurvivesWhateverEndsTheRoom) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"oppout", [&] { h.deliverRoomEvent("oppout"); }},
        {"disconroom", [&] { h.deliverRoomEvent("disconroom"); }},
        {"background", [&] { h.background(), h.foreground(); }},
    };
    int wins = 0;
    // Three endings, each before and after the peer's confirmation, make six wins. The invitation
    // below, which leads straight to the menu, makes the seventh.
    for (const bool confirmed : {false, true}) {
        for (const auto& [name, end] : endings) {
            SCOPED_TRACE(testing::Message() << name << ", confirmed: " << confirmed);
            winAsWatcher();
            if (confirmed)
                receive("mg_end");
            end();
            h.waitForState(STATE_STOPPED);
            EXPECT_EQ(std::ranges::count(h.labelTexts(), "50"), 2) << "on the display and on the panel";
            ++wins;
            expectRecord(wins, 0, wins * 53);
        }
    }

    winAsWatcher();
    h.deliver("googleinviteed");
    h.waitForMenu();
    expectRecord(7, 0, 7 * 53);
}

TEST_F(Match, AnOpponentWhoLeavesIsOneWinAndNoLoss) {
    int wins = 0;
    // The second round taps the notice away before the game has reached STATE_STOPPED, and the win
    // must count there too.
    for (const bool waitForPanel : {true, false}) {
        begin(true);
        receive("mg_gvup");
        // The message that the peer gives up changes nothing by itself. The win comes when the
        // room reports that the opponent is out.
        EXPECT_TRUE(h.canShoot());
        h.deliverRoomEvent("oppout");
        if (waitForPanel) {
            h.waitForState(STATE_STOPPED);
            EXPECT_EQ(std::ranges::count(h.labelTexts(), "50"), 2) << "on the display and on the panel";
        }
        h.tapPicture(button::yes);
        h.waitForMenu();
        ++wins;
        expectRecord(wins, 0, wins * 50);
    }
}

TEST_F(Match, WalkingAwayIsOneLoss) {
    begin(true);
    h.pressBack();
    h.tapPicture(button::yes);
    // The loss was settled by giving up, so the room's end right after it must not add another or
    // cancel it.
    h.deliverRoomEvent("disconroom");
    h.waitForMenu();
    expectRecord(0, 1, 0);
    EXPECT_THAT(h.host().requests("leavematch"), Not(IsEmpty()));

    begin(true);
    // The first trip to the background gives the match up. The second must not send "mg_gvup" or
    // count a loss again.
    for (int time = 0; time < 2; ++time) {
        h.background();
        h.foreground();
    }
    EXPECT_EQ(sent("mg_gvup"), 1u);
    h.waitForState(STATE_STOPPED);
    h.tapPicture(button::retry);
    EXPECT_EQ(sent("mg_rty"), 0u);
    h.pressBack();
    h.waitForMenu();
    expectRecord(0, 2, 0);

    begin(true);
    h.deliver("googleinviteed");
    h.waitForMenu();
    expectRecord(0, 3, 0);
}

TEST_F(Match, MessagesMeanNothingWithoutARealOpponent) {
    // The first round is a stage played alone, the second an online game in which the computer
    // stands in. A real match would end, pause or answer on these messages.
    for (const bool online : {false, true}) {
        if (online)
            open(true, true);
        else
            h.startStage(0);
        h.waitForTurn();
        for (const char* cmd : {"mg_end_w", "mg_tmovr", "mg_pas", "ping"})
            receive(cmd, {{"result", MATCH_LOST}});
        h.deliverRoomEvent("oppout");
        h.deliverRoomEvent("disconroom");
        EXPECT_TRUE(h.canShoot());
        EXPECT_THAT(h.host().messagesToOpponent(), IsEmpty());
    }
}

TEST_F(Match, ThePeerCannotFireOurStrikerNorAcknowledgeItsOwnShot) {
    begin(true);
    // It is this device's turn, so the peer's shot is dropped along with its board, on which all
    // the whites are down.
    h.deliverFromOpponent(turnMessage(TURN_SHOT, peersBoard(allWhite)));
    EXPECT_TRUE(h.canShoot());
    EXPECT_TRUE(isOnBoard(h.table().m_whites[0]));

    begin(false);
    replayPeersShot();
    // A watcher at rest waits for the end of the turn. An acknowledgement is meant for a shooter
    // and must not release it.
    receive("mg_trnd_a");
    EXPECT_EQ(h.table().getState(), ENGINE_STATE_SYNC_WAIT);
}

TEST_F(Match, AnImpossibleBlockIsIgnoredAndTheRestOfItsMessageApplies) {
    begin(false);
    // The aim has length 50 instead of 1, so the control block is refused and nothing is fired.
    h.deliverFromOpponent(turnMessage(TURN_SHOT, peersBoard(), {{250, 256}, {0, 50}, 300}));
    EXPECT_EQ(h.solver().m_state, STATE_PLAY);

    BallDataBlock impossible = peersBoard({0});
    impossible.entries[queen].position = {std::nanf(""), 3};
    h.deliverFromOpponent(turnMessage(TURN_SHOT, impossible));
    EXPECT_EQ(h.solver().m_state, STATE_SHOT);
    // The queen's bad position rejects the whole board, and so white 0 stays. The control block
    // was sound, so the shot is replayed all the same.
    EXPECT_TRUE(isOnBoard(h.table().m_whites[0]));

    // Empty text, a wrong root and members of the wrong type must pass without an error, which
    // TearDown() checks.
    for (const char* text :
         {"", "[]", R"({"cmd":7})", R"({"cmd":"mg_trnd","cd":"2","ti":[],"controldataString":4})"})
        h.deliver("onmessage", "0", text);
    EXPECT_EQ(scenePosition(h.table().getQueenBody()), board::centre);
}

TEST_F(Match, ARepeatedTurnDoesNotBringBackAnOldBoard) {
    begin(false);
    const Json::Value shot = turnMessage(TURN_SHOT, peersBoard());
    const Json::Value end = turnMessage(TURN_END, peersBoard({0}));
    h.deliverFromOpponent(shot);
    waitForRest();
    for (const Json::Value& message : {end, end, shot})
        h.deliverFromOpponent(message);
    EXPECT_EQ(h.solver().m_state, STATE_PLAY);

    // White 0 is already down on this device, so peersBoard({1}) reports both whites as pocketed.
    peerShoots(peersBoard({1}));
    // Two turns bring two acknowledgements: the repeated end was not acknowledged again.
    EXPECT_EQ(sent("mg_trnd_a"), 2u);
    EXPECT_THAT(h.table().m_holeWhiteList, ElementsAre(h.table().m_whites[0], h.table().m_whites[1]));
}

TEST_F(Match, OnlyTheShootersBoardReachesTheRules) {
    begin(false);
    // Here the break scatters the men. On the peer's board it touched nothing, so the peer breaks again.
    const BallDataBlock formation = peersBoard();
    h.deliverFromOpponent(turnMessage(TURN_SHOT, formation, {{360, 256}, {0, 1}, 500}));
    waitForRest();
    h.deliverFromOpponent(turnMessage(TURN_END, formation));
    EXPECT_TRUE(h.table().isBreakShot());
    EXPECT_FALSE(h.table().isMyturn());

    // Here white 5 falls first, as though the replay had pocketed it alone.
    h.deliverFromOpponent(turnMessage(TURN_SHOT, formation));
    h.table().takeOffBoard(h.table().m_whites[5]);
    waitForRest();
    h.deliverFromOpponent(turnMessage(TURN_END, peersBoard({2})));
    // White 5 left the table first on this device, yet white 2 leads the list. The order comes
    // from the peer's board, not from the replay, so both devices keep the same one.
    EXPECT_THAT(h.table().m_holeWhiteList, ElementsAre(h.table().m_whites[2], h.table().m_whites[5]));
}

TEST_F(Match, ATurnRunsOutOnTheShootersClock) {
    begin(true);
    h.waitForState(STATE_TIME_OVER);
    EXPECT_THAT(h.heard().timesPlayed("SND_GAME_MULTI_TIME"), testing::AnyOf(3, 4));
    h.waitForState(STATE_PLAY);
    EXPECT_EQ(sent("mg_tmovr"), 1u);

    // The answer clears the count of pings without a reply, which could otherwise bring up the
    // "pingerror" question during the long wait.
    receive("pingack");
    h.run(17);
    // The watcher's clock has run down to 0, but the turn does not change until the shooter
    // reports its time over.
    EXPECT_FALSE(h.canShoot());
    EXPECT_TRUE(h.findLabel("0"));
    receive("mg_tmovr");
    h.waitForTurn();
    EXPECT_EQ(sent("mg_tmovr"), 1u);
}

TEST_F(Match, ARematchSwapsTheFirstMoveAndNumbersTurnsAfresh) {
    showResultOfAWin();
    receive("mg_rty");
    EXPECT_TRUE(showsText("multi_retry_quest"));
    h.tapPicture(button::yes);
    EXPECT_EQ(sent("mg_rty"), 1u);
    EXPECT_EQ(h.solver().m_state, STATE_MATCH_WAIT);
    // This device again waits for the peer's "mg_int" as in the first match, although the first
    // move is now its own.
    receive("mg_int");
    h.waitForTurn();
    EXPECT_EQ(h.table().getMyTurnIndex(), 0);
    EXPECT_THAT(h.table().m_holeWhiteList, IsEmpty());

    // This time this device asks first.
    receive("mg_end_w", {{"result", MATCH_WON}});
    h.waitForState(STATE_STOPPED);
    h.tapPicture(button::retry);
    EXPECT_THAT(h.host().toasts(), Contains("Wait for other players."));
    receive("mg_rty");
    receive("mg_int");
    h.waitForState(STATE_PLAY);
    // The first match used 1 and 2 for a shot and its end. The same numbers must pass again, so
    // the receiving side has to forget them for the rematch.
    m_peerIdx = 0;
    peerShoots(peersBoard({0}));
    EXPECT_EQ(h.table().m_holeWhiteList.size(), 1u);
    expectRecord(1, 1, 53);
}

TEST_F(Match, TheComputerPlaysAWholeMatchAndItsRefusalOfARematchIsNoLoss) {
    open(false, true);
    h.playToTheEnd();
    const bool won = h.solver().m_bWin;
    // The match may go either way, so the expected record is worked out from the solver's result.
    const int gold = won ? 50 + static_cast<int>(h.solver().m_score) : 0;
    EXPECT_EQ(sent("mg_trnd") + sent("mg_int") + sent("ping"), 0u);

    seedComputerToAgree(false);
    h.tapPicture(button::retry);
    EXPECT_TRUE(showsText("oppout"));
    h.tapPicture(button::yes);
    h.waitForMenu();
    // The flags count as 0 or 1. The refusal must leave the record at the single win or loss of
    // the match.
    expectRecord(won, !won, gold);
}

TEST_F(Match, InARematchTheComputerTakesTheOtherSeat) {
    open(true, true);
    h.playToTheEnd();
    seedComputerToAgree(true);
    h.tapPicture(button::retry);
    h.waitForState(STATE_SHOT);
    // The computer now sits at index 0 and takes the first shot, while this device moves to index
    // 1.
    EXPECT_EQ(h.table().getPlayerIndex(), 0);
    EXPECT_FALSE(h.table().isMyturn());
    h.waitForTurn();
    EXPECT_EQ(h.table().getPlayerIndex(), 1);
}

TEST_F(Match, SomePlacementsAreShownToThePeerOnWholePixels) {
    begin(true);
    // Not every placement is sent, so the striker is dragged until one is. Switching between two
    // places makes each drag a real move.
    for (int drags = 0; sent("mg_trnd") == 0; ++drags) {
        ASSERT_LT(drags, 50);
        h.placeStriker({drags % 2 ? 300.6f : 420.6f, 256});
    }
    const JsonValue message = h.host().messagesToOpponent("mg_trnd").front();
    EXPECT_EQ(message["ki"].asInt(), TURN_APPLY_IF_NEWER);
    EXPECT_EQ(message["cd"].asInt(), TURN_PLACEMENT);
    EXPECT_EQ(
        message["controldataString"].asString(),
        (ControlDataBlock{glm::trunc(h.striker()), {h.table().m_aimDir.x, h.table().m_aimDir.y}, 0}.toHex()));
}

TEST_F(Match, APauseIsAnnouncedAndANewBoardCanBeOrdered) {
    begin(true);
    h.scene().sendMsg_Pause();
    h.scene().sendMsg_Resume();
    EXPECT_THAT((std::array{sent("mg_pas"), sent("mg_res")}), ElementsAre(1, 1));

    // The level must be a number: 7 selects stage 7, while the text "7" is not converted and gives
    // stage 0.
    for (const auto& [level, stage] : {std::pair{Json::Value(7), 7}, {Json::Value("7"), 0}}) {
        h.scene().setBattleGame(makeObject({{"lv", level}}));
        EXPECT_EQ(PlayScene::m_stageIdx, stage);
        EXPECT_EQ(h.solver().m_state, STATE_MATCH_WAIT);
    }
}

TEST_F(Match, ARematchAskedForBeforeTheEndWaitsForIt) {
    begin(false);
    receive("mg_rty");
    h.scene().setMyRetry(true);
    h.run(0.5f);
    // Both sides have asked for a rematch by now, but the running game holds it back until
    // stopGame().
    EXPECT_EQ(h.solver().m_state, STATE_PLAY);
    h.scene().stopGame();
    h.run(0.2f);
    EXPECT_EQ(h.solver().m_state, STATE_MATCH_WAIT);
}

TEST_F(Match, AServiceErrorIsShownAndTheMatchGoesOn) {
    begin(true);
    h.deliver("onerror", "0", "7001");
    EXPECT_THAT(h.labelTexts(), Contains(testing::EndsWith("\n[7001]")));
    h.tapPicture(button::yes);
    h.fire(1);
    EXPECT_THAT(h.host().requests("leavematch"), IsEmpty());
}

TEST_F(Match, FourUnansweredPingsAskWhetherToGoOn) {
    begin(false);
    receive("ping");
    EXPECT_EQ(sent("pingack"), 1u);
    // A ping goes out every 5 s, so four have been sent after 24 s. The question comes at 25 s,
    // when the next one would be due.
    h.run(24);
    EXPECT_EQ(sent("ping"), 4u);
    EXPECT_FALSE(showsText("pingerror"));
    h.run(1.1f);
    ASSERT_TRUE(showsText("pingerror"));

    h.tapPicture(button::yes);
    for (int round = 0; round < 6; ++round) {
        h.run(5);
        receive("pingack");
    }
    // Four pings before the question and one in each of the six answered rounds.
    EXPECT_EQ(sent("ping"), 10u);
    EXPECT_FALSE(showsText("pingerror"));
}

TEST_F(Match, APauseMayLastTwentySeconds) {
    begin(false);
    receive("mg_pas");
    h.run(19.5f);
    h.pressBack();
    h.tapPicture(button::pauseContinue);
    // The pause had lasted 19.5 s. If its clock still ran after the game went on, this second
    // would take it past the limit.
    h.run(1);
    EXPECT_TRUE(h.scene().isMatchUnderWay());

    receive("mg_pas");
    // The new pause starts from zero, so the match still stands after 19.5 s and ends soon
    // afterwards.
    h.run(19.5f);
    EXPECT_THAT(h.host().requests("leavematch"), IsEmpty());
    h.waitForMenu();
    EXPECT_THAT(h.host().toasts(), ElementsAre(appManager().getMessageText("pausegametimeerror")));
    EXPECT_FALSE(appManager().m_bMessagePaused);
}

TEST_F(Match, OnlyACountryCodeNamesAFlag) {
    appManager().m_myInfo->m_country = "IN";
    // A name used unchecked as part of a picture's path would lead out of the country folder, so
    // it must fall back to "none".
    appManager().m_oppInfo->m_country = "../bg/ingame_bg";
    showResultOfAWin();
    // The code is put in lower case for the file name.
    EXPECT_EQ(h.findSprites("country/in.webp").size(), 2u);
    EXPECT_EQ(h.findSprites("country/none.webp").size(), 2u);
}

} // namespace
