/*
 * Runs the game on the desktop host and checks what the host provides: the account and its cloud
 * copy, purchases, lists, links and online matches. play() restarts the engine, builds a new host
 * on the same data directory and launches, so calling it twice in a test is a restart that finds
 * the earlier files. Every frame passes through onFrame, which updates the second player, if there
 * is one, and then the host. Tests that depend on sockets or other processes wait with stepUntil,
 * the others with run or runUntil in game time.
 */
#include "host/desktop/DesktopHost.h"
#include "app/records/PlayerDataInfo.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Files.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Json.h"
#include "game/StageSolver.h"
#include "host/Peers.h"
#include "menu/MenuScene.h"
#include "play/PlayScene.h"
#include "services/AgreeManager.h"
#include "services/CrossManager.h"
#include "services/GdprManager.h"
#include "support/GameHarness.h"
#include "support/RealTime.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace testing;

// Compared with whole label texts, so the tests that use it run in English, the default of play().
constexpr char unavailable[] = "This is not available here.";

/// The real game on the real desktop host.
class Desktop : public Test, public GameHarness {
protected:
    // Nothing is launched yet, because the host has to exist first; play() does both.
    Desktop() : GameHarness({.start = Start::Nothing}) {}
    // This body runs before the members are destroyed, so the engine stops while the host and the
    // peer still exist.
    ~Desktop() override { stopEngine(); }

    /// Closes the game that is running, if there is one.
    void play(Start start = Start::Manager, const std::string& language = "en") {
        // Comes before emplace, which destroys the previous host, so that no running game is left
        // using it.
        restartEngine();
        m_desktop.emplace(DesktopOptions{.locale = {language, "IN"},
                                         .playerName = "Asha",
                                         .dataDirectory = dataDirectory(),
                                         .room = ownRoomAddress()});
        m_desktop->start();
        launch(start);
        run(0.5f);
    }

    void playAtTheMenu(const std::string& language = "en") {
        play(Start::Manager, language);
        skipDayGift();
        skipTutorials();
        openMenu();
        step();
    }

    void onFrame(float dt) override {
        if (peer)
            peer->room.update(dt);
        m_desktop->update(dt);
    }

    /// Lets the sockets and other processes keep up.
    bool stepUntil(const std::function<bool()>& done) {
        return eventually([&] {
            step();
            return done();
        });
    }

    /// Bruno, a new player too, agrees to a match.
    void meetPeer() {
        // The peer's side of the handshake is played by hand. It waits until the game has found it
        // and spoken, then sends its own data and the reply, after which the board must open with
        // a human opponent and not the computer.
        ASSERT_TRUE(stepUntil([this] { return peer->opponent && !peer->messages.empty(); }));
        peer->room.send(R"({"cmd": "sendsavedata", "ver": 1, "country": "BR"})", Delivery::Reliable);
        peer->room.send(R"({"cmd": "sendsavedata_a"})", Delivery::Reliable);
        ASSERT_TRUE(stepUntil([] { return dynamic_cast<PlayScene*>(runningMainLayer()) != nullptr; }));
        ASSERT_FALSE(GameSetup::m_bMultiAiPlayer);
    }

    // The game searches before Bruno arrives, which gives the player the first turn.
    void startMatch() {
        playAtTheMenu();
        tapPicture("menu/main_bt_online.webp");
        peer.emplace("Bruno");
        meetPeer();
        peer->room.send(R"({"cmd": "mg_int_a"})", Delivery::Reliable);
        ASSERT_TRUE(stepUntil([this] { return find<PlayScene>()->solver().m_state == STATE_PLAY; }));
    }

    // The name is appended as it is, so the directory has to end with a separator.
    std::string file(const char* name) const { return dataDirectory() + name; }

    // Stays empty in tests without a match. Creating it brings the second player to the room's
    // address, and resetting it makes that player leave.
    std::optional<RoomPeer> peer;

private:
    std::optional<DesktopHost> m_desktop;
};

