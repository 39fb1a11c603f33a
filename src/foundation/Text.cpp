#include "foundation/qnutils.h"

#include <algorithm>

namespace qnutils {
namespace {

char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void appendPieces(std::vector<std::string>& out, std::string_view text, std::string_view delimiters) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

bool iequals(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, toLower, toLower);
}

bool istartsWith(std::string_view text, std::string_view prefix) {
    return iequals(text.substr(0, prefix.size()), prefix);
}

void parse(std::vector<std::string>& out, std::string_view text, char delimiter) {
    appendPieces(out, text, {&delimiter, 1});
}

std::vector<std::string>& str_split(std::string_view text, char delimiter, std::vector<std::string>& out) {
    parse(out, text, delimiter);
    return out;
}

std::vector<std::string> str_split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    parse(pieces, text, delimiter);
    return pieces;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    appendPieces(pieces, text, delimiters);
    std::erase(pieces, "");
    return pieces;
}

void findAndReplace(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty())
        return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void ReplaceString(std::string& text, std::string_view from, std::string_view to) {
    findAndReplace(text, from, to);
}

std::wstring StringToWString(std::string_view text) {
    std::wstring wide;
    for (const signed char byte : text)
        wide += static_cast<wchar_t>(byte);
    return wide;
}

std::string WStringToString(std::wstring_view text) {
    return {text.begin(), text.end()};
}

void xstrupr(std::string& text) {
    std::ranges::transform(text, text.begin(), toUpper);
}

void xstrlor(std::string& text) {
    std::ranges::transform(text, text.begin(), toLower);
}

} // namespace qnutils
