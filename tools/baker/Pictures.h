#pragma once

#include "baker/Artwork.h"
#include "baker/Job.h"

namespace baker {

/// The sprite sheets, image files and bitmap fonts of pictures/*.svg, and the countries' flags.
void addPictureJobs(Jobs& jobs, Artwork& artwork, const Path& sources, const Path& flags);

} // namespace baker
