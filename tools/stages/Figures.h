// Rows, rings and other figures of places for pieces. A place is in board pixels, but with x counted from the
// board's middle: the baseline is at y 136, the centre at (0, 360) and the far pockets at (±310, 670). Angles
// are degrees, counter-clockwise from the right.
#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace stages {

inline constexpr Vec2 hub{0, 360};
inline constexpr Vec2 farPocket{310, 670};

struct Spot {
    Vec2 at;
    /// Where a corner of a triangle or pentagon, or a side of a box, points.
    float facing = 90;
};
using Figure = std::vector<Spot>;

Vec2 polar(float length, float angle);
float angleOf(Vec2 way);

inline Figure spot(Vec2 at, float facing = 90) {
    return {{at, facing}};
}

/// Ends included. The spots face to the left of the way.
Figure row(Vec2 from, Vec2 to, int count);
/// As many as fit when they are `pitch` apart, centred between the ends.
Figure tightRow(Vec2 from, Vec2 to, float pitch);
/// Ends included. The spots of these three face outwards.
Figure arc(Vec2 centre, float radius, float from, float to, int count);
Figure tightArc(Vec2 centre, float radius, float from, float to, float pitch);
Figure ring(Vec2 centre, float radius, int count, float first = 90);
/// Along the sides of a polygon, beginning each at its corner.
Figure outline(const Figure& corners, int perSide);

/// Spots `first`, `first + step` and so on.
Figure every(int step, int first, const Figure& figure);
Figure shifted(Figure figure, Vec2 by);
/// With copies turned about `centre`, `count` in all.
Figure spun(const Figure& figure, Vec2 centre, int count);
Figure operator+(Figure a, const Figure& b);

} // namespace stages
