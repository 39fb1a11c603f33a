/*
 * Turns "ADDRESS[:PORT]" into an IPv4 address and a port, with the default port when no colon is
 * given.
 */
#include "host/desktop/RoomAddress.h"

#include <enet/enet.h>

#include <charconv>

std::optional<RoomAddress> RoomAddress::resolve(const std::string& text) {
    RoomAddress address;
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const char* end = text.data() + text.size();
        // A port above 65535 is reported as out of range, and "80x" fails because parsing stops
        // before the end.
        const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
        if (error != std::errc() || stop != end || address.port == 0)
            return std::nullopt;
    }

    const std::string name = text.substr(0, colon);
    ENetAddress found{};
    if (name.empty() || enet_address_set_host(&found, name.c_str()) != 0)
        return std::nullopt;
    address.host = found.host;
    return address;
}
