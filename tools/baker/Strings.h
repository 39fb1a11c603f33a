#pragma once

#include "baker/Job.h"

namespace baker {

/// Each table of translations in `folder` becomes raw/<table>_<language>.xml for every language.
/// Throws BakeError.
void addStringJobs(Jobs& jobs, const Path& folder);

} // namespace baker
