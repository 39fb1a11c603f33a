// The SEED block cipher (RFC 4269).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A block, a key or an initialisation vector.
using SeedBlock = std::array<std::uint8_t, 16>;
using SeedRoundKeys = std::array<std::uint32_t, 32>;

/// The first 16 bytes of `bytes`, filled up with zeros.
SeedBlock toSeedBlock(std::string_view bytes);

SeedRoundKeys SeedRoundKey(const SeedBlock& key);
void SeedEncrypt(SeedBlock& block, const SeedRoundKeys& roundKeys);
void SeedDecrypt(SeedBlock& block, const SeedRoundKeys& roundKeys);

namespace qnutils {

/// Empty when `plain` has 10240 bytes or more.
std::string SEED_CBC_PKCS5_ENCRYPT(const SeedBlock& key, const SeedBlock& iv, std::string_view plain);
/// Nothing when `cipher` is not whole blocks, is longer than 102400 bytes, or has the wrong padding, which is
/// also the usual sign of a wrong key.
std::optional<std::string> SEED_CBC_PKCS5_DECRYPT(const SeedBlock& key, const SeedBlock& iv,
                                                  std::string_view cipher);

} // namespace qnutils
