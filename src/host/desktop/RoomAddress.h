#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>

/// Where two games meet: an IPv4 address and a UDP port.
struct RoomAddress {
    static constexpr std::uint16_t defaultPort = 29292;

    std::uint32_t host = htonl(INADDR_LOOPBACK); ///< In network byte order.
    std::uint16_t port = defaultPort;

    /// From "ADDRESS[:PORT]". Looking up a host's name may block.
    static std::optional<RoomAddress> resolve(const std::string& text);
};
