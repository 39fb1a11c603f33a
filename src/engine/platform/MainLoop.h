#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Application;

struct RunOptions {
    std::string assetDirectory;
    std::string writableDirectory;  ///< Empty is `userDataDirectory` of the window's title.
    std::optional<Size> windowSize; ///< In place of the size that the application asks for.
    std::string iconFile;           ///< The full path of the window's icon, if it has one.
    /// Closes the game properly on SIGINT and SIGTERM. Off where the process has another owner.
    bool handleSignals = true;

    /// The engine exists and the application has not been launched yet.
    std::function<void()> onStart;
    /// Before every frame, with the seconds since the last; also in the background.
    std::function<void(float dt)> onFrame;
    /// After the last frame, while the scene and the application still exist.
    std::function<void()> onStop;
};

/// Opens the window and runs the application on this thread until it quits or the window is closed. Returns
/// the exit status, which is non-zero, with the reason logged, without a display or GL or when launch fails.
int runApplication(std::unique_ptr<Application> application, const RunOptions& options);

/// "$XDG_DATA_HOME/<name>/", or "~/.local/share/<name>/" where that is unset or not absolute.
std::string userDataDirectory(const std::string& name);
