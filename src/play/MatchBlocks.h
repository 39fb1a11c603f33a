// The two byte blocks of a turn message. They are little-endian and travel as hexadecimal text. Positions
// are as their sender sees the board.
#pragma once

#include "game/Board.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Where the striker stands and aims, and how hard it is shot.
struct ControlDataBlock {
    static constexpr int size = 21;

    Vec2 striker{0, 0}; ///< Whole scene pixels.
    Vec2 aim{0, 1};     ///< A unit vector.
    float knobX = 0;    ///< On the power track, in its pixels; 0 when no shot is made.

    std::string toHex() const;
    /// Nothing when the text is malformed, or describes no possible shot.
    static std::optional<ControlDataBlock> fromHex(std::string_view text);
};

/// The men and the queen.
struct BallDataBlock {
    static constexpr int size = 172;
    static constexpr int entryCount = 2 * board::menPerColour + 1;

    struct Entry {
        b2Vec2 position{0, 0}; ///< Metres.
        bool onBoard = false;
    };

    /// The white men by index, the black men by index, the queen.
    std::array<Entry, entryCount> entries;

    static constexpr int kindOf(int entry) { return entry / board::menPerColour; }
    static constexpr int indexOf(int entry) { return entry % board::menPerColour; }

    std::string toHex() const;
    /// Nothing when the text is malformed, or describes no possible board.
    static std::optional<BallDataBlock> fromHex(std::string_view text);
};
