#pragma once

#include "support/TempDirectory.h"

#include <sys/types.h>

#include <optional>
#include <vector>

/// Another program, which is killed when this object goes. It runs in the root directory with an empty home,
/// no sound device, and nothing else from this program's environment.
class Process {
public:
    using Words = std::vector<std::string>;
    static constexpr char offScreen[] = "SDL_VIDEODRIVER=offscreen";

    /// Throws when the program cannot be started. A name without a folder is looked for on the path.
    explicit Process(Words command, Words environment = {offScreen});
    ~Process();

    pid_t id() const { return m_id; }
    const std::string& home() const { return m_home.path(); }
    /// Both streams, so far.
    std::string output() const;

    bool hasEnded();
    /// Waits for the exit status, which is -1 for a process that was killed or never ends.
    int finish();
    int stop(int signal);

private:
    std::string outputFile() const { return home() + "output"; }

    TempDirectory m_home;
    pid_t m_id = 0;
    std::optional<int> m_status;
};
