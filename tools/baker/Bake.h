#pragma once

#include "baker/Job.h"

namespace baker {

struct Folders {
    /// The project's assets/.
    Path sources;
    /// One SVG file for each country, named by its code.
    Path flags;
};

/// Reads and checks the sources, and returns the jobs that make every file of the game's assets.
/// Throws BakeError.
Jobs planBake(const Folders& folders);

} // namespace baker
