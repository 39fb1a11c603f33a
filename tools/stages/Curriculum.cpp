#include "stages/Curriculum.h"

#include <algorithm>

namespace stages {

namespace {

struct Ingredient {
    bool Brief::*flag;
    /// The first stage after the lessons to have it. It has the next few to itself.
    int debut;
    /// The share of stages that have it, early and at the end.
    double earlyShare;
    double lateShare;
};

constexpr Ingredient ingredients[] = {
    {&Brief::blackMen, 25, 0.6, 0.7},
    {&Brief::solidBlocks, 28, 0.75, 0.8},
    {&Brief::breakableBlocks, 36, 0.35, 0.6},
    {&Brief::heartPlus, 46, 0.2, 0.3},
    {&Brief::glass, 56, 0.2, 0.6},
    {&Brief::numbers, 76, 0.15, 0.4},
    {&Brief::heartMinus, 106, 0.08, 0.25},
};
constexpr int debutLength = 3;

constexpr std::pair<BlockType, int> shapeDebuts[] = {
    {BLOCK_BOX, 1}, {BLOCK_TRIANGLE, 31}, {BLOCK_PENTAGON, 41}};

constexpr double firstClearRate = 0.93;
constexpr double lastClearRate = 0.38;
/// Added to the clear rate, by the stage number's last digit: each ten builds up twice, to its fifth and its
/// tenth stage, and a breather follows both.
constexpr double rhythm[] = {-0.12, 0.2, 0.04, 0, -0.03, -0.07, 0.14, 0, -0.03, -0.06};
constexpr double breather = 0.1;

} // namespace

Brief briefFor(int number, Dice& dice) {
    const double progress = static_cast<double>(number) / stageCount;
    const double relief = rhythm[number % std::size(rhythm)];
    Brief brief;
    // Boards fill quickly at first, while every stage is still news.
    brief.level = static_cast<float>(std::sqrt(progress) * (relief > breather ? 0.6 : 1));
    brief.clearRate = std::min(std::lerp(firstClearRate, lastClearRate, progress) + relief, 0.98);
    for (const auto& [shape, debut] : shapeDebuts) {
        if (number >= debut)
            brief.shapes.push_back(shape);
    }

    const auto* newcomer = std::ranges::find_if(ingredients, [number](const Ingredient& ingredient) {
        return number >= ingredient.debut && number < ingredient.debut + debutLength;
    });
    if (newcomer != std::end(ingredients)) {
        brief.blackMen = brief.*newcomer->flag = true;
        return brief;
    }
    for (const auto& [flag, debut, earlyShare, lateShare] : ingredients)
        brief.*flag =
            dice.chance(std::lerp(earlyShare, lateShare, brief.level * brief.level)) && number >= debut;
    brief.blackMen = brief.blackMen || !(brief.solidBlocks || brief.breakableBlocks);
    return brief;
}

} // namespace stages
