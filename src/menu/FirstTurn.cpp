/*
 * Ranks two players by wins, losses and then ids, so that devices holding the pair in opposite
 * order pick the same one.
 */
#include "menu/FirstTurn.h"

#include <algorithm>

bool movesFirst(const Contender& me, const Contender& opponent) {
    if (me.wins != opponent.wins)
        return me.wins < opponent.wins;
    if (me.losses != opponent.losses)
        return me.losses > opponent.losses;
    // With ids "a1" and "b1" the first has the smaller character, so its owner moves first.
    return !strCompareLeftBig(me.participantId, opponent.participantId);
}

bool strCompareLeftBig(std::string_view a, std::string_view b) {
    const auto [left, right] = std::ranges::mismatch(a, b);
    if (left == a.end() || right == b.end())
        return true;
    // Plain char is unsigned on some phones, and both devices must agree.
    return static_cast<signed char>(*left) > static_cast<signed char>(*right);
}
