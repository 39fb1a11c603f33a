#include "game/ClassicEnding.h"

std::optional<GameEnding> findEnding(const ShotOutcome& shot) {
    if (shot.ownLeft > 0 && shot.otherLeft > 0)
        return std::nullopt;

    constexpr int queenPoints = 3;
    constexpr int foulPoints = 1;
    const bool covered = shot.ownCover || shot.otherCover;
    // The queen counts for the winner, unless the loser has covered her.
    const int shootersQueen = !covered || shot.ownCover ? queenPoints : 0;
    const int othersQueen = !covered || shot.otherCover ? queenPoints : 0;
    const bool breach = shot.foul || (!covered && !shot.queen);

    if (shot.ownLeft == 0 && !breach) {
        const int score = shot.otherLeft + shootersQueen;
        return GameEnding{.shooterWins = true, .score = score > 0 ? score : 1};
    }
    // A win is worth a point even with no man left to count and no queen.
    const int score = shot.ownLeft + othersQueen;
    return GameEnding{.score = (score > 0 ? score : 1) + (shot.foul ? foulPoints : 0), .ruleBreach = breach};
}
