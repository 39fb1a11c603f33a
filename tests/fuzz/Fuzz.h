// What the fuzz targets share. Each target defines LLVMFuzzerTestOneInput, the entry point that libFuzzer
// calls; Replay.cpp calls the same one for each kept input when the targets are built without it.
#pragma once

#include "support/PlayHarness.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The input cut at each line end; the first byte of a line can be taken as a choice.
std::vector<std::string> lines(std::string_view input);

/// One game for the whole run, at the main menu, with nowhere to send a request: every address is empty and
/// any request that a document names goes to a closed port of the local host.
PlayHarness& game();

/// Calls abort, which the fuzzer and the replay both report, with the reason on standard error.
[[noreturn]] void fail(std::string_view why);

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
