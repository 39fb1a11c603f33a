// Plays solutions in the real StageGameEngine. All of this needs a GameHarness, and its thread.
#pragma once

#include "stages/Shot.h"

#include <optional>
#include <string>

namespace stages {

/// Says what is wrong with a solution; empty if nothing is. It must earn three stars from legal places when
/// no heart item appears (so a heart-plus can only help), and each shot must pocket the same men and cost no
/// more lives when it is Shot::handError off. A stage with heart-minus items is also played with
/// Solution::heartSeed.
std::string findFlaw(const StageData& stage, const Solution& solution);

/// The first seed with which a heart-minus does appear and the shots earn three stars all the same.
std::optional<unsigned> findHeartSeed(const StageData& stage, const std::vector<Shot>& shots);

} // namespace stages
