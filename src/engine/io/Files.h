#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The whole file, or nothing when it is missing or cannot be read. Logs nothing.
std::optional<std::string> readFile(const std::string& path);

/// The one way to write a file: a temporary beside it is written, synced and renamed over it, so a crash
/// leaves the old contents or the new. Logs the reason and returns false on any failure.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// Renames a damaged file to "<path>.damaged" (numbered, if that is taken) and logs it.
void setAsideDamagedFile(const std::string& path);

/// Joined to a directory, the name stays inside it: not empty, "." or "..", and with no separator or zero.
bool isPlainFileName(std::string_view name);

/// Finds packaged files, and knows the directory for the player's own.
class Files {
public:
    /// Creates the writable directory if it is missing.
    Files(std::string assetDirectory, std::string writableDirectory);

    /// Ends with a separator.
    const std::string& getWritablePath() const { return m_writablePath; }

    /// A folder of the asset directory. Folders are searched in the order added, the directory itself last.
    void addSearchPath(std::string folder) { m_searchPaths.push_back(std::move(folder)); }
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    /// The full path of an existing file; an absolute name is taken as it is. Logs nothing.
    std::optional<std::string> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }

    /// The contents of the file that `find` gives. Logs one line with the name when there is none.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::string m_assetPath;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};
