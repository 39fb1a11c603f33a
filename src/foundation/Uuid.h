#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The state of the generator below, which is separate from the game's random sequence.
extern std::uint64_t g_nSeed;

/// 0 to 32767.
int _rand();
/// Restarts the generator from the clock and draws from it.
std::array<std::uint8_t, 14> get_random();
/// 100-nanosecond intervals since 15 October 1582.
std::uint64_t get_system_time();
/// A time-based (version 1) UUID: 36 characters, upper case.
std::string M_Create_UUID();
