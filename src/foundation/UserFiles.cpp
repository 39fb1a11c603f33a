/*
 * Reads and writes whole files by short name in the engine's writable directory.
 */
#include "foundation/qnutils.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"

#include <fstream>

namespace qnutils {

std::string writablePath(std::string_view name) {
    return Engine::get().files().getWritablePath() + std::string(name);
}

// Tests by opening for reading, so a file that cannot be read counts as absent. Unlike the
// functions below, it adds no directory.
bool bExistFile(const std::string& fullPath) {
    return std::ifstream(fullPath).is_open();
}

bool saveFile(std::string_view name, std::string_view bytes) {
    return writeFileAtomically(writablePath(name), bytes);
}

std::optional<std::string> loadFile(std::string_view name) {
    std::optional<std::string> bytes = readFile(writablePath(name));
    if (bytes && bytes->empty())
        bytes.reset();
    return bytes;
}

} // namespace qnutils
