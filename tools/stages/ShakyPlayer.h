// The measure of difficulty: a player who always picks the easiest shot in sight, and never quite hits it.
#pragma once

#include "game/StageData.h"
#include "stages/Dice.h"

#include <optional>

namespace stages {

/// Standard deviations.
struct Hand {
    double aimDegrees = 0.4;
    /// As a share of the power meant.
    double power = 0.06;
};

/// Plays one game. Returns the fewest starting lives that would have seen it through, or nothing if it was
/// lost.
std::optional<int> playShakily(const StageData& stage, Dice& dice, Hand hand = {});

/// The share of `games` that are won.
double measureClearRate(const StageData& stage, int games, Dice& dice, Hand hand = {});

} // namespace stages
