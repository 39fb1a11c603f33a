#pragma once

#include "stages/Shot.h"

#include <optional>

namespace stages {

/// Looks for shots that earn three stars without any heart item, and that each forgive Shot::handError.
/// `effort` is the number of shots it may try.
std::optional<std::vector<Shot>> findSolution(const StageData& stage, int effort);

} // namespace stages
