/*
 * Pairs two games over ENet without a server, as a small state machine that `update` drives.
 * `meet` settles who waits and who calls by trying to bind the room's address. ENet's events pass
 * through `handle`, and packets on to `receive`, which turns Greeting into Paired on a Hello and
 * then feeds messages to the listener. Timeouts, silence, disconnections and unexpected packets
 * all end in `dropPeer`, which searches again before pairing and closes the room after it.
 */
#include "host/desktop/MatchRoom.h"

#include "engine/core/Log.h"
#include "engine/graphics/text/Utf8.h"

#include <enet/enet.h>

#include <algorithm>
#include <utility>

namespace {

// Seconds
constexpr float callPatience = 1;
constexpr float greetingPatience = 4;

/// Milliseconds on ENet's clock. It pings twice a second.
constexpr enet_uint32 longestSilence = 4000;
/// Seconds. The rest of a longer frame is our own delay, and is not held against the peer.
constexpr float longestFrame = 0.25f;

// What ENet itself will hold for a peer, in bytes
constexpr std::size_t maxPacketSize = 16 * MatchRoom::maxTextSize;
// 512 texts of 4096 bytes make 2 MiB. A single packet may reach 64 KiB, so a text that is somewhat
// too long still arrives, and `receive` puts its sender out.
constexpr std::size_t maxWaitingData = MatchRoom::maxBacklog * MatchRoom::maxTextSize;

/// A flood must not keep a frame from ending.
constexpr int maxEventsPerFrame = 256;
constexpr std::size_t maxNameSize = 48;

// The bytes are compared as unsigned because those of a multi-byte character are 0x80 or more: as
// signed chars they would be negative, count as control characters and vanish. The size limit is
// in bytes, not characters.
std::string cleanName(std::string_view text) {
    std::string name = toValidUtf8(text);
    std::erase_if(name, [](unsigned char byte) { return byte < ' '; });
    while (name.size() > maxNameSize)
        eraseLastCharacter(name);
    return name;
}

} // namespace

MatchRoom::MatchRoom(RoomAddress address, const std::string& playerName, Listener& listener)
    : m_address(address), m_playerName(cleanName(playerName)), m_listener(listener),
      m_socket(nullptr, enet_host_destroy) {
    enet_initialize();
}

// `leave` comes first: the Goodbye and the socket's destruction both need ENet to be still
// initialised.
MatchRoom::~MatchRoom() {
    leave();
    enet_deinitialize();
}

void MatchRoom::search() {
    leave();
    meet();
}

void MatchRoom::leave() {
    // ENet's own disconnection would make the peer throw away what it has received and not yet read.
    if (m_state == State::Greeting || m_state == State::Paired)
        transmit(Packet::Goodbye, "");
    // The Goodbye has been flushed by now, but nobody remains to send it again. If it is lost, the
    // peer finds out through its own silence check.
    m_socket.reset();
    enter(State::Closed);
}

void MatchRoom::enter(State state) {
    m_state = state;
    m_secondsInState = 0;
    m_silence.length = 0;
}

// Binding fails when the other game on this machine holds the address, or when the address belongs
// to another machine. Either way this side becomes the caller, on a port that the system picks.
void MatchRoom::meet() {
    constexpr std::size_t peers = 1, channels = 1;
    const ENetAddress address{m_address.host, m_address.port};

    m_socket.reset(enet_host_create(&address, peers, channels, 0, 0));
    m_seat = m_socket ? Seat::Waiter : Seat::Caller;
    enter(m_socket ? State::Waiting : State::Calling);
    if (!m_socket) {
        m_socket.reset(enet_host_create(nullptr, peers, channels, 0, 0));
        // The state is Calling already, so `update` tries again when the patience for a call runs
        // out.
        if (!m_socket) {
            logError("The match room cannot open a socket");
            return;
        }
        // The id reaches the waiter as the data of its connect event.
        enet_host_connect(m_socket.get(), &address, channels, protocolId);
    }
    m_socket->maximumPacketSize = maxPacketSize;
    m_socket->maximumWaitingData = maxWaitingData;
}

