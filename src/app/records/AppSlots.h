#pragma once

/// An application-data slot of the progress record.
struct AppSlot {
    int main;
    int sub;
};

/// The slots that the game uses. The others are reserved: carried through the save files and never read.
namespace slot {

inline constexpr AppSlot undoItems{0, 2};
inline constexpr AppSlot longGuideItems{0, 3};
inline constexpr AppSlot classicCursor{0, 4}; ///< The classic set-up last chosen, 0 to 4.
inline constexpr AppSlot stakeCursor{0, 5};   ///< The online stake level last chosen, 0 to 4.
inline constexpr AppSlot rewardCursor{0, 6};  ///< Even, 0 to 14: the gauge's next pair of rewards.
inline constexpr AppSlot undoEnabled{2, 1};
inline constexpr AppSlot longGuideEnabled{2, 2};
inline constexpr AppSlot gaugePoints{2, 3}; ///< 100 fill the reward gauge.

/// Tutorial 0 is that of the first stage, 1 that of the classic game.
constexpr AppSlot tutorialDone(int tutorial) {
    return {1, tutorial};
}

} // namespace slot

/// An application-data slot of the save information.
struct InfoSlot {
    int main;
    int sub;
};

inline constexpr int attendanceCycleDays = 28;

namespace infoslot {

inline constexpr InfoSlot userCount{0, 0};
inline constexpr InfoSlot currentUser{0, 1};
inline constexpr InfoSlot attendanceDays{1, 0}; ///< Login days counted in this cycle.

constexpr InfoSlot attended(int day) {
    return {2, day};
}
/// Cleared together with `attended`.
constexpr InfoSlot attendanceExtra(int day) {
    return {3, day};
}

} // namespace infoslot
