/*
 * Evaluates a bone's timelines into a transform, and finds animations by name with a linear
 * search.
 */
#include "engine/skeleton/SkeletonData.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

Transform Bone::toParentAt(float time) const {
    // Negated because the sine and cosine turn anticlockwise: 90 degrees at scale 2 points the x
    // axis to (0, -2).
    const float angle = glm::radians(-rotation.valueAt(time));
    const Vec2 axis = Vec2(std::cos(angle), std::sin(angle)) * scale.valueAt(time);
    return {{axis * scaleX.valueAt(time), Vec2(-axis.y, axis.x) * scaleY.valueAt(time),
             Vec2(x.valueAt(time), y.valueAt(time))}};
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}
