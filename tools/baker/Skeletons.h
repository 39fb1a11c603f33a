#pragma once

#include "baker/Pictures.h"

namespace baker {

/// Checks each skeleton file in `folder`, and gives it an atlas of the sheets that hold its pictures.
/// Throws BakeError.
void addSkeletonJobs(Jobs& jobs, const Path& folder, const FrameSheets& frames);

} // namespace baker
