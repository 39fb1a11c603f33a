#pragma once

#include <string>
#include <string_view>

/// With U+FFFD in place of every byte that is zero or no part of a character.
std::string toValidUtf8(std::string_view text);

/// `text` must be valid.
std::u32string toCodePoints(std::string_view text);

void appendCodePoint(std::string& text, char32_t codePoint);

/// `text` must be valid.
void eraseLastCharacter(std::string& text);
