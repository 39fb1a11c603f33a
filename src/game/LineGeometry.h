// The plane geometry under the aiming guide and the computer player. Metres, unless a comment says otherwise.
#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_math.h>

#include <optional>

class b2Body;

inline constexpr float degreesPerRadian = 57.29578f;
inline constexpr float radiansPerDegree = 0.017453292f;

/// How a line of travel passes a point. All zero when the point lies behind the start.
struct LinePass {
    /// Of the point from the line.
    float distance = 0;
    /// How deep the point lies inside the band around the line, signed by side; 0 outside it.
    float cut = 0;
    /// Where a striker on the line first touches a man standing on the point; (0, 0) if it never does.
    b2Vec2 contact{0, 0};
};

/// The travel begins at `start` and goes through `ahead`; the band reaches `radius` to either side.
LinePass calcPointLineLength(b2Vec2 point, b2Vec2 ahead, b2Vec2 start, float radius);

/// The signed cut with which the striker `a`, moving along `direction`, meets the man `b`.
float check_LineCollide(b2Vec2 direction, const b2Body* a, const b2Body* b, b2Vec2& contact);

/// Where the line through `a` and `b` crosses the circle: the crossing nearer to `b`, or (0, 0) for none.
b2Vec2 intersection(b2Vec2 centre, float radius, b2Vec2 a, b2Vec2 b);

/// The foot of the perpendicular on the line through `a` and `b`; `point` itself when they coincide.
b2Vec2 closestpointonline(b2Vec2 point, b2Vec2 a, b2Vec2 b);

/// Where the segments a-b and c-d cross, in any unit. Parallel ones never do.
std::optional<Vec2> getCollidePoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

/// Where a ray of 2000 times `direction` crosses an edge of `rect`, trying top, bottom, left and right in
/// that order. Scene pixels.
std::optional<Vec2> castRay(Vec2 from, Vec2 direction, const Rect& rect);

/// How far a man at `point` can run towards `degrees` before the cushion, or 0. Scene pixels.
float getdistanceWall(Vec2 point, float degrees);

/// Radians counter-clockwise from `a` to `b`, in -pi..pi; 0 when either is zero.
float Vec2Angle(b2Vec2 a, b2Vec2 b);

/// Turns `point` counter-clockwise about `centre`, in any unit.
void rotate_coord(b2Vec2& point, b2Vec2 centre, float radians);
void rotate_coord(Vec2& point, Vec2 centre, float radians);

/// The unit vector; one too short to have a direction comes back unchanged.
b2Vec2 normalised(b2Vec2 vector);
Vec2 normalised(Vec2 vector);

/// The rotation that lays a guide sprite, which extends leftwards from its anchor, along (dx, dy).
float guideRotation(float dx, float dy);

// In any unit. A box is a centre and two half sizes, and its edges belong to it.

float getDistance(float x1, float y1, float x2, float y2);
float getDistance(Vec2 a, Vec2 b);
bool isCollideAABB(float x1, float y1, float hw1, float hh1, float x2, float y2, float hw2, float hh2);
bool givenPosInBox(float x, float y, float hw, float hh, float bx, float by, float bhw, float bhh);
/// The box, in scene pixels, lies inside the cushion.
bool givenPosInTable(float x, float y, float hw, float hh);
