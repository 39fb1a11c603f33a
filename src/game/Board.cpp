/*
 * Tests where the striker may stand on a baseline, treating the striker and the end circles as
 * squares.
 */
#include "game/Board.h"

#include <algorithm>

namespace board {

namespace {

/// An end circle counts as a square of 23 pixels.
constexpr float endCircleHalfSize = 11.5f;

Rect strikerBox(Vec2 point) {
    return boxAround(point, strikerRadius, strikerRadius);
}

} // namespace

bool isOnBaseline(int side, Vec2 point) {
    return isInside(strikerBox(point), baselines[side].band);
}

bool cutsEndCircle(int side, Vec2 point) {
    const Rect striker = strikerBox(point);
    return std::ranges::any_of(baselines[side].endCircles, [&](Vec2 circle) {
        const Rect square = boxAround(circle, endCircleHalfSize, endCircleHalfSize);
        // A square that the striker covers whole is allowed; only a partial overlap counts as
        // cutting.
        return striker.intersects(square) && !isInside(square, striker);
    });
}

} // namespace board
