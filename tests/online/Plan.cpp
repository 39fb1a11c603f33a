/*
 * Draws a whole plan from one seed: a latency and three visits, about two in three with a mishap.
 * All draws share one Dice in a fixed order, so adding or moving one changes the plan of every
 * seed.
 */
#include "Plan.h"

namespace {

Mishap drawMishap(Dice& dice) {
    Mishap mishap{.kind =
                      dice.pick({Mishap::GiveUp, Mishap::Background, Mishap::Quit, Mishap::LostConnection}),
                  .player = dice.between(0, 1),
                  .state = dice.pick({STATE_MATCH_WAIT, STATE_READY, STATE_PLAY, STATE_SHOT, STATE_SHOT,
                                      STATE_TURN_CHANGE, STATE_TIME_OVER, STATE_END_WAIT, STATE_GAME_END})};
    if (mishap.state == STATE_SHOT && dice.oneIn(2))
        mishap.pocketed = 8; // Often the shot that decides the match.
    else if (mishap.state == STATE_PLAY || mishap.state == STATE_SHOT || mishap.state == STATE_TURN_CHANGE)
        mishap.pocketed = dice.between(0, 7);
    // The upper bound is drawn first, as 0, 10 or 180 frames, which favours mishaps right at the
    // change of state.
    mishap.delay = dice.between(0, dice.pick({0, 10, 3 * framesPerSecond}));
    return mishap;
}

} // namespace

Plan Plan::draw(unsigned seed) {
    Dice dice(seed);
    Plan plan{.seed = seed, .latency = dice.pick({1, 3, 6, 6, 12, 30})};
    for (int visit = 0; visit < 3; ++visit)
        plan.visits.push_back({dice.between(1, 2), dice.oneIn(3) ? Mishap() : drawMishap(dice)});
    return plan;
}
