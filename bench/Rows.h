// What is measured. Each function throws when it cannot measure, or finds that the game did not do the work.
#pragma once

#include <string>
#include <vector>

struct Unit {
    const char* name;
    double size; ///< In seconds, bytes or things.
};

namespace unit {
inline constexpr Unit milliseconds{"ms", 1e-3};
inline constexpr Unit microseconds{"us", 1e-6};
inline constexpr Unit mebibytes{"MiB", 1 << 20};
inline constexpr Unit count{"", 1};
} // namespace unit

/// A figure of the game beside its floor, which was taken in the same way and at the same time.
struct Row {
    std::string name;
    double figure;
    double floor;
    Unit unit;
    /// The most that `ratio` may be.
    double limit;

    double ratio() const { return figure / floor; }
    bool isMet() const { return ratio() <= limit; }
};

using Rows = std::vector<Row>;

// The built program on a display of its own, beside the bare window
Rows measureStart();
Rows measureSession();

// The game in this process, beside the floor frame
Rows measureBreak();
Rows measureStageMap();
Rows measureSearch();
Rows measureAiming();
Rows measureSaveText();

/// Beside bare Box2D.
Rows measureBoardStep();
