/*
 * Converts bytes to and from Base64 text, big-endian integers and binary digits, and edits bit
 * fields. Both Base64 directions shift their input into an accumulator and take output from it
 * once enough bits are pending. Bits already used stay above the pending ones, so each output step
 * masks or truncates them away.
 */
#include "foundation/Bytes.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Each character's place in the alphabet, or -1.
constexpr auto alphabetIndex = [] {
    std::array<std::int8_t, 256> index;
    // Covers every byte value, so the decoder can look up any character without a range check.
    index.fill(-1);
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        index[static_cast<std::uint8_t>(alphabet[i])] = static_cast<std::int8_t>(i);
    return index;
}();

// The mask keeps the shift in 0 to 31, since shifting by the word's full width is undefined. Bit
// 33 acts as bit 1.
unsigned shifted(unsigned value, int bit) {
    return value << (bit & 31);
}

} // namespace

std::string base64_encode(std::string_view bytes) {
    // Four characters for each three bytes begun. Filling with '=' first leaves the padding
    // wherever nothing is written.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        for (pendingBits += 8; pendingBits >= 6; pendingBits -= 6)
            *out++ = alphabet[pending >> (pendingBits - 6) & 63];
    }
    // The 2 or 4 bits left over are filled up with zeros on the right: "M" becomes "TQ==".
    if (pendingBits > 0)
        *out = alphabet[pending << (6 - pendingBits) & 63];
    return text;
}

std::string base64_decode(std::string_view text) {
    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t character : text) {
        if (alphabetIndex[character] < 0)
            break;
        pending = pending << 6 | alphabetIndex[character];
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    // Fewer than 8 bits left over are dropped: "TQ" holds 12, of which one byte is kept.
    return bytes;
}

int bytesToInt(const unsigned char* bytes, unsigned count) {
    unsigned value = 0;
    for (unsigned i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return static_cast<int>(value);
}

void intToByte(int value, unsigned char* bytes, int count) {
    // Fills from the last byte backwards, lowest bits first: 258 in two bytes becomes 1, 2.
    for (; count > 0; value >>= 8)
        bytes[--count] = static_cast<unsigned char>(value);
}

std::string intToBinary(int value) {
    return uintToBinary(static_cast<unsigned>(value));
}

std::string uintToBinary(unsigned value) {
    return std::bitset<32>(value).to_string();
}

int binaryToInt(std::string_view text) {
    return static_cast<int>(binaryToUint(text));
}

unsigned binaryToUint(std::string_view text) {
    unsigned value = 0;
    // "101" passes through 1 and 2 to reach 5. An empty text gives 0.
    for (const char digit : text)
        value = value * 2 + (digit - '0');
    return value;
}

void BitCalc::insertMiddleValue(unsigned* word, int from, int to, int value) {
    // With 5 put in bits 4 to 7, 0xFF becomes 0x5F. Clearing comes first because the value is then
    // merged with OR.
    for (int bit = from; bit <= to; ++bit)
        *word &= ~shifted(1, bit);
    *word |= shifted(value, from);
}

void BitCalc::addValue(unsigned* word, int value) {
    *word = *word << 1 | value;
}

bool BitCalc::getValue(const unsigned* word, int bit) {
    return (*word & shifted(1, bit)) != 0;
}

int BitCalc::getValuesCnt(const unsigned* word, int count, int value) {
    int matches = 0;
    for (int bit = 0; bit < count; ++bit)
        matches += static_cast<int>(getValue(word, bit)) == value;
    return matches;
}
