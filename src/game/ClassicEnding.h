#pragma once

#include <optional>

/// How things stand after a shot, as its shooter sees them.
struct ShotOutcome {
    /// Men of each colour still on the board.
    int ownLeft = 0;
    int otherLeft = 0;
    /// Who has covered the queen, counting a cover made by this shot.
    bool ownCover = false;
    bool otherCover = false;
    /// In this shot, the queen fell; the striker fell.
    bool queen = false;
    bool foul = false;
};

struct GameEnding {
    bool shooterWins = false;
    /// The winner's; the loser scores nothing.
    int score = 0;
    bool ruleBreach = false;
};

/// Nothing while both colours have men on the board.
std::optional<GameEnding> findEnding(const ShotOutcome& shot);
