/*
 * Answers the geometric questions of aiming: how far a line of travel passes from a point, where
 * it first meets a circle, and how far off the cushion is. The functions that measure a point
 * against a line build a Projection, which splits the point's offset into a part along the line
 * and a part across it. The ray functions solve a crossing of two segments instead. Nothing is
 * kept between calls.
 */
#include "game/LineGeometry.h"

#include "game/Board.h"

#include <box2d/b2_body.h>
#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr float contactRadius = board::contactDistance / board::pixelsPerMetre;
constexpr float rayLength = 2000;

/// A point measured against a line, in doubles: floats lose a graze on a line that is nearly upright.
struct Projection {
    glm::dvec2 origin;
    glm::dvec2 direction; ///< A unit vector; upright for a line of no length.
    double along;
    double distance;

    Projection(b2Vec2 point, b2Vec2 from, b2Vec2 towards) : origin(from.x, from.y) {
        const glm::dvec2 line = glm::dvec2(towards.x, towards.y) - origin;
        const glm::dvec2 offset = glm::dvec2(point.x, point.y) - origin;
        const double length = glm::length(line);
        // Dividing by a zero length would put NaN into the values worked out below.
        direction = length > 0 ? line / length : glm::dvec2(0, 1);
        along = glm::dot(offset, direction);
        distance = std::abs(direction.x * offset.y - direction.y * offset.x);
    }

    b2Vec2 pointAt(double travelled) const {
        const glm::dvec2 point = origin + direction * travelled;
        return {static_cast<float>(point.x), static_cast<float>(point.y)};
    }

    b2Vec2 nearestCrossing(double radius) const {
        if (distance > radius)
            return {0, 0};
        // Half the chord, by Pythagoras: radius 5 and distance 3 give 4, so a foot at 10 along the
        // line puts the crossing at 6, and a foot at -10 puts it at -6. A tangent gives 0 and
        // lands on the foot.
        const double halfChord = std::sqrt(radius * radius - distance * distance);
        return pointAt(along >= 0 ? along - halfChord : along + halfChord);
    }
};

/// Negative for what lies between 0 and 72.57 degrees to the left of the travel.
float sideSign(b2Vec2 travel, b2Vec2 toPoint) {
    constexpr float cosine = -0.2995526f;
    constexpr float sine = -0.9540798f;
    // The travel turned 107.43 degrees clockwise. From a point 30 degrees to the left, the
    // reference is at -137.43, below the travel's own -107.43, which gives -1. From 80 degrees the
    // angle wraps round to 172.57, which gives 1. Straight ahead the two are equal, which also
    // gives 1.
    const b2Vec2 reference{travel.x * cosine - travel.y * sine, travel.x * sine + travel.y * cosine};
    return Vec2Angle(travel, reference) > Vec2Angle(toPoint, reference) ? -1 : 1;
}

template <class Point>
void turnAbout(Point& point, Point centre, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Point offset = point - centre;
    point = {offset.x * cosine - offset.y * sine + centre.x, offset.x * sine + offset.y * cosine + centre.y};
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

LinePass calcPointLineLength(b2Vec2 point, b2Vec2 ahead, b2Vec2 start, float radius) {
    const b2Vec2 travel = ahead - start;
    const b2Vec2 toPoint = point - start;
    if (std::abs(Vec2Angle(travel, toPoint) * degreesPerRadian) > 90)
        return {};

    // Dead centre gives the full radius as the cut, with no side. Elsewhere radius 5 and distance
    // 2 give 3 or -3.
    const Projection projection(point, start, ahead);
    LinePass pass{.distance = static_cast<float>(projection.distance)};
    if (pass.distance == 0)
        pass.cut = radius;
    else if (pass.distance < radius)
        pass.cut = (radius - pass.distance) * sideSign(travel, toPoint);
    // A graze takes the foot of the perpendicular, because the unrounded distance may be a hair
    // over the radius and count as a miss. Other contacts are sought at contactRadius, whatever
    // band was given, so with a narrower band a contact can come with a cut of 0.
    pass.contact = pass.distance == radius ? projection.pointAt(projection.along)
                                           : projection.nearestCrossing(contactRadius);
    return pass;
}

float check_LineCollide(b2Vec2 direction, const b2Body* a, const b2Body* b, b2Vec2& contact) {
    const LinePass pass =
        calcPointLineLength(b->GetPosition(), a->GetPosition() + direction, a->GetPosition(), contactRadius);
    // Written on a miss too, so the caller's old value never survives.
    contact = pass.contact;
    return pass.cut;
}

b2Vec2 intersection(b2Vec2 centre, float radius, b2Vec2 a, b2Vec2 b) {
    return Projection(centre, b, a).nearestCrossing(radius);
}

b2Vec2 closestpointonline(b2Vec2 point, b2Vec2 a, b2Vec2 b) {
    if (a == b)
        return point;
    const Projection projection(point, a, b);
    return projection.pointAt(projection.along);
}

std::optional<Vec2> getCollidePoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float denominator = cross(b - a, d - c);
    const float firstNumerator = cross(d - c, a - c);
    const float secondNumerator = cross(b - a, a - c);
    if (denominator == 0 || (firstNumerator == 0 && secondNumerator == 0))
        return std::nullopt;
    // With a (0, 0), b (4, 0), c (1, -1) and d (1, 3), the denominator is 16 and both numerators
    // are 4, so t and s are 0.25 and the crossing is (1, 0).
    const float t = firstNumerator / denominator;
    const float s = secondNumerator / denominator;
    if (t >= 0 && t <= 1 && s >= 0 && s <= 1)
        return a + t * (b - a);
    return std::nullopt;
}

