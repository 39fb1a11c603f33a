/*
 * Converts between bytes and hexadecimal text. Writing gives lower case, while reading takes both
 * cases; `datahex` checks its text before it hands it to `decodeHexString`.
 */
#include "app/AppManager.h"

#include <algorithm>

namespace {

constexpr int notADigit = -1;

int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return notADigit;
}

} // namespace

std::string AppManager::hexStr2(std::span<const std::uint8_t> bytes) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // The high half comes first: 0xAF becomes "af".
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

// For text known to hold digits only. "1F" gives 16 * 1 + 15 = 31; an odd last character is left
// out.
std::vector<std::uint8_t> AppManager::decodeHexString(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(16 * digitValue(text[2 * i]) + digitValue(text[2 * i + 1]));
    return bytes;
}

std::optional<std::vector<std::uint8_t>> AppManager::datahex(std::string_view text) {
    // The search runs over digit values, not characters, and so finds the first non-digit. Empty
    // text passes and gives an empty vector, not nullopt.
    if (text.size() % 2 != 0 || std::ranges::find(text, notADigit, digitValue) != text.end())
        return std::nullopt;
    return decodeHexString(text);
}