TEST_F(Desktop, StartsSignedInAndReachesTheMenuWithoutAWait) {
    // Goes in by the first scene, so the start-up itself is tested. The name and country expected
    // below are the ones play() gave the host.
    play(Start::FirstScene);
    EXPECT_TRUE(runUntil([this] { return find<MenuScene>() != nullptr; }, 5));
    EXPECT_TRUE(appManager().m_bSignedIn);
    EXPECT_EQ(appManager().m_myInfo->m_name, "Asha");
    EXPECT_EQ(appManager().m_myInfo->m_country, "IN");
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Desktop, APackIsFreeAndCreditedOnceAndSoIsAVideo) {
    playAtTheMenu("ja");
    tapPicture("ext/ad_reward_main.webp");
    run(1);
    EXPECT_EQ(saveData().getGold(), 330);

    tapPicture("menu/main_bt_shop.webp");
    run(1);
    EXPECT_THAT(labelTexts(), Contains("無料").Times(6));
    // Two taps are two purchases of 500 each, which takes 330 to 1330.
    tapPicture("shop/shop_cash1.webp");
    tapPicture("shop/shop_cash1.webp");
    run(5);
    EXPECT_EQ(saveData().getGold(), 330 + 2 * 500);
    EXPECT_EQ(getPayment().id, 0);

    // An unknown pack must add nothing: the 300 gold that take 1330 to 1630 come from the second
    // call alone.
    purchase("", "no_such_pack", 0);
    purchase("", "carrom_gold_3000", 0);
    EXPECT_EQ(saveData().getGold(), 1330) << "the callback comes after the call";
    EXPECT_NE(getPayment().state, 0);
    // The credit arrives with the next frame, not inside purchase().
    step();
    EXPECT_EQ(saveData().getGold(), 1630);
}

TEST_F(Desktop, TheCloudCopyBringsBackLostProgressButNeverOlderProgress) {
    play();
    appManager().creditGold(1000);
    stopEngine();
    // The engine is stopped first, so that it cannot write the save again. With the local file
    // gone, the 1300 can come only from the cloud copy.
    fs::remove(file("qnsave0.sav"));
    play();
    EXPECT_EQ(saveData().getGold(), 1300);

    // Kept to prove that progress made while signed out does not reach the cloud file, even across
    // a restart.
    const std::string copy = readFile(file("account/cloud.json")).value();
    sendHostCommand("googlelogout");
    appManager().creditGold(5);
    appManager().creditGold(5);
    play();
    EXPECT_FALSE(appManager().m_bSignedIn);
    EXPECT_EQ(readFile(file("account/cloud.json")), copy);

    // Now the cloud holds 1300 and the local save 1310. Signing in must keep the later local
    // progress and not restore the copy.
    sendHostCommand("googlelogin");
    run(0.5f);
    EXPECT_TRUE(appManager().m_bSignedIn);
    EXPECT_EQ(saveData().getGold(), 1310);
}

TEST_F(Desktop, DamagedAccountFilesAreSetAsideAndCostNoProgress) {
    play();
    appManager().creditGold(1000);
    stopEngine();
    // Half a file is neither valid JSON nor valid XML. The local save is left whole, and the
    // progress has to come from there.
    for (const char* name : {"account/cloud.json", "account/settings.xml"})
        fs::resize_file(file(name), fs::file_size(file(name)) / 2);

    play();
    EXPECT_TRUE(appManager().m_bSignedIn);
    EXPECT_EQ(saveData().getGold(), 1300);
    EXPECT_TRUE(fs::exists(file("account/cloud.json.damaged")));
    EXPECT_TRUE(fs::exists(file("account/settings.xml.damaged")));
    // The damaged copy was moved aside, so a readable counter here means that a new cloud copy has
    // been written.
    EXPECT_GT(SaveData::counterOf(readFile(file("account/cloud.json")).value()), 0);
}

