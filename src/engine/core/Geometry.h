// Lengths are design pixels ("points") with y up, unless a comment says otherwise.
#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    Vec2 asVec2() const { return {width, height}; }
    Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

/// (x, y) is the corner with the least coordinates. Edges belong to the rectangle.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    bool intersects(const Rect& r) const {
        return x <= r.maxX() && r.x <= maxX() && y <= r.maxY() && r.y <= maxY();
    }
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane. The columns are the images of the x and y axes, and the translation.
struct Transform {
    glm::mat3x2 matrix{1, 0, 0, 1, 0, 0};

    Vec2 operator*(Vec2 point) const { return matrix[0] * point.x + matrix[1] * point.y + matrix[2]; }
    /// `inner` is applied first.
    Transform operator*(const Transform& inner) const;
    /// Not finite when the map squashes the plane, so that no point is then inside anything.
    Transform inverse() const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
};
