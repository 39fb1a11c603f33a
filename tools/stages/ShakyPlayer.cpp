/*
 * Plays whole games on a Table and takes the share that are won. Each turn draws a heart, asks the
 * planner for a shot from the current position, blurs that shot with random error and plays it,
 * until the stage is cleared or lost.
 */
#include "stages/ShakyPlayer.h"

#include "stages/Planner.h"
#include "stages/Table.h"

#include <algorithm>

namespace stages {

namespace {

Heart drawHeart(const StageData& stage, Dice& dice) {
    const int chance = dice.between(0, 99);
    if (chance >= stage.m_itemPlusRate + stage.m_itemMinusRate)
        return {};
    return {dice.between(0, board::pocketCount - 1), chance < stage.m_itemPlusRate ? 1 : -1};
}

Shot shake(Shot shot, Hand hand, Dice& dice) {
    shot.aim += static_cast<int>(std::lround(dice.scatter(hand.aimDegrees) * Shot::unitsPerDegree));
    // The error grows with the power meant: at 80 percent a scatter of 0.06 gives 84.8, which
    // rounds to 85.
    const long percent = std::lround(shot.percent * (1 + dice.scatter(hand.power)));
    shot.percent = std::clamp(static_cast<int>(percent), 1, 100);
    return shot;
}

} // namespace

std::optional<int> playShakily(const StageData& stage, Dice& dice, Hand hand) {
    Table table(stage);
    int fewestLives = table.lives();
    while (!table.cleared()) {
        const Heart heart = drawHeart(stage, dice);
        const std::vector<Plan> plans = planShots(table.position(), 1, heart.lives < 0 ? heart.pocket : -1);
        if (plans.empty())
            return std::nullopt;
        table.play(shake(plans[0].shot, hand, dice), heart);
        if (table.failed())
            return std::nullopt;
        fewestLives = std::min(fewestLives, table.lives());
    }
    // Starting with 5 lives and dipping to 2 gives 4: three lost at the worst moment, and one to
    // stay above zero.
    return stage.m_life - fewestLives + 1;
}

double measureClearRate(const StageData& stage, int games, Dice& dice, Hand hand) {
    int won = 0;
    for (int game = 0; game < games; ++game)
        won += playShakily(stage, dice, hand).has_value();
    return static_cast<double>(won) / games;
}

} // namespace stages
