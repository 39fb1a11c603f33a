// The rows that are about the built program, which is watched from outside as the bare window is.
#include "FloorFrame.h"
#include "Journey.h"
#include "Measuring.h"
#include "Rows.h"
#include "VirtualDisplay.h"
#include "support/RealTime.h"

#include <fmt/core.h>

#include <csignal>
#include <ctime>
#include <fstream>

namespace {

void waitSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// A program with a window on the display.
class WindowedProgram {
public:
    /// Returns with its first picture. The GL driver keeps compiled shaders in `cache`.
    WindowedProgram(const VirtualDisplay& display, const Process::Words& command, const TempDirectory& cache)
        : m_display(display) {
        require(eventually([this] { return !showsPicture(); }), "the last window never closed");
        m_startSeconds = secondsOf([&] {
            m_process.emplace(command, Process::Words{display.variable(), "XDG_CACHE_HOME=" + cache.path()});
            waitFor("a picture", [this] { return showsPicture(); });
        });
    }

    ~WindowedProgram() { m_process->stop(SIGTERM); }

    double startSeconds() const { return m_startSeconds; }

    void follow(const std::vector<Waypoint>& way) {
        for (const Waypoint& next : way) {
            waitSeconds(next.seconds);
            waitFor(next.picture, [&] { return next.isShownBy(m_display.read(next.area)); });
            waitSeconds(reactionSeconds);
            m_display.click(next.area.x + next.area.width / 2, next.area.y + next.area.height / 2);
        }
    }

    /// Of all its threads, so far.
    double cpuSeconds() const {
        clockid_t clock;
        timespec time;
        require(clock_getcpuclockid(m_process->id(), &clock) == 0 && clock_gettime(clock, &time) == 0,
                "the program's CPU time cannot be read");
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    /// The most that has been resident at once, libraries included.
    double peakBytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", m_process->id()));
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes * 1024;
    }

private:
    /// A button that is fading in looks right a moment before it takes clicks.
    static constexpr double reactionSeconds = 0.15;

    /// Pictures arrive from the top down.
    bool showsPicture() const {
        return m_display.read({windowWidth / 2, windowHeight - 1, 1, 1}).at(0, 0) != Rgba{0, 0, 0, 255};
    }

    void waitFor(const std::string& what, const std::function<bool()>& shows) {
        const bool came = eventually([&] { return shows() || m_process->hasEnded(); });
        if (!came || m_process->hasEnded())
            throw std::runtime_error(
                fmt::format("the program never showed {}. {}", what, m_process->output()));
    }

    const VirtualDisplay& m_display;
    std::optional<Process> m_process;
    double m_startSeconds = 0;
};

const Process::Words bareWindow{BARE_WINDOW_PROGRAM};

Process::Words gameOn(const TempDirectory& data) {
    return {CARROM_PROGRAM, "--data-dir", data.path(), "--language", "en", "--country", "US"};
}

} // namespace

Rows measureStart() {
    constexpr int rounds = 7;
    const VirtualDisplay display;
    const TempDirectory cache;
    const auto start = [&](const Process::Words& command) {
        return WindowedProgram(display, command, cache).startSeconds();
    };

    Samples bare, first, later;
    for (int round = 0; round < rounds; ++round) {
        const TempDirectory data;
        bare.push_back(start(bareWindow));
        first.push_back(start(gameOn(data)));
        later.push_back(start(gameOn(data)));
    }
    return {{"start to the first picture", median(later), median(bare), unit::milliseconds, 2},
            {"  for a new player", median(first), median(bare), unit::milliseconds, 2}};
}

Rows measureSession() {
    constexpr int idleSpells = 5;
    constexpr double spellSeconds = 0.8;
    const Journey journey = Journey::rehearse();
    const VirtualDisplay display;
    // Both programs compile their shaders, as they would on a first run. That is when they are largest.
    const TempDirectory cache, data;

    const double bareBytes = [&] {
        const WindowedProgram bare(display, bareWindow, cache);
        waitSeconds(spellSeconds);
        return bare.peakBytes();
    }();

    WindowedProgram game(display, gameOn(data), cache);
    game.follow(journey.toTheMenu);
    Samples busyShares;
    for (int spell = 0; spell < idleSpells; ++spell) {
        const double before = game.cpuSeconds();
        const double seconds = secondsOf([] { waitSeconds(spellSeconds); });
        busyShares.push_back((game.cpuSeconds() - before) / seconds);
    }
    game.follow(journey.onward);

    return {
        {"peak memory after the menu, the shop and a game", game.peakBytes(), bareBytes, unit::mebibytes, 2},
        {"CPU time in a second of the main menu left alone", median(busyShares), 1, unit::milliseconds,
         0.05}};
}
