#pragma once

#include "game/Board.h"
#include "game/StageData.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace stages {

/// Whole numbers, so that a shot means the same after it has been written down.
struct Shot {
    static constexpr int unitsPerDegree = 100;
    /// How far off the aim of a solution's shot may be.
    static constexpr int handError = unitsPerDegree / 4;

    /// The striker's place along the baseline, in pixels.
    int x = 0;
    /// Counter-clockwise from the right.
    int aim = 0;
    /// As the slider shows it, 1..100.
    int percent = 0;

    Vec2 scenePlace() const { return {x, board::baselines[0].centre.y}; }
    /// Half a step up, because the engine cuts it down to hundredths.
    float power() const { return (percent + 0.5f) / 100; }
    Shot turnedBy(int units) const { return {x, aim + units, percent}; }

    b2Vec2 direction() const {
        const double radians = aim * std::numbers::pi / (180 * unitsPerDegree);
        return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
    }

    bool operator==(const Shot&) const = default;
};

struct Solution {
    std::vector<Shot> shots;
    /// Only for a stage with heart-minus items: a seed of qnutils::rand with which the shots keep clear of
    /// enough of them. Otherwise 0.
    unsigned heartSeed = 0;

    bool operator==(const Solution&) const = default;
};

/// Where a stage's man or block is in the scene.
template <class Piece>
Vec2 scenePlace(const Piece& piece) {
    return {piece.x, piece.y + board::bottom};
}

} // namespace stages
