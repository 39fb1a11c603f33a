#pragma once

#include "host/desktop/MatchRoom.h"
#include "support/LoopbackServer.h"

#include <vector>

inline RoomAddress ownRoomAddress() {
    return RoomAddress::resolve(ownLoopbackAddress()).value();
}

/// A real room with no game behind it, which writes down what it hears.
struct RoomPeer : MatchRoom::Listener {
    explicit RoomPeer(const std::string& name, RoomAddress address = ownRoomAddress())
        : room(address, name, *this) {
        room.search();
    }

    void onPeerJoined(const std::string& name, MatchRoom::Seat mySeat) override {
        opponent = name;
        seat = mySeat;
    }
    void onPeerMessage(const std::string& text) override { messages.push_back(text); }
    void onPeerLeft() override { ++departures; }
    std::size_t backlog() const override { return messages.size(); }

    MatchRoom room;
    std::optional<std::string> opponent;
    std::optional<MatchRoom::Seat> seat;
    std::vector<std::string> messages;
    int departures = 0;
};
