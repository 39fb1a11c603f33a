/*
 * Hands web addresses to xdg-open in a child process and collects its exit status later. open
 * remembers the process id, and update, called for each frame, polls the remembered openers, so a
 * failure shows up either at once or some frames later.
 */
#include "host/desktop/Browser.h"

#include "foundation/qnutils.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::optional<pid_t> startOpener(std::string url) {
    // The browser may outlive the game, and must not keep its sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    char program[] = "xdg-open";
    char* const arguments[] = {program, url.data(), nullptr};
    pid_t opener = 0;
    const int error = posix_spawnp(&opener, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(opener) : std::nullopt;
}

} // namespace

void Browser::open(std::string url) {
    const bool isWebPage = qnutils::istartsWith(url, "http://") || qnutils::istartsWith(url, "https://");
    if (const std::optional<pid_t> opener = isWebPage ? startOpener(std::move(url)) : std::nullopt)
        m_openers.push_back(*opener);
    else
        m_onFailure();
}

void Browser::update() {
    std::erase_if(m_openers, [this](pid_t opener) {
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the opener still runs and its id once it has ended.
        // An error gives -1 and leaves status at 0, so the entry is dropped without a failure
        // message.
        const bool ended = waitpid(opener, &status, WNOHANG) != 0;
        if (ended && status != 0)
            m_onFailure();
        return ended;
    });
}
