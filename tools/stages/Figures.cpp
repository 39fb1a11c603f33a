/*
 * Builds lists of places from lines, arcs and polygons. The tight versions work out how many
 * places fit and leave the rest to the plain ones, a ring is one spot spun about its centre, and
 * angles pass through polar and angleOf in degrees throughout.
 */
#include "stages/Figures.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace stages {

namespace {

/// From 0 to 1; a single spot stands half way.
float share(int index, int count) {
    // Without the special case a single spot would divide by zero.
    return count == 1 ? 0.5f : static_cast<float>(index) / static_cast<float>(count - 1);
}

} // namespace

Vec2 polar(float length, float angle) {
    return length * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
}

float angleOf(Vec2 way) {
    return glm::degrees(std::atan2(way.y, way.x));
}

Figure row(Vec2 from, Vec2 to, int count) {
    Figure figure;
    for (int i = 0; i < count; ++i)
        figure.push_back({from + share(i, count) * (to - from), angleOf(to - from) + 90});
    return figure;
}

Figure tightRow(Vec2 from, Vec2 to, float pitch) {
    // For ends 100 apart and a pitch of 42 there are two gaps, so three spots span 84 and leave 8
    // free at either end.
    const float gaps = std::floor(glm::distance(from, to) / pitch);
    const Vec2 middle = (from + to) / 2.f;
    const Vec2 half = glm::normalize(to - from) * (gaps * pitch / 2);
    // With no gap the one spot stands midway. This also covers equal ends, for which the
    // normalized direction above is unusable.
    return gaps == 0 ? row(from, to, 1) : row(middle - half, middle + half, static_cast<int>(gaps) + 1);
}

Figure arc(Vec2 centre, float radius, float from, float to, int count) {
    Figure figure;
    for (int i = 0; i < count; ++i) {
        const float angle = from + share(i, count) * (to - from);
        figure.push_back({centre + polar(radius, angle), angle});
    }
    return figure;
}

Figure tightArc(Vec2 centre, float radius, float from, float to, float pitch) {
    // Neighbours on a curve lean together, so the pitch is kept at their inner edges.
    const float step = glm::degrees(pitch / (radius - 12));
    const float gaps = std::floor(std::abs(to - from) / step);
    const float middle = (from + to) / 2;
    return arc(centre, radius, middle - gaps * step / 2, middle + gaps * step / 2,
               static_cast<int>(gaps) + 1);
}

Figure ring(Vec2 centre, float radius, int count, float first) {
    return spun(spot(centre + polar(radius, first), first), centre, count);
}

// Needs at least one place per side, and corners listed counter-clockwise for the spots to face
// outwards. Four corners with three per side give twelve spots, with the corners at 0, 3, 6 and 9.
Figure outline(const Figure& corners, int perSide) {
    Figure figure;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Figure side = row(corners[i].at, corners[(i + 1) % corners.size()].at, perSide + 1);
        // The last spot is the next side's corner and would otherwise appear twice.
        side.pop_back();
        for (Spot& place : side)
            place.facing += 180;
        side.front() = corners[i];
        figure = figure + side;
    }
    return figure;
}

Figure every(int step, int first, const Figure& figure) {
    Figure chosen;
    for (std::size_t i = first; i < figure.size(); i += step)
        chosen.push_back(figure[i]);
    return chosen;
}

Figure shifted(Figure figure, Vec2 by) {
    for (Spot& place : figure)
        place.at += by;
    return figure;
}

Figure spun(const Figure& figure, Vec2 centre, int count) {
    Figure copies;
    for (int i = 0; i < count; ++i) {
        const float turn = 360.f * static_cast<float>(i) / static_cast<float>(count);
        // Distance and angle are taken from the centre, so a spot on it stays put and only its
        // facing turns.
        for (const auto& [at, facing] : figure)
            copies.push_back(
                {centre + polar(glm::distance(at, centre), angleOf(at - centre) + turn), facing + turn});
    }
    return copies;
}

Figure operator+(Figure a, const Figure& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace stages
