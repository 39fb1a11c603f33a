// What a stage awards and takes away. The packaged solutions are proved against these numbers.
#pragma once

namespace scoring {

/// Each white man is worth this much more than the one before, until a shot pockets none.
inline constexpr int comboStep = 10;
inline constexpr int blackManPenalty = 10;
inline constexpr int pointsPerSpareLife = 130;
/// The cost of pocketing the striker.
inline constexpr int foulLives = 2;

constexpr int threeStarScore(int lives, int whiteMen) {
    return 100 * lives + 10 * whiteMen;
}

} // namespace scoring
