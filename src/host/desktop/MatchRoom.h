#pragma once

#include "app/bridge/HostCalls.h"
#include "host/desktop/RoomAddress.h"

#include <memory>
#include <string>
#include <string_view>

struct _ENetEvent;
struct _ENetHost;

/// Joins two games over UDP, with no server: the one that can bind the room's address waits there, and the
/// other keeps calling it.
///
/// A packet is one byte of `Packet` and a text. Each side opens with Hello and its player's name, sends any
/// number of messages and closes with Goodbye. A peer that does anything else is put out.
class MatchRoom {
public:
    enum class Packet : char { Hello = 'H', Message = 'M', Goodbye = 'G' };
    enum class Seat { Waiter, Caller };

    /// Sent with the call, to tell this game from whatever else may find the port.
    static constexpr std::uint32_t protocolId = 0x43524d31;
    /// Bytes. The game's longest message has about 600.
    static constexpr std::size_t maxTextSize = 4096;
    /// Unread messages. Beyond the first count unreliable ones are dropped, so that the game does not lag
    /// behind the opponent's hand; beyond the second the peer is put out.
    static constexpr std::size_t laggingBacklog = 8;
    static constexpr std::size_t maxBacklog = 512;

    /// Called only from `update`.
    class Listener {
    public:
        /// The name is short, printable and valid UTF-8.
        virtual void onPeerJoined(const std::string& name, Seat mySeat) = 0;
        virtual void onPeerMessage(const std::string& text) = 0;
        /// The room has closed.
        virtual void onPeerLeft() = 0;
        /// How many messages have been handed over and not yet acted on.
        virtual std::size_t backlog() const = 0;

    protected:
        ~Listener() = default;
    };

    MatchRoom(RoomAddress address, const std::string& playerName, Listener& listener);
    ~MatchRoom();

    /// Leaves any match and looks for a peer, until one is found or `leave` is called.
    void search();
    void leave();
    /// Searching, or in a match.
    bool isOpen() const { return m_state != State::Closed; }

    /// Dropped when there is no peer.
    void send(std::string_view text, Delivery delivery);
    /// Call it every frame: a peer that hears nothing for four seconds takes us for gone.
    void update(float dt);

private:
    enum class State {
        Closed,
        Waiting,  ///< The address is ours.
        Calling,  ///< It is not.
        Greeting, ///< Connected, and the peer's Hello is due.
        Paired,
    };

    /// Milliseconds on ENet's clock.
    struct Silence {
        std::uint32_t checkedAt = 0;
        std::uint32_t lastHeardAt = 0;
        std::uint32_t length = 0;
    };

    void enter(State state);
    void meet();
    void handle(const _ENetEvent& event);
    void receive(std::string_view packet, Delivery delivery);
    void transmit(Packet kind, std::string_view text, Delivery delivery = Delivery::Reliable);
    bool hasPeerFallenSilent();
    void dropPeer();

    RoomAddress m_address;
    std::string m_playerName;
    Listener& m_listener;

    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> m_socket; ///< With room for one peer.
    State m_state = State::Closed;
    float m_secondsInState = 0;
    Silence m_silence;
    Seat m_seat = Seat::Waiter;
};
