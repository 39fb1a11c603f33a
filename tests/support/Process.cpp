/*
 * Starts a child program with posix_spawn, sends its output to a file in a temporary home and
 * collects its exit status. hasEnded() is the one place that reaps the child and stores the
 * status; finish() polls it, and stop() signals first and then finishes.
 */
#include "support/Process.h"

#include "engine/io/Files.h"
#include "support/RealTime.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace {

// The pointers reach into `words`, which must outlive the list. The closing null marks its end for
// posix_spawnp.
std::vector<char*> pointers(Process::Words& words) {
    std::vector<char*> list;
    for (std::string& word : words)
        list.push_back(word.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

Process::Process(Words command, Words environment) {
    // The libraries' own leaks are suppressed only in test programs.
    environment.insert(environment.end(),
                       {"HOME=" + home(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile().c_str(), O_WRONLY | O_CREAT, 0600);
    // Added after the open, since the actions run in order: stderr then shares the file and its
    // offset.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    const int error = posix_spawnp(&m_id, command[0].c_str(), &actions, nullptr, pointers(command).data(),
                                   pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    stop(SIGKILL);
}

std::string Process::output() const {
    return readFile(outputFile()).value_or("");
}

bool Process::hasEnded() {
    // With a status stored, waitpid is not called again, as the system may reuse a reaped id.
    if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id)
        m_status = status;
    return m_status.has_value();
}

int Process::finish() {
    eventually([this] { return hasEnded(); });
    return m_status && WIFEXITED(*m_status) ? WEXITSTATUS(*m_status) : -1;
}

int Process::stop(int signal) {
    if (!hasEnded())
        kill(m_id, signal);
    return finish();
}
