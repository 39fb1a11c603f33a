/*
 * Follows messages from the host and the opponent into the app: the queue they wait in, the
 * command they name, and the listeners they reach. An Ear stands in for a listener and writes down
 * what it is told, and the tests compare that list with the messages sent. Because a listener may
 * answer, leave or join while being called, several tests do just that in the middle of a
 * delivery. The last two cover the player records and store prices that messages fill in.
 */
#include "app/records/VarList.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Turns each callback into a line of text, so that order and content can be compared in one go. A
// test may set once to make the listener act during a call.
struct Ear final : QnPlayGameListener {
    void onLoginSuccess() override { hear("in"); }
    void onLoginFail() override { hear("in failed"); }
    void onLogoutSuccess() override { hear("out"); }
    void onLogoutFail() override { hear("out failed"); }
    void onLoginInvited() override { hear("opened by invitation"); }
    void onInvited() override { hear("invited"); }
    void onError(const std::string& rmsg) override { hear("error " + rmsg); }
    void onMessage(const std::string& rmsg) override { hear("message " + rmsg); }
    void onSetData(const std::string& rmsg) override { hear("data " + rmsg); }

    void hear(std::string what) {
        heard.push_back(std::move(what));
        // once is emptied before the reaction runs, so a reaction that sets off another callback
        // does not start itself again.
        if (const auto reaction = std::exchange(once, {}))
            reaction();
    }

    std::vector<std::string> heard;
    std::function<void()> once;
};

std::string errorMessage(const std::string& text) {
    return toJsonText(makeCommand("onerror", {{"rmsg", text}}));
}

class Messages : public testing::Test {
protected:
    Messages() { appManager().addQnPlayGameListener(&ear); }

    // Declared before the game and so destroyed after it, because the app holds a plain pointer to
    // this listener.
    Ear ear;
    GameHarness game{{.country = "IN"}};
};

TEST_F(Messages, EachCommandReachesItsOperation) {
    // The steps build on one another, as the sign-in state carries over. Code 7 and an empty code
    // change nothing, while 50001 signs the player out. The failed logout after it turns the state
    // back to signed in.
    const struct {
        const char* cmd;
        const char* code;
        std::vector<std::string> heard;
        bool signedIn;
    } steps[] = {
        {"GoogleLogin", "0", {"in"}, true},
        {"googlelogin", "7", {}, true},
        {"googlelogin", "50001", {"in failed"}, false},
        {"googlelogout", "1", {"out failed"}, true},
        {"googlelogout", "", {}, true},
        {"googlelogout", "0", {"out"}, false},
        {"gcminviteed", "", {"opened by invitation"}, false},
        {"googleinviteed", "", {"invited"}, false},
        {"onerror", "", {"error x"}, false},
        {"onmessage", "", {"message x"}, false},
        {"onsetdata", "", {"data x"}, false},
        {"other", "0", {}, false},
    };
    for (const auto& [cmd, code, heard, signedIn] : steps) {
        game.deliver(cmd, code, "x");
        EXPECT_EQ(std::exchange(ear.heard, {}), heard) << cmd << ' ' << code;
        EXPECT_EQ(appManager().m_bSignedIn, signedIn) << cmd << ' ' << code;
    }
    EXPECT_TRUE(appManager().getSavedPopEnd() && appManager().m_bLoginInvited && appManager().m_bInvited);
}

TEST_F(Messages, JsonOfTheWrongShapeReadsAsMissing) {
    // Just the last text is heard, with an empty message in place of the object. The login whose
    // code is an array counts as having no code, so it neither succeeds nor fails.
    for (const char* text : {"", "[1]", "7", R"({"cmd": {}})", R"({"cmd": "googlelogin", "ret_code": [0]})",
                             R"({"cmd": "onerror", "rmsg": {"a": 1}})"})
        appManager().QnPlayGameMessageEnd(text);
    EXPECT_THAT(ear.heard, ElementsAre("error "));

    appManager().m_oppInfo->m_id = "old";
    // An id of the wrong type has to clear the old one; keeping it would pair the new parid with
    // the previous opponent.
    game.deliverFromOpponent(makeCommand("sendmydata", {{"id", Json::arrayValue}, {"parid", "p2"}}));
    EXPECT_EQ(appManager().m_oppInfo->m_id, "");
    EXPECT_EQ(appManager().m_oppInfo->m_parid, "p2");
}

TEST_F(Messages, OneIsDeliveredEachTickAndItsQueuedTwinsAreDropped) {
    for (const char* text : {"a", "b", "a", "a"})
        NativeQnPlayGameMessageEnd(errorMessage(text));
    appManager().m_bMessagePaused = true;
    game.run(1);
    EXPECT_THAT(ear.heard, IsEmpty());

    appManager().m_bMessagePaused = false;
    // A listener may make the host answer at once, so the queue cannot be locked meanwhile.
    ear.once = [] { NativeQnPlayGameMessageEnd(errorMessage("a")); };
    appManager().gameMessageTimer(0);
    EXPECT_THAT(ear.heard, ElementsAre("error a"));
    game.run(1);
    EXPECT_THAT(ear.heard, ElementsAre("error a", "error b", "error a"));
}

