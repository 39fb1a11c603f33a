#pragma once

#include "baker/Job.h"

namespace baker {

/// The effects, their list and the tunes, from the recipes in `folder`. Throws BakeError.
void addSoundJobs(Jobs& jobs, const Path& folder);

} // namespace baker
