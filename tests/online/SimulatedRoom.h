#pragma once

#include "Plan.h"
#include "app/JsonObject.h"

#include <array>
#include <deque>
#include <map>
#include <string>

/// How often each thing happened.
using Tally = std::map<std::string, int>;

/// The game service between two players, 0 and 1. It keeps their messages in order, but delays them, now and
/// then for half a minute, and sometimes delivers a turn message twice running. Times are frames.
class SimulatedRoom {
public:
    /// A request that no game makes: the player's connection fails, with all that is under way.
    static constexpr const char* loseConnection = "loseconnection";

    SimulatedRoom(const Plan& plan, Tally& tally);

    void handle(int player, int now, const Json::Value& request);
    /// The events that reach the player up to `frame`, as the "events" of a reply.
    Json::Value takeEvents(int player, int frame);

private:
    struct Event {
        int frame;
        std::string text;
    };

    void join(int player, int now);
    void forward(int player, int now, const std::string& message);
    void leave(int player, int now);
    void disconnect(int player, int now);
    int drawExtraDelay();
    void post(int player, int sent, const char* cmd, const std::string& rmsg);
    void postRoomEvent(int player, int sent, const char* name, JsonMembers members = {});

    Dice m_dice;
    int m_latency;
    Tally& m_tally;
    std::array<bool, 2> m_inRoom{};
    std::array<std::deque<Event>, 2> m_underWay;
};
