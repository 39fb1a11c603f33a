#pragma once

#include "game/StageSolver.h"

#include <random>
#include <vector>

inline constexpr int framesPerSecond = 60;

/// Random numbers of a test's own, the same with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : m_generator(seed) {}

    /// Both ends included.
    int between(int least, int most) { return least + static_cast<int>(m_generator() % (most - least + 1)); }
    bool oneIn(int odds) { return between(1, odds) == 1; }

    template <class T, std::size_t size>
    T pick(const T (&choices)[size]) {
        return choices[between(0, size - 1)];
    }

private:
    std::mt19937 m_generator;
};

/// How one of the players drops out of a match.
struct Mishap {
    enum Kind { None, GiveUp, Background, Quit, LostConnection };

    Kind kind = None;
    int player = 0;
    /// It happens `delay` frames after that player's game is first in `state` with this many men of one
    /// colour pocketed. That may be never.
    SolverState state = STATE_PLAY;
    int pocketed = 0;
    int delay = 0;
};

/// From the menu to the menu: a match and its rematches. The mishap befalls the last of them.
struct Visit {
    int matches = 1;
    Mishap mishap;
};

/// What two players do between launching their games and closing them. The seed decides all the rest.
struct Plan {
    unsigned seed = 1;
    /// The least time that a message takes, in frames.
    int latency = 6;
    std::vector<Visit> visits;

    static Plan draw(unsigned seed);
};
