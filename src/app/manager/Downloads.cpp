/*
 * Keeps a masked list of file names on disk so that the files can be deleted later, even by
 * another run of the game.
 */
#include "app/AppManager.h"

#include "BuildSettings.h"
#include "engine/io/Files.h"

#include <unistd.h>

namespace {

/// Holds each name followed by a comma, all of it masked.
constexpr char listFileName[] = "kdownlist.lst";

/// Its own inverse.
std::string masked(std::string bytes) {
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ build::downloadListMask);
    return bytes;
}

void deleteFile(const std::string& name) {
    if (isPlainFileName(name))
        unlink(qnutils::writablePath(name).c_str());
}

} // namespace

void AppManager::addDownImgFiles(std::string_view name) {
    const std::string list = qnutils::loadFile(listFileName).value_or("");
    // The mask works byte by byte, so masked pieces can be joined without unmasking the old list.
    qnutils::saveFile(listFileName, list + masked(std::string(name) + ','));
}

void AppManager::checkDownImgFiles() {
    for (const std::string& name : qnutils::split(masked(qnutils::loadFile(listFileName).value_or("")), ","))
        deleteFile(name);
    // The list goes last: if the loop is cut short, the next call finds the names again.
    deleteFile(listFileName);
}
