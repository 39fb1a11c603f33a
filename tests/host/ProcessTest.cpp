// The built program, as a player starts it.
#include "support/Process.h"
#include "BuildSettings.h"
#include "support/GameHarness.h"
#include "support/RealTime.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = Process::Words;

const std::string program = CARROM_BUILD_DIR "/carrom";

/// The cloud copy is written some frames after the launch.
bool runsOn(Process& game, const std::string& dataDirectory) {
    eventually([&] { return game.hasEnded() || fs::exists(dataDirectory + "account/cloud.json"); });
    return !game.hasEnded();
}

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
        Process game({program}, {Process::offScreen, "XDG_DATA_HOME=" + data.path()});
        ASSERT_TRUE(runsOn(game, saves)) << game.output();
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
    ASSERT_TRUE(runsOn(first, data.path())) << first.output();

    Process second(command);
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.output(), HasSubstr("already running"));
    EXPECT_THAT(second.output(), HasSubstr("--data-dir"));

    first.stop(SIGKILL);
    fs::remove(data.path() + "account/cloud.json");
    Process third(command);
    EXPECT_TRUE(runsOn(third, data.path())) << third.output();
}

TEST(Process, AnInstalledGameRunsFromAnywhere) {
    const TempDirectory prefix;
    Process install({CARROM_CMAKE, "--install", CARROM_BUILD_DIR, "--prefix", prefix.path()});
    ASSERT_EQ(install.finish(), 0) << install.output();
    EXPECT_TRUE(fs::exists(prefix.path() + "share/applications/carrom.desktop"));
    EXPECT_TRUE(fs::exists(prefix.path() + "share/icons/hicolor/256x256/apps/carrom.png"));

    Process game({prefix.path() + "bin/carrom"});
    ASSERT_TRUE(runsOn(game, game.home() + ".local/share/carrom/")) << game.output();
    EXPECT_EQ(game.stop(SIGTERM), 0);
    EXPECT_EQ(game.output(), "");

    fs::remove_all(prefix.path() + "share/carrom");
    Process stranded({prefix.path() + "bin/carrom"});
    EXPECT_EQ(stranded.finish(), 1);
    EXPECT_THAT(stranded.output(), HasSubstr("assets"));
}

} // namespace