TEST_F(Messages, ThoseFromAnotherThreadArriveInOrder) {
    std::vector<std::string> expected;
    std::thread hostThread([&] {
        for (int i = 0; i < 200; ++i) {
            NativeQnPlayGameMessageEnd(errorMessage(std::to_string(i)));
            // Written by the host thread alone and read after the join, so it needs no lock.
            expected.push_back("error " + std::to_string(i));
        }
    });
    game.run(1);
    hostThread.join();
    // One message leaves the queue per tick, so 200 take several seconds. Their texts differ, so
    // none is dropped as a twin.
    game.run(7);
    EXPECT_EQ(ear.heard, expected);
}

TEST_F(Messages, ListenersMayComeAndGoDuringADelivery) {
    AppManager& manager = appManager();
    Ear leaving, joining, twice;
    // twice is registered two times on purpose: it hears one message twice, and a single removal
    // must take off both entries.
    for (Ear* listener : {&leaving, &twice, &twice})
        manager.addQnPlayGameListener(listener);
    // The reaction runs while the list is being walked. leaving is still ahead in it and must not
    // be called any more, and joining must wait for the next message.
    ear.once = [&] {
        manager.removeQnPlayGameListener(&ear);
        manager.removeQnPlayGameListener(&leaving);
        manager.addQnPlayGameListener(&joining);
    };
    game.deliver("onerror", "", "1");
    manager.removeQnPlayGameListener(&twice);
    game.deliver("onerror", "", "2");

    EXPECT_THAT(ear.heard, ElementsAre("error 1"));
    EXPECT_THAT(leaving.heard, IsEmpty());
    EXPECT_THAT(twice.heard, ElementsAre("error 1", "error 1"));
    EXPECT_THAT(joining.heard, ElementsAre("error 2"));
    EXPECT_THAT(manager.getQnPlayGameListener(), ElementsAre(&manager, &joining));
}

TEST_F(Messages, ReplacingTheListenersSilencesTheOldOnesEvenDuringADelivery) {
    AppManager& manager = appManager();
    Ear dropped, added;
    manager.addQnPlayGameListener(&dropped);
    // The whole list is swapped during the first message. dropped, whose turn had not come, hears
    // nothing, and added starts with the second message.
    ear.once = [&] { manager.setQnPlayGameListener({&manager, &added}); };
    game.deliver("onerror", "", "1");
    game.deliver("onerror", "", "2");
    EXPECT_THAT(ear.heard, ElementsAre("error 1"));
    EXPECT_THAT(dropped.heard, IsEmpty());
    EXPECT_THAT(added.heard, ElementsAre("error 2"));
}

TEST_F(Messages, ThePlayersRecordsAreFilledAndExchanged) {
    game.deliverRoomEvent("SetMy",
                          {{"name", "Asha"}, {"realname", "Asha Rao"}, {"id", "g1"}, {"parid", "p1"}});
    // The country is not in the event; it comes from the IN given to the game at launch.
    PlayerDataInfo& me = *appManager().m_myInfo;
    EXPECT_THAT((std::array{me.m_name, me.m_realname, me.m_id, me.m_parid, me.m_country}),
                ElementsAre("Asha", "Asha Rao", "g1", "p1", "IN"));

    me.m_win = 3;
    me.m_lose = 2;
    appManager().sendMyWinLose();
    // The opponent's request is answered under the same command with _a added, so that a reply is
    // not taken for a new request. The first message checked below is the one sent by
    // sendMyWinLose.
    game.deliverFromOpponent(makeCommand("sendsavedata"));
    const auto sent = game.host().messagesToOpponent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].toJsonText(), R"({"cmd":"sendsavedata","country":"IN","lose":2,"ver":1,"win":3})");
    EXPECT_EQ(sent[1]["cmd"].asString(), "sendsavedata_a");
}

TEST_F(Messages, StorePricesReplaceThePlaceholder) {
    const auto price = [](int pack) { return VarList::getInstance()->getShop_ItemPriceString(pack); };
    // The list is matched to the packs by position. The third pack gets no price and keeps the
    // placeholder.
    appManager().setItemPriceDataIos("$1|$2");
    EXPECT_THAT((std::array{price(0), price(1), price(2)}), ElementsAre("$1", "$2", "BUY"));
    EXPECT_FALSE(appManager().m_bItemPriceSet);

    // Text that cannot be parsed still sets the flag but leaves the prices as they were.
    game.deliverRoomEvent("setitemprice", {{"value", "{"}});
    EXPECT_TRUE(appManager().m_bItemPriceSet);
    EXPECT_EQ(price(0), "$1");

    // A readable table replaces the whole set, so a pack it does not name loses its earlier price.
    game.deliverRoomEvent("setitemprice", {{"value", R"({"carrom_gold_100000": "€99"})"}});
    EXPECT_EQ(price(5), "€99");
    EXPECT_EQ(price(0), "");
}

} // namespace
