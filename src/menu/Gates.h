// Which of the menu's buttons act while something else is going on. Those of a pop-up have no gate.
#pragma once

/// What the menu can be busy with, as bits.
enum MenuActivity : unsigned {
    GiftPopOpen = 1 << 0,
    GplusOpen = 1 << 1,
    GplusMoving = 1 << 2,
    OptionOpen = 1 << 3,
    OptionMoving = 1 << 4,
};

struct Gate {
    unsigned needs = 0;
    /// Every activity that is neither needed nor tolerated shuts the gate.
    unsigned tolerates = 0;

    constexpr bool isOpen(unsigned activities) const { return (activities & ~tolerates) == needs; }
};

namespace gates {

/// The bars, the shop button and the stage map.
inline constexpr Gate idle{};
inline constexpr Gate rewardVideo{.tolerates = OptionMoving};
/// Online, stage, classic, achievements and sign-in.
inline constexpr Gate mode{.tolerates = GiftPopOpen | GplusOpen};
inline constexpr Gate leaderboards{.tolerates = GplusOpen};

inline constexpr Gate optionPanel{.needs = OptionOpen};
inline constexpr Gate help{.needs = OptionOpen, .tolerates = OptionMoving};
inline constexpr Gate gplusPanel{.needs = GplusOpen};
inline constexpr Gate panelDimmer{.tolerates = GplusOpen | OptionOpen};

} // namespace gates
