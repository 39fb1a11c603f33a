// Finds shots as a player does, by eye: straight lines and single rebounds, with no physics run.
#pragma once

#include "stages/Shot.h"

namespace stages {

struct Plan {
    Shot shot;
    /// Roughly the degrees by which the aim may be off, marked down for whatever stands in the way.
    float ease = 0;
};

/// A player may put the striker there.
bool isFreePlace(const StageData& position, int x);

/// The `count` easiest ways to pocket a white man whose turn it is, easiest first.
std::vector<Plan> planShots(const StageData& position, std::size_t count, int shunnedPocket = -1);

/// How promising a position is: higher when its white men, and above all the worst of them, are easy.
float prospects(const StageData& position);

} // namespace stages
