#pragma once

#include "game/BoardWorld.h"
#include "stages/Shot.h"

#include <bitset>

namespace stages {

/// A heart item in a pocket.
struct Heart {
    int pocket = -1;
    int lives = 0;
};

/// By the men's ids.
using Men = std::bitset<32>;

struct Outcome {
    Men pocketedWhites;
    int livesLost = 0;
    bool wrongNumber = false;
};

/// The pieces that are still on a board, as a stage that begins there. The men keep their ids.
StageData positionOf(const BoardWorld& world, int lives);

/// The rules of StageGameEngine with nothing to see or hear, so that every thread can play on its own table.
/// It makes and moves its bodies as the engine does, and so repeats its shots. Proof.h has the last word.
class Table : private BoardWorld {
public:
    explicit Table(const StageData& stage);

    /// Plays until everything is at rest.
    Outcome play(Shot shot, Heart heart = {});

    StageData position() const { return positionOf(*this, m_lives); }
    int lives() const { return m_lives; }
    bool failed() const { return m_lives == 0 || m_wrongNumber; }
    bool cleared() const { return m_whitesLeft == 0 && !failed(); }
    /// Whether pocketing all the rest without a miss would still earn three stars.
    bool mayEarnThreeStars() const;

private:
    void BeginContact(b2Contact* contact) override;
    void addMen(const std::vector<_StageCMData>& men, BallKind kind);
    void hitBlock(b2Body* block);
    void pocketMan(b2Body* man, int pocket);
    void changeLives(int change);
    void parkFallenBalls(Outcome& outcome);

    b2Body* m_striker = nullptr;
    BodyList m_fallen;
    BodyList m_broken;
    Heart m_heart;
    int m_lives;
    int m_whitesLeft;
    int m_threeStarScore;
    int m_score = 0;
    int m_combo = 0;
    int m_parked = 0;
    bool m_wrongNumber = false;
};

} // namespace stages
