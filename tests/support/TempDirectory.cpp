/*
 * Makes a directory with mkdtemp, which writes a unique name over the X's in m_path, and deletes
 * it on destruction.
 */
#include "support/TempDirectory.h"

#include <cstdlib>
#include <filesystem>

TempDirectory::TempDirectory() : m_path(std::filesystem::temp_directory_path() / "carrom-XXXXXX") {
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), m_path);
    m_path += '/';
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
