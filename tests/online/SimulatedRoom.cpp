/*
 * Turns the requests of two players into the timed events that each of them would get from a game
 * service. Handling a request appends events to one or both queues, and takeEvents drains a queue
 * up to a given frame. Each queue stays sorted by frame, which the draining relies on. Delays and
 * repeats are drawn from one dice seeded by the plan, so the order of requests affects every later
 * draw.
 */
#include "SimulatedRoom.h"

#include "app/bridge/HostCalls.h"
#include "foundation/Json.h"

SimulatedRoom::SimulatedRoom(const Plan& plan, Tally& tally)
    : m_dice(~plan.seed), m_latency(plan.latency), m_tally(tally) {}

void SimulatedRoom::handle(int player, int now, const Json::Value& request) {
    const std::string cmd = request["cmd"].asString();
    if (cmd == "startmatch")
        join(player, now);
    else if (cmd == "leavematch")
        leave(player, now);
    else if (cmd == "sndmsg" && m_inRoom[0] && m_inRoom[1])
        forward(player, now, request["rmsg"].asString());
    else if (cmd == loseConnection)
        disconnect(player, now);
}

void SimulatedRoom::join(int player, int now) {
    m_inRoom[player] = true;
    postRoomEvent(player, now, "createroom");
    if (!m_inRoom[1 - player])
        return;
    const char* const names[] = {"Asha", "Bela"};
    for (const int side : {0, 1}) {
        const char* opponent = names[1 - side];
        postRoomEvent(side, now, "oppin");
        postRoomEvent(side, now, "setmy", {{"name", names[side]}, {"parid", names[side]}});
        post(side, now, "onmessage", toJsonText(makeCommand("sendmydata", {{"parid", opponent}})));
        postRoomEvent(side, now, "setopp", {{"name", opponent}});
    }
}

void SimulatedRoom::forward(int player, int now, const std::string& message) {
    const int peer = 1 - player;
    post(peer, now + drawExtraDelay(), "onmessage", message);
    if (JsonValue::parseOrEmpty(message)["cmd"].asString() == "mg_trnd" && m_dice.oneIn(8)) {
        // The game's queue merges a copy that comes at once. A later one gets through to the match.
        const int gap = m_dice.pick({0, 3, 20, 2 * framesPerSecond});
        // The copy just posted is at the back of the queue. post() adds the latency again, so it
        // is taken off here: with the first due at frame 100 and a gap of 3, the second is due at
        // 103.
        post(peer, m_underWay[peer].back().frame + gap - m_latency, "onmessage", message);
        ++m_tally["turn messages delivered twice"];
    }
}

int SimulatedRoom::drawExtraDelay() {
    if (m_dice.oneIn(1500)) {
        ++m_tally["delays of 10 to 30 s"];
        return m_dice.between(10 * framesPerSecond, 30 * framesPerSecond);
    }
    return m_dice.between(0, m_dice.oneIn(25) ? 4 * framesPerSecond : m_latency);
}

void SimulatedRoom::leave(int player, int now) {
    // Clearing comes before "myoutend" is posted, or that event would be lost too. The peer's
    // queue is kept, so earlier messages still reach it ahead of "oppout".
    m_underWay[player].clear();
    if (!std::exchange(m_inRoom[player], false))
        return;
    postRoomEvent(player, now, "myoutend");
    if (std::exchange(m_inRoom[1 - player], false))
        postRoomEvent(1 - player, now + drawExtraDelay(), "oppout");
}

void SimulatedRoom::disconnect(int player, int now) {
    for (const int side : {0, 1}) {
        if (!std::exchange(m_inRoom[side], false))
            continue;
        m_underWay[side].clear();
        const int noticed = now + m_dice.between(0, 5 * framesPerSecond);
        postRoomEvent(side, noticed, side == player ? "disconroom" : "oppout");
    }
}

void SimulatedRoom::post(int player, int sent, const char* cmd, const std::string& rmsg) {
    std::deque<Event>& queue = m_underWay[player];
    // A message cannot overtake the one before it. With a latency of 5, one sent at frame 10
    // behind one due at 40 also arrives at 40, not at 15.
    queue.push_back({std::max(sent + m_latency, queue.empty() ? 0 : queue.back().frame),
                     toJsonText(makeCommand(cmd, {{"ret_code", "0"}, {"rmsg", rmsg}}))});
}

void SimulatedRoom::postRoomEvent(int player, int sent, const char* name, JsonMembers members) {
    Json::Value event = makeObject(members);
    event["setdatacom"] = name;
    post(player, sent, "onsetdata", toJsonText(event));
}

Json::Value SimulatedRoom::takeEvents(int player, int frame) {
    Json::Value events;
    for (auto& queue = m_underWay[player]; !queue.empty() && queue.front().frame <= frame; queue.pop_front())
        events.append(makeObject({{"frame", queue.front().frame}, {"text", queue.front().text}}));
    return events;
}
