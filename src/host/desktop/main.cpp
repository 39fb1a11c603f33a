/*
 * Starts the game on a desktop: reads the options, finds the assets, locks the data directory and
 * runs the application with a `DesktopHost` hooked to its start and its frames. Each step before
 * the run can end the program with an exit status.
 */
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "host/desktop/DataDirectoryLock.h"
#include "host/desktop/DesktopHost.h"
#include "launch/GameApplication.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

/// Beside the program in a build tree, or where `cmake --install` puts them.
std::optional<fs::path> findAssets() {
    // The link leads to the program itself, so the working directory does not matter.
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* folder : {"assets", CARROM_INSTALLED_ASSETS}) {
        // With `error` passed in, a folder that is absent or unreadable counts as false instead of
        // throwing.
        if (fs::is_directory(programFolder / folder / "gfx/game", error))
            return programFolder / folder;
    }
    logError("The game's assets are in neither {0}/assets nor {0}/{1}", programFolder.string(),
             CARROM_INSTALLED_ASSETS);
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    DesktopOptions options = DesktopOptions::fromEnvironment();
    if (const std::optional<int> status = options.parse({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;

    const std::optional<fs::path> assets = findAssets();
    if (!assets)
        return EXIT_FAILURE;
    // Declared before the host, so the lock is given up only after the host has been destroyed.
    const DataDirectoryLock lock(options.dataDirectory);
    if (!lock.isHeld())
        return EXIT_FAILURE;

    // The callbacks below hold it by reference, so it has to outlive the run.
    DesktopHost host(options);
    return runApplication(std::make_unique<GameApplication>(),
                          {.assetDirectory = *assets,
                           .writableDirectory = options.dataDirectory,
                           .windowSize = options.windowSize,
                           .iconFile = *assets / "gfx/game/small/icon.png",
                           .onStart = [&] { host.start(); },
                           .onFrame = [&](float dt) { host.update(dt); }});
}
