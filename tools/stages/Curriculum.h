// What each stage is to contain, and how hard it is to be.
#pragma once

#include "game/StageData.h"
#include "stages/Dice.h"

namespace stages {

inline constexpr int stageCount = 1000;

struct Brief {
    /// From 0 at the first stage to 1 at the last, and lower for a breather: how crowded the board may be.
    float level = 0;
    /// Of the shaky player.
    double clearRate = 1;
    /// The shapes that the player has met.
    std::vector<BlockType> shapes;

    bool blackMen = false;
    bool solidBlocks = false;
    bool breakableBlocks = false;
    bool glass = false;
    bool numbers = false;
    bool heartPlus = false;
    bool heartMinus = false;
};

/// `number` counts from 1.
Brief briefFor(int number, Dice& dice);

} // namespace stages