TEST_F(Desktop, TheListsShowTheBestThatWasEverReported) {
    play();
    // A count above the goal is shown capped: 12 reads as 10 / 10 here, while the goal of 50 shows
    // 12 / 50.
    sendHostCommand("unlockachivement", {{"value", "achievement_2_10clear"}, {"subvalue", 12}});
    sendHostCommand("unlockachivement", {{"value", "achievement_1_1clear"}, {"subvalue", 3}});
    // An unknown name must not earn anything, so two earned pictures remain.
    sendHostCommand("unlockachivement", {{"value", "unknown"}, {"subvalue", 99}});
    sendHostCommand("changeleaderboard_2", {{"value", 1234}});
    // A later but lower score must not replace 1234.
    sendHostCommand("changeleaderboard_2", {{"value", 7}});

    // This restarts the game, so the lists must show what was stored. The score keeps its comma in
    // German too.
    playAtTheMenu("de");
    tapPicture("menu/main_bt_achievement.webp");
    EXPECT_THAT(labelTexts(), IsSupersetOf({"Geschaffte Level", "1 / 1", "10 / 10", "12 / 50", "0 / 5"}));
    EXPECT_THAT(findSprites("host/earned.webp"), SizeIs(2));
    pressBack();
    tapPicture("menu/main_bt_leaderboard.webp");
    EXPECT_THAT(labelTexts(), IsSupersetOf({"Gesammelte Sterne", "Asha", "1,234"}));
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Desktop, AListScrollsAndKeepsInputFromTheMenu) {
    playAtTheMenu();
    const std::vector<Node*> menu = showingNodes();
    // The positions are taken now, because the list will cover the buttons. The taps below aim at
    // these points and must not get through to them.
    const Vec2 shop = centreOf(*findSprite("menu/main_bt_shop.webp"));
    const Vec2 share = centreOf(*findSprite("menu/main_share.webp"));

    tapPicture("menu/main_bt_achievement.webp");
    const float top = find<ScrollView>()->getInnerContainerPosition().y;
    tap(shop);
    tap(share);
    drag({360, 300}, {360, 800});
    // The finger moves 500 up, and more than 400 of it has to reach the list.
    EXPECT_GT(find<ScrollView>()->getInnerContainerPosition().y, top + 400);
    pressBack();
    run(0.5f);
    // Compares the nodes themselves and not just their number: the list must be gone and the menu
    // must not have been rebuilt.
    EXPECT_EQ(showingNodes(), menu);

    tapPicture("menu/main_bt_leaderboard.webp");
    tapPicture("common/bt_close.webp");
    run(0.5f);
    EXPECT_EQ(showingNodes(), menu);
}

TEST_F(Desktop, WhatCannotBeDoneHereSaysSo) {
    play();
    // The links among them are refused for being empty, for naming a local file, or for looking
    // like an option to the program that would open them.
    const std::function<void()> requests[] = {
        [] { goshare(4); },
        gomyapp,
        goGoogleVelnor,
        goVelnorYouTube,
        [] { cross_goMarketApp(4, "com.example"); },
        [] { openUrl(""); },
        [] { openUrl("file:///etc/passwd"); },
        [] { openUrl("--manual"); },
        [] { GdprManager::getInstance()->goDetailView(); },
        [] { sendHostCommand("googleinviteview"); },
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(&request - requests);
        request();
        // Asking again while the message shows must not stack a second one, since exactly one
        // label is expected.
        request();
        EXPECT_THAT(labelTexts(), ElementsAre(unavailable));
        run(3);
        EXPECT_THAT(labelTexts(), IsEmpty());
    }

    // Two words of 40 wide letters with a single space between them: the box still has to be
    // narrower than the 720 of the screen.
    toastLong(std::string(40, 'w') + " " + std::string(40, 'w'));
    run(3);
    EXPECT_LT(find<Label>()->getParent()->getContentSize().width, 720);
}

TEST_F(Desktop, ALinkGoesToTheBrowserUntouchedOrSaysThatItDidNot) {
    play();
    const TempDirectory programs;
    const std::string opener = programs.path() + "xdg-open";
    // A shell would split this at the spaces and the semicolon and would run the part in brackets.
    // It has to arrive as one argument, unchanged.
    const std::string url = "https://example.org/?a=1&b=$(exit) ; 'c'";
    // The directory is still empty, so the first attempt finds no program to start.
    setenv("PATH", programs.path().c_str(), 1);
    openUrl(url);
    EXPECT_TRUE(stepUntil([this] { return findLabel(unavailable) != nullptr; }));
    // Lets the first message disappear, so that the next wait cannot be satisfied by it.
    run(3);

    // The script notes the number of arguments and the first one beside itself, then fails with 3,
    // which must also bring up the message. It uses only what the shell has built in, as PATH
    // leads nowhere else.
    ASSERT_TRUE(writeFileAtomically(opener, "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > \"$0.heard\"\nexit 3\n"));
    fs::permissions(opener, fs::perms::owner_all);
    openUrl(url);
    EXPECT_TRUE(stepUntil([this] { return findLabel(unavailable) != nullptr; }));
    EXPECT_EQ(readFile(opener + ".heard"), "1|" + url);
}

