// The built program, as a player starts it.
#include "BuildSettings.h"
#include "engine/io/Files.h"
#include "host/RealTime.h"
#include "support/GameHarness.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

const std::string program = CARROM_BUILD_DIR "/carrom";
const std::string offScreen = "SDL_VIDEODRIVER=offscreen";

/// Runs in the root directory, with an empty home and nothing else from the test's environment.
class Process {
public:
    explicit Process(Words command, Words environment = {offScreen}) {
        // The libraries' own leaks are suppressed only in test programs.
        environment.insert(environment.end(),
                           {"HOME=" + home(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile().c_str(), O_WRONLY | O_CREAT,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        posix_spawn_file_actions_addchdir_np(&actions, "/");
        const int error = posix_spawn(&m_id, command[0].c_str(), &actions, nullptr, pointers(command).data(),
                                      pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error("cannot start " + command[0]);
    }

    ~Process() { stop(SIGKILL); }

    const std::string& home() const { return m_home.path(); }
    std::string output() const { return readFile(outputFile()).value_or(""); }

    /// Waits for the exit status, which is -1 for a process that was killed or never ends.
    int finish() {
        eventually([this] { return hasEnded(); });
        return m_status && WIFEXITED(*m_status) ? WEXITSTATUS(*m_status) : -1;
    }

    int stop(int signal) {
        if (!hasEnded())
            kill(m_id, signal);
        return finish();
    }

    /// The cloud copy is written some frames after the launch.
    bool runsOn(const std::string& dataDirectory) {
        eventually([&] { return hasEnded() || fs::exists(dataDirectory + "account/cloud.json"); });
        return !hasEnded();
    }

private:
    static std::vector<char*> pointers(Words& words) {
        std::vector<char*> list;
        for (std::string& word : words)
            list.push_back(word.data());
        list.push_back(nullptr);
        return list;
    }

    std::string outputFile() const { return home() + "output"; }

    bool hasEnded() {
        if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id)
            m_status = status;
        return m_status.has_value();
    }

    TempDirectory m_home;
    pid_t m_id = 0;
    std::optional<int> m_status;
};

TEST(Process, SaysWhyItDoesNotPlay) {
    struct Case {
        Words command;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {{program, "--help"}, 0, "--room ADDRESS[:PORT]"},
        {{program, "--version"}, 0, build::version},
        {{program, "--size", "big"}, 2, "--size: \"big\" is not a size"},
        {{program, "--data-dir", "/dev/null/saves"}, 1, "Cannot keep progress in /dev/null/saves"},
        {{program}, 1, "no display"},
    };
    for (const auto& [command, status, says] : cases) {
        Process game(command, {});
        EXPECT_EQ(game.finish(), status) << says;
        EXPECT_THAT(game.output(), HasSubstr(says));
    }
}

TEST(Process, AFirstLaunchSavesAndASignalClosesItProperly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const TempDirectory data;
        const std::string saves = data.path() + "carrom/";
        Process game({program}, {offScreen, "XDG_DATA_HOME=" + data.path()});
        ASSERT_TRUE(game.runsOn(saves)) << game.output();
        EXPECT_EQ(game.stop(signal), 0);
        EXPECT_EQ(game.output(), "");
        EXPECT_TRUE(fs::exists(saves + "qnsi.sav"));

        GameHarness next({.dataDirectory = saves});
        EXPECT_TRUE(appManager().hasEarlierProgress());
        EXPECT_EQ(saveData().getGold(), 300);
    }
}

TEST(Process, ASecondGameIsRefusedWhileTheFirstLives) {
    const TempDirectory data;
    const Words command{program, "--data-dir", data.path()};
    Process first(command);
    ASSERT_TRUE(first.runsOn(data.path())) << first.output();

    Process second(command);
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.output(), HasSubstr("already running"));
    EXPECT_THAT(second.output(), HasSubstr("--data-dir"));

    first.stop(SIGKILL);
    fs::remove(data.path() + "account/cloud.json");
    Process third(command);
    EXPECT_TRUE(third.runsOn(data.path())) << third.output();
}

TEST(Process, AnInstalledGameRunsFromAnywhere) {
    const TempDirectory prefix;
    Process install({CARROM_CMAKE, "--install", CARROM_BUILD_DIR, "--prefix", prefix.path()});
    ASSERT_EQ(install.finish(), 0) << install.output();
    EXPECT_TRUE(fs::exists(prefix.path() + "share/applications/carrom.desktop"));
    EXPECT_TRUE(fs::exists(prefix.path() + "share/icons/hicolor/256x256/apps/carrom.png"));

    Process game({prefix.path() + "bin/carrom"});
    ASSERT_TRUE(game.runsOn(game.home() + ".local/share/carrom/")) << game.output();
    EXPECT_EQ(game.stop(SIGTERM), 0);
    EXPECT_EQ(game.output(), "");

    fs::remove_all(prefix.path() + "share/carrom");
    Process stranded({prefix.path() + "bin/carrom"});
    EXPECT_EQ(stranded.finish(), 1);
    EXPECT_THAT(stranded.output(), HasSubstr("assets"));
}

} // namespace
