/*
 * Reads files whole, replaces them atomically and looks names up in a list of folders. The POSIX
 * calls go through a descriptor that closes itself, so the early returns leak nothing.
 * `Files::read` turns a name into a full path with `find` and hands that to `readFile`, so a
 * search path has to be added before the reads that rely on it.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Owns one file descriptor. It holds -1 after a failed open and after `close`, so the destructor
// cannot close a descriptor twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_fd(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (isOpen())
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    /// Some file systems report a failed write only here.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

// One write may take fewer bytes than offered: if 4096 of 10000 go through, the next turn offers
// the other 5904. An interrupted call is tried again.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

std::string lastError() {
    return std::generic_category().message(errno);
}

bool isRegularFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string withSeparator(std::string directory) {
    if (!directory.empty() && !directory.ends_with('/'))
        directory += '/';
    return directory;
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    // Not blocking, so that a pipe in a file's place cannot hang the game.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    // The open descriptor is examined and not the path, so the file checked is the file read.
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        // A file that has shrunk since fstat ends early: the resize cuts off the unfilled zeros
        // and, as the size then equals `filled`, ends the loop as well.
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (count == 0)
            bytes.resize(filled);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    // A fixed name, so that what a crash leaves behind is replaced by the next write.
    const std::string temporary = path + ".tmp";
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: renamed before its bytes are synced, the file could be empty or cut short
    // under its real name after a power cut.
    if (!file.isOpen() || !writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.close() ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Logged before the unlink, which could overwrite errno.
        logError("cannot write {}: {}", path, lastError());
        ::unlink(temporary.c_str());
        return false;
    }

    // The rename survives a power cut only once the directory is synced; not every file system can.
    const Descriptor directory(fs::path(path).remove_filename() / ".", O_RDONLY | O_DIRECTORY);
    // The new contents are already in place under `path` here; false means that they may not
    // outlast a power cut.
    if (!directory.isOpen() || (::fsync(directory.get()) != 0 && errno != EINVAL)) {
        logError("cannot sync the directory of {}: {}", path, lastError());
        return false;
    }
    return true;
}

void setAsideDamagedFile(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code ignored;
    // Tries "a.xml.damaged", then "a.xml.damaged2" and "a.xml.damaged3", so that earlier damaged
    // copies are kept.
    for (int number = 2; fs::exists(aside, ignored); ++number)
        aside = fmt::format("{}.damaged{}", path, number);

    if (std::rename(path.c_str(), aside.c_str()) == 0)
        logError("{} is damaged; it is kept as {}", path, aside);
    else
        logError("{} is damaged and cannot be set aside: {}", path, lastError());
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero in the set; read as a C string, the set would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

Files::Files(std::string assetDirectory, std::string writableDirectory)
    : m_assetPath(withSeparator(std::move(assetDirectory))) {
    // Absolute, so that `find` takes the files in it as they are.
    std::error_code error;
    m_writablePath = withSeparator(fs::absolute(writableDirectory, error));
    if (!error)
        fs::create_directories(writableDirectory, error);
    if (error)
        logError("cannot create {}: {}", writableDirectory, error.message());
}

std::optional<std::string> Files::find(std::string_view name) const {
    if (name.starts_with('/')) {
        const std::string path(name);
        return isRegularFile(path) ? std::optional(path) : std::nullopt;
    }
    for (const std::string& folder : m_searchPaths) {
        if (std::string path = fmt::format("{}{}/{}", m_assetPath, folder, name); isRegularFile(path))
            return path;
    }
    const std::string path = m_assetPath + std::string(name);
    return isRegularFile(path) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::optional<std::string> path = find(name);
    std::optional<std::string> bytes = path ? readFile(*path) : std::nullopt;
    if (!bytes)
        logError("{} {}", name, path ? "cannot be read" : "is missing");
    return bytes;
}