void MatchRoom::update(float dt) {
    m_secondsInState += std::min(dt, longestFrame);

    ENetEvent event;
    // The socket is tested on each round because `handle` may have closed the room or replaced the
    // socket.
    for (int i = 0; i < maxEventsPerFrame && m_socket && enet_host_service(m_socket.get(), &event, 0) > 0;
         ++i)
        handle(event);

    // Waiting has no time limit; a room that holds the address may wait for hours.
    if ((m_state == State::Calling && m_secondsInState > callPatience) ||
        (m_state == State::Greeting && m_secondsInState > greetingPatience) || hasPeerFallenSilent())
        dropPeer();
}

// ENet would notice too, but only after up to half a minute. This also ends a call that was never completed.
bool MatchRoom::hasPeerFallenSilent() {
    if (!m_socket)
        return false;
    const ENetPeer& peer = *m_socket->peers;
    // The cap also covers the first check after a pause or on a new socket, when `checkedAt` is
    // old. A silence needs at least 17 checks to count: 16 of 250 ms make 4000, which is not yet
    // over the limit.
    const enet_uint32 frame =
        m_socket->serviceTime - std::exchange(m_silence.checkedAt, m_socket->serviceTime);
    const bool heard = std::exchange(m_silence.lastHeardAt, peer.lastReceiveTime) != peer.lastReceiveTime;
    // With nobody connected there is nothing to hear. Without this test a waiting room would be
    // torn down every four seconds.
    if (heard || peer.state == ENET_PEER_STATE_DISCONNECTED)
        m_silence.length = 0;
    else
        m_silence.length += std::min(frame, static_cast<enet_uint32>(longestFrame * 1000));
    return m_silence.length > longestSilence;
}

void MatchRoom::handle(const ENetEvent& event) {
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        if (m_seat == Seat::Waiter && event.data != protocolId)
            return dropPeer();
        enter(State::Greeting);
        return transmit(Packet::Hello, m_playerName);
    case ENET_EVENT_TYPE_RECEIVE: {
        const std::string packet(event.packet->data, event.packet->data + event.packet->dataLength);
        const bool reliable = event.packet->flags & ENET_PACKET_FLAG_RELIABLE;
        // A received packet is ours to free. Doing it before `receive` leaves none of that
        // method's exits anything to release.
        enet_packet_destroy(event.packet);
        return receive(packet, reliable ? Delivery::Reliable : Delivery::Unreliable);
    }
    case ENET_EVENT_TYPE_DISCONNECT: return dropPeer();
    case ENET_EVENT_TYPE_NONE: return;
    }
}

void MatchRoom::receive(std::string_view packet, Delivery delivery) {
    // The first byte is the kind, so it does not count towards the text. An empty packet must be
    // caught first, as its size less one would wrap around.
    if (packet.empty() || packet.size() - 1 > maxTextSize)
        return dropPeer();
    const Packet kind{packet.front()};
    const std::string_view text = packet.substr(1);

    if (m_state == State::Greeting && kind == Packet::Hello) {
        // Paired comes before the callback, so that the listener can already `send` from within
        // it.
        enter(State::Paired);
        m_listener.onPeerJoined(cleanName(text), m_seat);
    } else if (m_state != State::Paired || kind != Packet::Message || m_listener.backlog() >= maxBacklog) {
        dropPeer();
    } else if (delivery == Delivery::Reliable || m_listener.backlog() < laggingBacklog) {
        m_listener.onPeerMessage(toValidUtf8(text));
    }
}

/// The game has heard nothing of a peer that did not get as far as its name, so the search goes on.
void MatchRoom::dropPeer() {
    if (m_state != State::Paired)
        return search();
    // The room is closed before the listener hears of it, so a `search` started from the callback
    // is not undone here.
    leave();
    m_listener.onPeerLeft();
}

void MatchRoom::send(std::string_view text, Delivery delivery) {
    if (text.size() > maxTextSize)
        logError("A message of {} bytes is too long for the match room", text.size());
    else if (m_state == State::Paired)
        transmit(Packet::Message, text, delivery);
}

void MatchRoom::transmit(Packet kind, std::string_view text, Delivery delivery) {
    const std::string bytes = static_cast<char>(kind) + std::string(text);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet takes the packet over only when the send succeeds; otherwise it is still ours to free.
    if (packet && enet_peer_send(m_socket->peers, 0, packet) != 0)
        enet_packet_destroy(packet);
    enet_host_flush(m_socket.get());
}
