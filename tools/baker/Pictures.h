#pragma once

#include "baker/Artwork.h"
#include "baker/Job.h"

namespace baker {

/// The name of each frame's sheet, by the name of the frame.
using FrameSheets = std::map<std::string, std::string>;

/// The sprite sheets, image files and bitmap fonts of pictures/*.svg, and the countries' flags.
FrameSheets addPictureJobs(Jobs& jobs, Artwork& artwork, const Path& sources, const Path& flags);

} // namespace baker
