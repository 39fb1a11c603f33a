/*
 * Composes, inverts and bounds affine maps, each kept as the images of the two axes and a
 * translation.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>

#include <initializer_list>

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so they are turned without the translation; only the third column goes
    // through the whole map.
    const auto turn = [this](Vec2 v) { return matrix[0] * v.x + matrix[1] * v.y; };
    return {{turn(inner.matrix[0]), turn(inner.matrix[1]), *this * inner.matrix[2]}};
}

Transform Transform::inverse() const {
    const float reciprocal = 1 / (matrix[0].x * matrix[1].y - matrix[0].y * matrix[1].x);
    const Vec2 xAxis = Vec2(matrix[1].y, -matrix[0].y) * reciprocal;
    const Vec2 yAxis = Vec2(-matrix[1].x, matrix[0].x) * reciprocal;
    // Undoes the translation in the new axes: scaling by 2 and moving by (6, 0) inverts to scaling
    // by 0.5 and moving by (-3, 0).
    return {{xAxis, yAxis, -(xAxis * matrix[2].x + yAxis * matrix[2].y)}};
}

Rect Transform::bounds(const Rect& rect) const {
    Vec2 low = *this * rect.origin();
    Vec2 high = low;
    for (Vec2 corner :
         {Vec2(rect.maxX(), rect.y), Vec2(rect.x, rect.maxY()), Vec2(rect.maxX(), rect.maxY())}) {
        low = glm::min(low, *this * corner);
        high = glm::max(high, *this * corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
