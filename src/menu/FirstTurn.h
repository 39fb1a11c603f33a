// Who breaks in an online match. Both devices apply the rule to the same two records.
#pragma once

#include <string_view>

struct Contender {
    int wins = 0;
    int losses = 0;
    std::string_view participantId;
};

/// The one with fewer wins moves first, then the one with more losses, then the smaller participant id.
/// When one id begins with the other, neither does, so hosts must hand out ids that differ.
bool movesFirst(const Contender& me, const Contender& opponent);

/// False only when `a` has the smaller (signed) character at the first place where the two differ.
bool strCompareLeftBig(std::string_view a, std::string_view b);