std::optional<Vec2> castRay(Vec2 from, Vec2 direction, const Rect& rect) {
    const Vec2 bottomLeft = rect.origin();
    const Vec2 bottomRight{rect.maxX(), rect.y};
    const Vec2 topLeft{rect.x, rect.maxY()};
    const Vec2 topRight{rect.maxX(), rect.maxY()};
    const std::pair<Vec2, Vec2> edges[] = {
        {topLeft, topRight}, {bottomLeft, bottomRight}, {bottomLeft, topLeft}, {bottomRight, topRight}};
    // The first hit in this order wins, not the nearest one; a ray from outside may cross two
    // edges.
    for (const auto& [begin, end] : edges) {
        if (const auto hit = getCollidePoint(from, from + direction * rayLength, begin, end))
            return hit;
    }
    return std::nullopt;
}

float getdistanceWall(Vec2 point, float degrees) {
    const float radians = degrees * radiansPerDegree;
    const auto hit = castRay(point, {std::cos(radians), std::sin(radians)}, board::manRange);
    // So 0 can mean a point already on the edge as well as no hit.
    return hit ? getDistance(point, *hit) : 0;
}

float Vec2Angle(b2Vec2 a, b2Vec2 b) {
    if (a == b2Vec2_zero || b == b2Vec2_zero)
        return 0;
    return std::atan2(b2Cross(a, b), b2Dot(a, b));
}

void rotate_coord(b2Vec2& point, b2Vec2 centre, float radians) {
    turnAbout(point, centre, radians);
}

void rotate_coord(Vec2& point, Vec2 centre, float radians) {
    turnAbout(point, centre, radians);
}

b2Vec2 normalised(b2Vec2 vector) {
    vector.Normalize();
    return vector;
}

Vec2 normalised(Vec2 vector) {
    const b2Vec2 unit = normalised(b2Vec2(vector.x, vector.y));
    return {unit.x, unit.y};
}

float guideRotation(float dx, float dy) {
    // For (0, 1) the angle is 90, which becomes -90 + 180 = 90: a clockwise quarter turn makes a
    // sprite that points left point up.
    return std::atan2(dy, dx) * -degreesPerRadian + 180;
}

float getDistance(float x1, float y1, float x2, float y2) {
    return getDistance({x1, y1}, {x2, y2});
}

float getDistance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

bool isCollideAABB(float x1, float y1, float hw1, float hh1, float x2, float y2, float hw2, float hh2) {
    return board::boxAround({x1, y1}, hw1, hh1).intersects(board::boxAround({x2, y2}, hw2, hh2));
}

bool givenPosInBox(float x, float y, float hw, float hh, float bx, float by, float bhw, float bhh) {
    return board::isInside(board::boxAround({x, y}, hw, hh), board::boxAround({bx, by}, bhw, bhh));
}

bool givenPosInTable(float x, float y, float hw, float hh) {
    return board::isInside(board::boxAround({x, y}, hw, hh), board::cushion);
}
