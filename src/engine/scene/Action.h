#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Node;

/// A change of one node over time. See Node::runAction.
class Action {
public:
    virtual ~Action() = default;

    /// Called before the first `advance`, and again for each repetition.
    virtual void start(Node& node) = 0;
    /// Nothing while the action goes on; once it is over, the part of `dt` that it did not need.
    virtual std::optional<float> advance(Node& node, float dt) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// Durations are seconds, and every change is linear.
namespace act {

ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr scaleTo(float duration, float scale);
/// Clockwise.
ActionPtr rotateBy(float duration, float degrees);
ActionPtr fadeTo(float duration, std::uint8_t opacity);
ActionPtr delay(float duration);
/// `function` may stop the node's actions or remove the node; nothing after it then runs.
ActionPtr call(std::function<void()> function);
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    std::vector<ActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(rest)), ...);
    return sequence(std::move(steps));
}

} // namespace act
