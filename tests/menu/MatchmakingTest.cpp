/*
 * Plays online searches from the menu against a fake host, feeding in the room events, records and
 * acks an opponent would send, and checks what the game starts or sends back. The fixture signs
 * in, opens the menu and clears the host, so request lists begin with the test's own actions. A
 * real match needs both the opponent's record and an ack of ours. Started games add up over a
 * whole test, so a later count also covers the rounds before it.
 */
#include "MenuTest.h"

#include "engine/graphics/ClipNode.h"
#include "engine/io/Files.h"
#include "menu/MatchTables.h"

#include <filesystem>

namespace {

class Matchmaking : public MenuTest {
protected:
    Matchmaking() {
        signIn();
        enterMenu();
        host().clear();
    }

    /// Also waits until the screen takes touches.
    void search() {
        tapPicture("menu/main_bt_online.webp");
        run(3.1f);
    }
    bool isSearching() { return isShowing("menu/matching_bar.webp"); }

    void receiveRecord(int version = 1, const char* country = "IN") {
        deliverFromOpponent(
            makeCommand("sendsavedata", {{"win", 4}, {"lose", 2}, {"ver", version}, {"country", country}}));
    }
    void receiveAck() { deliverFromOpponent(makeCommand("sendsavedata_a")); }
    std::size_t recordsSent() { return host().messagesToOpponent("sendsavedata").size(); }

    /// Everything that a room can still say about a match.
    void expectLateNewsStartsNothing() {
        deliverRoomEvent("createroom");
        deliverRoomEvent("setopp", {{"name", "Late"}});
        receiveRecord();
        receiveAck();
        // Outlasts the fifteen seconds after which a substitute steps in, so a substitute's game
        // is ruled out as well as a late real one.
        run(20);
        EXPECT_EQ(gamesStarted(), 0);
    }

