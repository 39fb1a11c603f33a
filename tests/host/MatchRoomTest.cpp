/*
 * Lets match rooms meet over real ENet sockets and checks pairing, delivery, departures and the
 * handling of callers that break the protocol. RoomPeer drives a MatchRoom and records its
 * opponent, messages and departures, while Intruder is a bare ENet client that can send packets a
 * room would not. Peers make progress only while runUntil updates them, so each test decides who
 * is heard by whom it passes in.
 */
#include "host/Peers.h"
#include "support/RealTime.h"

#include <enet/enet.h>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Calls the room and then sends whatever it likes.
class Intruder {
public:
    // The id travels as the data of ENet's connect request. The call is only begun here and
    // completes during update().
    explicit Intruder(std::uint32_t protocolId = MatchRoom::protocolId) {
        const ENetAddress address{ownRoomAddress().host, ownRoomAddress().port};
        m_peer = enet_host_connect(m_socket.get(), &address, 1, protocolId);
    }

    // The packet is queued and goes out when update() next services the socket.
    void send(const std::string& packet) {
        enet_peer_send(m_peer, 0,
                       enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    void update() {
        // A timeout of 0 takes what is there without waiting. ENet hands over received packets, so
        // they have to be destroyed here.
        for (ENetEvent event; enet_host_service(m_socket.get(), &event, 0) > 0;) {
            connected |= event.type == ENET_EVENT_TYPE_CONNECT;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                heard += static_cast<char>(event.packet->data[0]);
                enet_packet_destroy(event.packet);
            }
        }
    }

    bool connected = false;
    std::string heard; ///< The kind of each packet.

private:
    // With no address of its own, the socket can call but not be called. It has room for one peer
    // on one channel.
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> m_socket{enet_host_create(nullptr, 1, 1, 0, 0),
                                                            enet_host_destroy};
    // Belongs to the socket and goes with it.
    ENetPeer* m_peer;
};

void update(RoomPeer& peer) {
    peer.room.update(1.0f / 60);
}

void update(Intruder& intruder) {
    intruder.update();
}

bool runUntil(const std::function<bool()>& done, auto&... peers) {
    return eventually([&] {
        (update(peers), ...);
        return done();
    });
}

void pair(RoomPeer& a, RoomPeer& b) {
    // Cleared first, so that peers which have met before wait for a new meeting and do not pass on
    // the old one.
    a.opponent = b.opponent = std::nullopt;
    ASSERT_TRUE(runUntil([&] { return a.opponent && b.opponent; }, a, b));
}

TEST(MatchRoom, TwoMeetAndEverythingSentBeforeLeavingArrivesInOrder) {
    RoomPeer asha("Asha"), bruno("Bruno");
    // Nobody has been met yet, so this must be dropped and not kept for Asha.
    bruno.room.send("to nobody", Delivery::Reliable);
    pair(asha, bruno);
    EXPECT_EQ(asha.opponent, "Bruno");
    EXPECT_EQ(bruno.opponent, "Asha");
    EXPECT_NE(asha.seat, bruno.seat);

    // The longest text allowed and the empty one both have to arrive; the text one character
    // longer, sent below, must not.
    std::vector<std::string> sent{std::string(MatchRoom::maxTextSize, 'x'), ""};
    for (int i = 0; i < 20; ++i)
        sent.push_back(std::to_string(i));
    for (const std::string& text : sent)
        bruno.room.send(text, Delivery::Reliable);
    bruno.room.send(std::string(MatchRoom::maxTextSize + 1, 'x'), Delivery::Reliable);
    // Follows the messages without an update between, so the room has to deliver its queue before
    // it closes.
    bruno.room.leave();

    ASSERT_TRUE(runUntil([&] { return asha.departures > 0; }, asha, bruno));
    EXPECT_EQ(asha.messages, sent);
    EXPECT_FALSE(asha.room.isOpen());
    // The one who leaves is not told of a departure.
    EXPECT_EQ(bruno.departures, 0);
}

TEST(MatchRoom, AThirdIsKeptOutUntilTheAddressIsFree) {
    RoomPeer asha("Asha"), bruno("Bruno");
    pair(asha, bruno);
    RoomPeer chen("Chen");
    int frames = 0;
    // Gives Chen 200 rounds to try to get in. The count ends the wait, so its result does not
    // matter.
    runUntil([&] { return ++frames > 200; }, asha, bruno, chen);
    chen.room.send("let me in", Delivery::Reliable);
    bruno.room.send("still here", Delivery::Reliable);
    ASSERT_TRUE(runUntil([&] { return !asha.messages.empty(); }, asha, bruno, chen));
    EXPECT_THAT(asha.messages, ElementsAre("still here"));
    EXPECT_FALSE(chen.opponent);

    // Both of those left were callers, so one of them has to take the address over.
    asha.room.leave();
    ASSERT_TRUE(runUntil([&] { return bruno.departures > 0; }, bruno, chen));
    // A room closes when the opponent leaves, so Bruno has to search again before he can meet
    // Chen.
    bruno.room.search();
    pair(bruno, chen);
    EXPECT_EQ(bruno.opponent, "Chen");
}

TEST(MatchRoom, APeerThatStopsAnsweringHasLeftButOneWithNothingToSayHasNot) {
    // A second port keeps this pair apart from the other two.
    const RoomAddress elsewhere{ownRoomAddress().host, RoomAddress::defaultPort + 1};
    RoomPeer chen("Chen", elsewhere), dara("Dara", elsewhere);
    pair(chen, dara);
    RoomPeer asha("Asha"), bruno("Bruno");
    pair(asha, bruno);

    // Bruno is left out and so falls silent, which must count as leaving. Chen and Dara are
    // updated but send no messages, and must stay together.
    EXPECT_TRUE(runUntil([&] { return asha.departures == 1; }, chen, dara, asha));
    EXPECT_EQ(chen.departures + dara.departures, 0);
}

TEST(MatchRoom, ABacklogFirstCostsUnreliableMessagesAndThenThePeer) {
    RoomPeer asha("Asha"), bruno("Bruno");
    pair(asha, bruno);
    // Nothing is updated during these loops, so the backlog can only grow. Unreliable messages are
    // dropped from laggingBacklog on, and reliable ones fill the rest up to maxBacklog, where the
    // peer is put out. What was queued before still arrives.
    for (std::size_t i = 0; i < 2 * MatchRoom::laggingBacklog; ++i)
        bruno.room.send("aim", Delivery::Unreliable);
    for (std::size_t i = 0; i < 2 * MatchRoom::maxBacklog; ++i)
        bruno.room.send("shot", Delivery::Reliable);

    ASSERT_TRUE(runUntil([&] { return asha.departures > 0; }, asha, bruno));
    EXPECT_EQ(std::ranges::count(asha.messages, "aim"), MatchRoom::laggingBacklog);
    EXPECT_EQ(asha.messages.size(), MatchRoom::maxBacklog);
}

TEST(MatchRoom, APeerThatBreaksTheRulesIsPutOut) {
    // A text that is too long, an empty packet, a second introduction and an unknown kind.
    const std::string offences[] = {"M" + std::string(MatchRoom::maxTextSize + 1, 'x'), "", "Hagain", "?"};
    for (const std::string& packet : offences) {
        RoomPeer asha("Asha");
        Intruder intruder;
        ASSERT_TRUE(runUntil([&] { return intruder.connected; }, asha, intruder));
        // The name loses its line break, and the invalid byte becomes a replacement mark. That
        // mark takes 3 bytes and the letters 42, so the 4 bytes of the emoji would end at 49; it
        // is dropped whole, not cut.
        intruder.send("H\n\xff" + std::string(42, 'a') + "🎯 and a great deal more");
        intruder.send(packet);
        // Comes after the offence and must not be delivered.
        intruder.send("Mafterwards");
        ASSERT_TRUE(runUntil([&] { return intruder.heard == "HG"; }, asha, intruder));
        EXPECT_EQ(asha.opponent, "\ufffd" + std::string(42, 'a'));
        EXPECT_EQ(asha.departures, 1);
        EXPECT_THAT(asha.messages, IsEmpty());
    }
}

TEST(MatchRoom, ACallerThatNeverIntroducesItselfDoesNotEndTheSearch) {
    struct Caller {
        std::uint32_t protocolId;
        std::vector<std::string> packets;
    };
    // A different protocol, a message before any introduction, and complete silence.
    const Caller callers[] = {
        {MatchRoom::protocolId + 1, {"Hanother game"}},
        {MatchRoom::protocolId, {"Mtoo early"}},
        {MatchRoom::protocolId, {}},
    };
    for (const auto& [protocolId, packets] : callers) {
        RoomPeer asha("Asha");
        Intruder intruder(protocolId);
        ASSERT_TRUE(runUntil([&] { return intruder.connected; }, asha, intruder));
        for (const std::string& packet : packets)
            intruder.send(packet);

        RoomPeer bruno("Bruno");
        // The intruder is still updated, so its connection stays alive while Bruno calls and must
        // not keep him out.
        ASSERT_TRUE(runUntil([&] { return asha.opponent.has_value(); }, asha, intruder, bruno));
        EXPECT_EQ(asha.opponent, "Bruno");
        // The intruder never became an opponent, so its going is not a departure.
        EXPECT_EQ(asha.departures, 0);
        EXPECT_THAT(asha.messages, IsEmpty());
    }
}

} // namespace
