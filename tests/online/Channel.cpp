/*
 * Carries one JSON object per packet between two connected Unix sockets, so each send on one end
 * is taken by one receive on the other, and a peer that has gone surfaces as Closed.
 */
#include "Channel.h"

#include "foundation/Json.h"

#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

std::pair<Channel, Channel> Channel::makePair() {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    return {Channel(sockets[0]), Channel(sockets[1])};
}

// Most reports and replies are empty, and are not worth a JSON writer and a reader.

void Channel::send(const Json::Value& object) const {
    const std::string text = object.empty() ? "{}" : toJsonText(object);
    if (::send(m_socket, text.data(), text.size(), MSG_NOSIGNAL) < 0)
        throw Closed();
}

Json::Value Channel::receive() const {
    // Peeking with MSG_TRUNC gives the packet's full length and leaves it queued, so the buffer
    // fits exactly. No packet is empty, so 0 means a closed peer.
    const ssize_t size = recv(m_socket, nullptr, 0, MSG_PEEK | MSG_TRUNC);
    if (size <= 0)
        throw Closed();
    std::string text(size, '\0');
    if (recv(m_socket, text.data(), text.size(), 0) != size)
        throw Closed();
    return text == "{}" ? Json::Value() : JsonValue::parseObject(text).value().value();
}

void Channel::close() {
    if (m_socket >= 0)
        ::close(std::exchange(m_socket, -1));
}
