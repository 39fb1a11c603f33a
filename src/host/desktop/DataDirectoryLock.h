#pragma once

#include <string>

/// Keeps a second game out of a data directory, where each would overwrite the other's saves. The system
/// lets go of the lock however the process ends.
class DataDirectoryLock {
public:
    /// Creates the directory if it is missing. Logs why, if the lock cannot be had.
    explicit DataDirectoryLock(const std::string& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    bool isHeld() const { return m_held; }

private:
    int m_file = -1;
    bool m_held = false;
};
