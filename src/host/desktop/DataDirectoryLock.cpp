/*
 * Takes an exclusive flock on a file in the data directory and keeps the descriptor open for the
 * object's life, as closing it lets go of the lock.
 */
#include "host/desktop/DataDirectoryLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

DataDirectoryLock::DataDirectoryLock(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // The path is joined as plain text, so the directory must end with a separator: "/data/" gives
    // "/data/lock". O_CLOEXEC keeps spawned programs from holding the lock on.
    m_file = open((directory + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    m_held = m_file >= 0 && flock(m_file, LOCK_EX | LOCK_NB) == 0;
    if (m_held)
        return;

    if (errno == EWOULDBLOCK)
        logError("Another game is already running on {}. Give this one its own with --data-dir.", directory);
    else
        logError("Cannot keep progress in {}: {}. Name another directory with --data-dir.", directory,
                 error ? error.message() : std::strerror(errno));
}

DataDirectoryLock::~DataDirectoryLock() {
    if (m_file >= 0)
        close(m_file);
}
