// How a device and the referee talk. The device runs for Plan::latency frames, sends a report, and waits for
// the reply. Nothing sent in those frames can arrive in them, so the two clocks are as good as one.
//
// A report:  "requests"  [{"frame", "request"}] to the game service
//            "facts"     {name: text} that the other device has to see alike
//            "counts"    [name] of what has happened
//            "waiting"   true while the player is at the menu, ready for the next visit
// A reply:   "events"    [{"frame", "text"}] of the game service that are due before the next report
//            "go"        true when both players are waiting
#pragma once

#include <json/value.h>

#include <stdexcept>
#include <utility>

/// One end of a connection between two processes, which carries JSON objects.
class Channel {
public:
    struct Closed : std::runtime_error {
        Closed() : std::runtime_error("the other process has gone") {}
    };

    static std::pair<Channel, Channel> makePair();
    Channel(Channel&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}
    ~Channel() { close(); }

    /// Both throw Closed.
    void send(const Json::Value& object) const;
    Json::Value receive() const;
    void close();

private:
    explicit Channel(int socket) : m_socket(socket) {}

    int m_socket;
};
