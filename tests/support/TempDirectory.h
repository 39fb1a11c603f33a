#pragma once

#include <string>

/// A new, empty directory that is deleted with everything in it when this object goes.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    /// Ends with a separator.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