TEST_F(Desktop, AContentServerStartsTheMoreGamesLoad) {
    LoopbackServer server;
    // The first file names the address of the second, so a request for /board.json proves that the
    // first was fetched and understood. Doubled braces are fmt's way to write single ones.
    server.serve("/moregame/main.json", fmt::format(R"({{"APPS": {{"com.velnor.carrom": "board"}},
                                                         "CATEGORYS": {{"board": "{}"}}}})",
                                                    server.url("/board.json")));
    // Has to be set before play(), because the load begins with the start.
    ServerAddresses::get().contentUrl = server.url();
    play();
    finishRequests();
    EXPECT_THAT(server.requests(), Contains(Field(&LoopbackServer::Request::path, "/board.json")));
}

TEST_F(Desktop, TheMusicResumesAfterTheBackground) {
    playAtTheMenu();
    background();
    step();
    EXPECT_TRUE(g_pauseApp);
    engine().enterForeground();
    step();
    EXPECT_FALSE(g_pauseApp);
}

// Online

TEST_F(Desktop, OfTwoNewPlayersTheOneWhoWaitedMovesFirst) {
    for (const bool peerWaits : {false, true}) {
        // The last round's Bruno has to leave before the next search, or he would already be
        // waiting.
        peer.reset();
        playAtTheMenu();
        if (peerWaits)
            peer.emplace("Bruno");
        tapPicture("menu/main_bt_online.webp");
        if (!peerWaits)
            peer.emplace("Bruno");
        meetPeer();
        // Whoever was searching first begins, so the order of the two steps above decides this.
        EXPECT_EQ(appManager().m_pFirstTurn, !peerWaits);
        EXPECT_EQ(appManager().m_oppInfo->m_name, "Bruno");
        EXPECT_EQ(peer->opponent, "Asha");
    }
}

TEST_F(Desktop, WithNobodyThereTheComputerStandsInAndTheRoomIsFreed) {
    playAtTheMenu();
    tapPicture("menu/main_bt_online.webp");
    // At 14.5 seconds the search must still be open; the computer may step in during the 5 seconds
    // after that.
    run(14.5f);
    EXPECT_FALSE(GameSetup::m_bMultiAiPlayer);
    EXPECT_TRUE(runUntil([this] { return find<PlayScene>() != nullptr; }, 5));
    EXPECT_TRUE(GameSetup::m_bMultiAiPlayer);

    RoomPeer first("Bruno");
    peer.emplace("Chen");
    EXPECT_TRUE(stepUntil([&] {
        // onFrame updates only the member peer, so this one is driven by hand. The two can meet
        // only if the game has given up the room's address.
        first.room.update(frameTime);
        return first.opponent == "Chen";
    }));
}

TEST_F(Desktop, APeerCannotSpeakForTheHostAndLosesByLeaving) {
    startMatch();
    // These try to pass as the host's own commands: directly, nested in a string, and by closing
    // the quotes early. The last is an ordinary message. Reliable messages arrive in order, so
    // once its 77 shows, the others have been dealt with.
    const char* forgeries[] = {
        R"({"cmd": "googlelogout", "ret_code": "0"})",
        R"({"cmd": "onsetdata", "rmsg": "{\"setdatacom\": \"oppout\"}"})",
        R"({"setdatacom": "oppout"})",
        R"(", "cmd": "googlelogout", "x": ")",
        R"({"cmd": "sendsavedata", "win": 77})",
    };
    for (const char* text : forgeries)
        peer->room.send(text, Delivery::Reliable);
    ASSERT_TRUE(stepUntil([] { return appManager().m_oppInfo->m_win == 77; }));
    EXPECT_TRUE(appManager().m_bSignedIn);
    EXPECT_TRUE(find<PlayScene>()->solver().m_bRunning);

    // Destroying the peer is its departure, which must count as a win for the player who stays.
    peer.reset();
    EXPECT_TRUE(stepUntil([] { return saveData().getWin() == 1; }));
}

TEST_F(Desktop, GoingToTheBackgroundLeavesTheRoom) {
    startMatch();
    background();
    ASSERT_TRUE(stepUntil([this] { return peer->departures == 1; }));
    // The game says that it gives up before it goes, so the peer gets both the message and the
    // departure.
    EXPECT_THAT(peer->messages, Contains(HasSubstr("mg_gvup")));
}

} // namespace
