#pragma once

#include "engine/core/Geometry.h"
#include "host/desktop/Locale.h"
#include "host/desktop/RoomAddress.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

/// Everything that one run of the desktop game takes from outside.
struct DesktopOptions {
    Locale locale;
    std::string playerName = "Player"; ///< What an online opponent sees.
    std::string dataDirectory;         ///< Absolute, and ends with a separator.
    std::optional<Size> windowSize;
    RoomAddress room;

    /// The user's locale, login name and data directory.
    static DesktopOptions fromEnvironment();

    /// Applies the command line. Gives an exit status when the program has already said all it had to: help
    /// or the version on `out`, or an error on `err`.
    std::optional<int> parse(std::vector<std::string> arguments, std::ostream& out, std::ostream& err);
};
