/*
 * Builds time-based identifiers from the system clock and a small linear congruential generator.
 * Both random parts come from the one shared seed g_nSeed, which is set twice for each identifier:
 * from the microseconds within the second for the node, then from the whole seconds for the clock
 * sequence.
 */
#include "foundation/Uuid.h"

#include <fmt/format.h>

#include <chrono>

std::uint64_t g_nSeed = 0;

namespace {

constexpr std::uint64_t microsPerSecond = 1'000'000;

/// The real clock, not the engine's: an identifier must differ between devices that agree on the second.
std::uint64_t microsSince1970() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

} // namespace

int _rand() {
    g_nSeed = g_nSeed * 214013 + 2531011;
    // Bits 16 to 30 of the state are the draw: a seed of 0 becomes 2531011, which gives 38.
    return static_cast<int>(g_nSeed >> 16 & 0x7FFF);
}

std::array<std::uint8_t, 14> get_random() {
    g_nSeed = microsSince1970() % microsPerSecond;
    std::array<std::uint8_t, 14> bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const int draw = _rand();
        // A draw has 15 bits, so the second byte of each pair stays below 128.
        bytes[i] = static_cast<std::uint8_t>(draw);
        bytes[i + 1] = static_cast<std::uint8_t>(draw >> 8);
    }
    return bytes;
}

std::uint64_t get_system_time() {
    constexpr std::uint64_t from1582To1970 = 0x01B21DD213814000;
    return microsSince1970() * 10 + from1582To1970;
}

std::string M_Create_UUID() {
    constexpr unsigned version1 = 0x1000;
    constexpr unsigned variant = 0x8000;
    constexpr std::uint8_t multicast = 0x01; // Marks the node as made up, not a network address.

    const std::uint64_t time = get_system_time();
    auto node = get_random();
    node[0] |= multicast;
    // Must follow get_random, which overwrites the seed.
    g_nSeed = microsSince1970() / microsPerSecond;
    const unsigned clockSequence = (_rand() & 0x3FFF) | variant;
    return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{:02X}", time & 0xFFFFFFFF, time >> 32 & 0xFFFF,
                       time >> 48 | version1, clockSequence, fmt::join(node.begin(), node.begin() + 6, ""));
}
