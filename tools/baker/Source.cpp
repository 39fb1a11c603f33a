/*
 * Helpers that read whole files, list folders in a fixed order and cut text at blanks. They share
 * no state.
 */
#include "baker/Source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace baker {

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw BakeError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // The file system promises no order, so sorting keeps results repeatable.
    std::ranges::sort(files);
    return files;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Text of nothing but blanks gives an empty view. The result points into the caller's text and
    // must not outlive it.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> splitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace baker
