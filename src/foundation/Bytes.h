#pragma once

#include <string>
#include <string_view>

/// RFC 4648, with padding.
std::string base64_encode(std::string_view bytes);
/// Stops at the first character outside the alphabet, padding included.
std::string base64_decode(std::string_view text);

/// Big-endian; `count` is 1 to 4.
int bytesToInt(const unsigned char* bytes, unsigned count);
void intToByte(int value, unsigned char* bytes, int count);

/// 32 digits, the most significant first.
std::string intToBinary(int value);
std::string uintToBinary(unsigned value);
int binaryToInt(std::string_view text);
unsigned binaryToUint(std::string_view text);

/// Bit fields in one word. Bit numbers count from the least significant, modulo 32.
class BitCalc {
public:
    /// Clears the bits `from` to `to`, then sets those of `value << from`. The value is not masked.
    static void insertMiddleValue(unsigned* word, int from, int to, int value);
    static void setValue(unsigned* word, int bit, int value) { insertMiddleValue(word, bit, bit, value); }
    /// Shifts the word left by one and sets the bits of `value`.
    static void addValue(unsigned* word, int value);
    static bool getValue(const unsigned* word, int bit);
    /// How many of the lowest `count` bits equal `value`.
    static int getValuesCnt(const unsigned* word, int count, int value);
    static bool isContainKind(int a, int b) { return (a & b) != 0; }
};
