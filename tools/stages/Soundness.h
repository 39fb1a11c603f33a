#pragma once

#include "game/StageData.h"

#include <string>

namespace stages {

/// There are pictures for no higher number.
inline constexpr int highestNumber = 9;

/// Says what is wrong with a layout; empty if nothing is.
std::string findFault(const StageData& stage);

/// The two have the same kinds of piece in much the same places, as they stand or in a mirror. Lives, hearts,
/// numbers and the shapes of blocks are not enough to tell stages apart.
bool lookAlike(const StageData& a, const StageData& b);

} // namespace stages
