#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <random>

namespace stages {

/// Random numbers that follow from the keys alone. The standard distributions are avoided because they differ
/// from one library to the next.
class Dice {
public:
    explicit Dice(std::initializer_list<int> keys) {
        std::seed_seq seeds(keys);
        m_engine.seed(seeds);
    }

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(m_engine() % (high - low + 1)); }
    bool chance(double probability) { return fraction() < probability; }
    /// Above 0 and below 1.
    double fraction() { return (m_engine() + 0.5) / (std::mt19937::max() + 1.0); }

    /// Normally distributed about 0.
    double scatter(double deviation) {
        const double radius = std::sqrt(-2 * std::log(fraction()));
        return deviation * radius * std::cos(2 * std::numbers::pi * fraction());
    }

    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[between(0, static_cast<int>(choices.size()) - 1)];
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[between(0, i)]);
    }

private:
    std::mt19937 m_engine;
};

} // namespace stages