    void expectRealMatch() {
        // gamesStarted() runs one more second, which gives the game 2.5 s to start. The single
        // gamestart request marks a real match; one against a substitute sends none.
        run(1.5f);
        EXPECT_EQ(gamesStarted(), 1);
        EXPECT_TRUE(GameSetup::hasRealOpponent());
        EXPECT_EQ(host().requests("gamestart").size(), 1u);
    }
};

TEST_F(Matchmaking, RecordsGoBothWaysAndThenTheMatchStarts) {
    search();
    EXPECT_THAT(commands(), ElementsAre("startmatch"));
    deliverRoomEvent("createroom");
    deliverRoomEvent("oppin");
    // Longer than the wait for a substitute: once oppin has come, the place is kept for the real
    // opponent.
    run(20);
    deliverRoomEvent("SetOpp", {{"name", "Asha Venkataraman"}});
    // Nine characters of the name stay in front of the dots.
    EXPECT_NE(findLabel("Asha Venk..."), nullptr);
    run(1.1f);
    // Our record is sent again until it is acknowledged. After the ack, gamesStarted() lets
    // another second pass, and the count must still be three.
    EXPECT_EQ(recordsSent(), 3u);

    receiveAck();
    EXPECT_EQ(gamesStarted(), 0);
    EXPECT_EQ(recordsSent(), 3u);
    receiveRecord();
    EXPECT_TRUE(isShowing("country/in.webp"));
    EXPECT_TRUE(appManager().m_pFirstTurn) << "the opponent has more wins";
    receiveAck();
    expectRealMatch();
}

TEST_F(Matchmaking, SubstituteStepsInAfterFifteenSeconds) {
    search();
    deliverRoomEvent("createroom");
    // search() has already used 3.1 s, so 17.9 s after the tap there is still no substitute: the
    // fifteen seconds are not counted from the tap.
    run(14.8f);
    EXPECT_FALSE(GameSetup::m_bMultiAiPlayer);
    run(0.3f);
    EXPECT_THAT(commands(), ElementsAre("startmatch", "leavematch"));
    const PlayerDataInfo& opponent = *appManager().m_oppInfo;
    EXPECT_THAT(substituteNames, Contains(opponent.m_name));
    EXPECT_TRUE(isShowing("country/" + opponent.m_country + ".webp"));

    // Neither the end of the room nor someone who joined it too late changes the plan.
    deliverRoomEvent("myoutend");
    receiveRecord();
    receiveAck();
    run(1.5f);
    EXPECT_EQ(gamesStarted(), 1);
    EXPECT_TRUE(GameSetup::isOnlineGame() && GameSetup::m_bMultiAiPlayer);
    EXPECT_THAT(host().requests("gamestart"), IsEmpty());
}

TEST_F(Matchmaking, EveryWayOutEndsTheSearchForGood) {
    const struct {
        const char* name;
        std::function<void()> leave;
        bool tellsHost;
        std::string notice;
    } ways[] = {
        {"cancel", [this] { tapPicture("common/bt_cancel.webp"); }, true},
        {"back key", [this] { pressBack(); }, true},
        {"background", [this] { background(), foreground(); }, true},
        {"error", [this] { deliver("onerror", "1", "no network"); }, true, "\n[no network]"},
        {"oppout", [this] { deliverRoomEvent("oppout"); }, false, appManager().getMessageText("oppout")},
        {"disconroom", [this] { deliverRoomEvent("disconroom"); }, false,
         appManager().getMessageText("roomdisconnected")},
        {"myoutend", [this] { deliverRoomEvent("myoutend"); }, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        search();
        ASSERT_TRUE(isSearching());
        deliverRoomEvent("createroom");
        host().clear();
        way.leave();
        EXPECT_FALSE(isSearching());
        EXPECT_EQ(host().requests("leavematch").size(), way.tellsHost ? 1u : 0u);
        // A box appears exactly when the way has a notice, and it is closed before the next round
        // searches again.
        EXPECT_EQ(find<PopLayer>() != nullptr, !way.notice.empty());
        if (!way.notice.empty()) {
            EXPECT_THAT(labelTexts(), Contains(way.notice));
            press("common/bt_o.webp");
        }
        expectLateNewsStartsNothing();
    }

    // After seven ended searches a new one still leads to a match, and a record and an ack are
    // enough, without createroom or setopp.
    search();
    receiveRecord();
    receiveAck();
    expectRealMatch();
}

TEST_F(Matchmaking, OpponentLeavingStopsAMatchAboutToStart) {
    search();
    receiveRecord();
    receiveAck();
    // The exchange is complete, but the game does not start at once; oppout in this interval must
    // still cancel it.
    run(1);
    deliverRoomEvent("oppout");
    EXPECT_EQ(gamesStarted(), 0);
}

TEST_F(Matchmaking, TheLastMatchsRecordsStartNoOther) {
    // Leaves the menu and comes back with the game mode that an online match leaves behind. That
    // mode alone must not make the new menu act on records.
    show(Scene::create());
    GameSetup::m_gamemode = GAMEMODE_MULTI;
    enterMenu();
    expectLateNewsStartsNothing();

    search();
    receiveRecord();
    receiveAck();
    expectRealMatch();
}

TEST_F(Matchmaking, NewerVersionIsRefusedOnce) {
    search();
    receiveRecord(2);
    // A record can arrive more than once, since it is repeated until acknowledged. The second must
    // add neither a box nor another leavematch.
    receiveRecord(2);
    EXPECT_TRUE(isShowingMessage("gameprotocolversionerror"));
    EXPECT_EQ(findAll<PopLayer>().size(), 1u);
    EXPECT_EQ(host().requests("leavematch").size(), 1u);
    expectLateNewsStartsNothing();
}

TEST_F(Matchmaking, InvitationLeadsToARealMatchWithoutTheScreen) {
    // Stands for what a match against a substitute leaves behind; the invited match must not
    // inherit it.
    GameSetup::m_bMultiAiPlayer = true;
    deliver("googleinviteed");
    EXPECT_THAT(commands(), ElementsAre("googleinviteedok"));
    deliverRoomEvent("setopp", {{"name", "Asha"}});
    receiveRecord();
    receiveAck();
    EXPECT_FALSE(isSearching());
    expectRealMatch();
}

TEST_F(Matchmaking, InvitationIsGoodAfterACancelledSearch) {
    search();
    pressBack();
    deliver("gcminviteed");
    receiveRecord();
    receiveAck();
    expectRealMatch();
}

TEST_F(Matchmaking, MalformedNewsIsHarmless) {
    search();
    for (const char* text : {"", "not JSON", "[1]", R"({"cmd": 7, "setdatacom": {}})",
                             R"({"cmd": "sendsavedata", "ver": "2", "win": []})"}) {
        deliver("onmessage", "0", text);
        deliver("onsetdata", "0", text);
    }
    receiveRecord(1, "../icon");
    EXPECT_TRUE(isShowing("country/none.webp"));
    EXPECT_TRUE(isSearching());
    EXPECT_EQ(gamesStarted(), 0);
}

TEST_F(Matchmaking, AskingForANewOpponentSignsInAndSearches) {
    deliver("googlelogout");
    show(Scene::create());
    // Has to be set before the menu opens, because opening acts on it. As nobody is signed in, the
    // menu asks for that first and starts the search when it succeeds.
    appManager().m_bResearch = true;
    host().clear();
    enterMenu();
    signIn();
    EXPECT_TRUE(isSearching());
    EXPECT_THAT(commands(), ElementsAre("googlelogin", "startmatch"));
    EXPECT_FALSE(appManager().m_bResearch);
}

TEST_F(Matchmaking, FlagsKeepPassingThroughTheWindow) {
    search();
    const Node* strip = find<ClipNode>()->getChildren().at(0);
    ASSERT_EQ(strip->getChildren().size(), 20u);
    const float height = strip->getContentSize().height;
    float furthest = 0;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        step();
        // At y = 98 no flag has passed, and each strip height further down adds one. Staying below
        // 20, the number of flags, while getting past 19 shows that the strip reaches its last
        // flag and never runs out.
        const float flagsPassed = (98 - strip->getPositionY()) / height;
        ASSERT_TRUE(flagsPassed >= 0 && flagsPassed < 20) << flagsPassed;
        furthest = std::max(furthest, flagsPassed);
    }
    EXPECT_GT(furthest, 19);
}

TEST(MatchingScreen, OpensInAPackageWithoutFlags) {
    namespace fs = std::filesystem;
    // Declared before the game so that it is destroyed after it. The flags are deleted from this
    // copy, which leaves the shared assets intact for other tests.
    const TempDirectory assets;
    fs::copy(Harness::bakedAssetDirectory(), assets.path(), fs::copy_options::recursive);
    GameHarness game({.start = Start::Menu, .assetDirectory = assets.path()});
    for (const char* code : flagCodes)
        fs::remove(game.engine().files().find(fmt::format("country/{}.webp", code)).value());

    game.find<MenuScene>()->showMultiSearch();
    game.run(1);
    EXPECT_TRUE(game.isShowing("menu/matching_bar.webp"));
    EXPECT_THAT(game.find<ClipNode>()->getChildren().at(0)->getChildren(), IsEmpty());
}

TEST_F(Matchmaking, BettingSearchesOnlyForAStakeThePlayerHas) {
    menu().showPop(MenuScene::PopBetting);
    press("menu/popup_betting_expert.webp");
    press("menu/popup_bt_gamestart.webp");
    // The choice is remembered even though 300 gold do not cover the stake and no search starts.
    EXPECT_EQ(saveData().getAppDataInt(slot::stakeCursor), 2);
    EXPECT_FALSE(isSearching());

    press("menu/popup_betting_rookie.webp");
    press("menu/popup_bt_gamestart.webp");
    EXPECT_TRUE(isSearching());
    EXPECT_EQ(saveData().getGold(), startingGold);
}

} // namespace
