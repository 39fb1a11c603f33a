#pragma once

#include "stages/Designer.h"

namespace stages {

/// Builds and proves the stages with these numbers (from 1), which come out the same on any number of
/// threads. Call it on the thread of a GameHarness. Throws std::runtime_error for a stage that cannot be
/// made.
std::vector<BuiltStage> buildStages(const Designer& designer, const std::vector<int>& numbers, int threads,
                                    const std::function<void(int done)>& showProgress);

} // namespace stages
