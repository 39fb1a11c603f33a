#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

/// A fault in the sources. `source` is a file, or "file:line" where the line is known.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::string& source, const std::string& problem)
        : std::runtime_error(source + ": " + problem) {}
};

/// The whole file. Throws BakeError when it cannot be read.
std::string readFile(const Path& file);

/// The files of a folder (not of its subfolders) with this extension, or all of them, sorted by name.
/// A missing folder has none.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

std::string_view trim(std::string_view text);

/// The pieces of a text between its blanks.
std::vector<std::string> splitWords(std::string_view text);

} // namespace baker
