/*
 * Implements actions as small state machines that a node steps with the time passed. `start`
 * resets an action, and `advance` either asks for more frames or hands back the time it did not
 * use. Sequence and Repeat pass that rest on to the next step or round, so a chain does not lose a
 * bit of time at each joint. Both use ActionRun to notice when a step has stopped the node's
 * actions, and then touch nothing further. The functions in `act` assemble these classes.
 */
#include "engine/scene/Action.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace {

/// Takes a property from its value at the start to a goal worked out then.
template <class Value>
class Tween final : public Action {
public:
    using Get = Value (*)(const Node&);
    using Set = void (*)(Node&, Value);
    enum class Goal { Absolute, Relative };

    Tween(float duration, Get get, Set set, Value goal, Goal kind)
        : m_duration(duration), m_get(get), m_set(set), m_goal(goal), m_kind(kind) {}

    // Reading the value here and not in the constructor makes a repeated relative tween carry on
    // from where the last round ended.
    void start(Node& node) override {
        m_elapsed = 0;
        m_from = m_get(node);
    }

    std::optional<float> advance(Node& node, float dt) override {
        const Value to = m_kind == Goal::Relative ? m_from + m_goal : m_goal;
        m_elapsed += dt;
        if (m_elapsed >= m_duration) {
            // The goal is set exactly, without overshoot, and a duration of zero never reaches the
            // division below. With a duration of 0.5, 0.48 elapsed and a dt of 0.05, the rest is
            // 0.03.
            m_set(node, to);
            return m_elapsed - m_duration;
        }
        m_set(node, m_from + (to - m_from) * (m_elapsed / m_duration));
        return std::nullopt;
    }

private:
    float m_duration;
    Get m_get;
    Set m_set;
    Value m_goal;
    Goal m_kind;
    Value m_from{};
    float m_elapsed = 0;
};

// Value is deduced from the goal alone, since the types of `get` and `set` depend on it. That is
// why plain lambdas can be passed for them.
template <class Value>
ActionPtr tweenTo(float duration, Value goal, typename Tween<Value>::Get get,
                  typename Tween<Value>::Set set) {
    return std::make_unique<Tween<Value>>(duration, get, set, goal, Tween<Value>::Goal::Absolute);
}

template <class Value>
ActionPtr tweenBy(float duration, Value change, typename Tween<Value>::Get get,
                  typename Tween<Value>::Set set) {
    return std::make_unique<Tween<Value>>(duration, get, set, change, Tween<Value>::Goal::Relative);
}

Vec2 positionOf(const Node& node) {
    return node.getPosition();
}

void place(Node& node, Vec2 position) {
    node.setPosition(position);
}

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}

    // The effect waits for `advance`, so that it happens in its turn. It takes no time and returns
    // all of `dt`.
    void start(Node&) override {}
    std::optional<float> advance(Node& node, float dt) override {
        m_effect(node);
        return dt;
    }

private:
    std::function<void(Node&)> m_effect;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : m_steps(std::move(steps)) {}

    void start(Node& node) override { startStep(node, 0); }

    std::optional<float> advance(Node& node, float dt) override {
        // Made before any step runs, so that a stop from inside a step is noticed.
        const ActionRun run(node);
        // One frame can finish several steps. Delays of 0.1 and 0.2 with a dt of 0.25 leave 0.15
        // after the first, and the second goes on into the next frame. An empty sequence returns
        // `dt` untouched.
        while (m_current < m_steps.size()) {
            const std::optional<float> left = m_steps[m_current]->advance(node, dt);
            if (!left || run.wasStopped())
                return std::nullopt;
            dt = *left;
            // A step starts only when the one before is over, so it reads the node as that one
            // left it.
            startStep(node, m_current + 1);
        }
        return dt;
    }

private:
    void startStep(Node& node, std::size_t index) {
        m_current = index;
        if (index < m_steps.size())
            m_steps[index]->start(node);
    }

    std::vector<ActionPtr> m_steps;
    std::size_t m_current = 0;
};

class Repeat final : public Action {
public:
    /// No count is for ever.
    Repeat(ActionPtr action, std::optional<int> times) : m_action(std::move(action)), m_times(times) {}

    void start(Node& node) override {
        m_done = 0;
        m_action->start(node);
    }

    std::optional<float> advance(Node& node, float dt) override {
        const ActionRun run(node);
        // A count of zero or less ends at once and uses no time.
        while (!m_times || m_done < *m_times) {
            const std::optional<float> left = m_action->advance(node, dt);
            if (!left || run.wasStopped())
                return std::nullopt;
            m_action->start(node);
            // A counted repeat ends even if its action takes no time, but an endless one would
            // loop here for ever, hence the test on the rest. An endless delay of 0.1 with a dt of
            // 0.25 leaves 0.15, then 0.05, and then waits for the next frame.
            if (m_times)
                ++m_done;
            else if (*left >= dt)
                return std::nullopt; // It takes no time, so once a frame will have to do.
            dt = *left;
        }
        return dt;
    }

private:
    ActionPtr m_action;
    std::optional<int> m_times;
    int m_done = 0;
};

} // namespace

namespace act {

ActionPtr moveTo(float duration, Vec2 position) {
    return tweenTo(duration, position, positionOf, place);
}

ActionPtr moveBy(float duration, Vec2 offset) {
    return tweenBy(duration, offset, positionOf, place);
}

ActionPtr scaleTo(float duration, float scale) {
    return tweenTo(
        duration, Vec2(scale), [](const Node& node) { return Vec2(node.getScaleX(), node.getScaleY()); },
        [](Node& node, Vec2 value) { node.setScale(value.x, value.y); });
}

// A node at 725 degrees starts from 5, which looks the same.
ActionPtr rotateBy(float duration, float degrees) {
    // Starting within one turn keeps an endless spin from losing precision.
    return tweenBy(
        duration, degrees, [](const Node& node) { return std::fmod(node.getRotation(), 360.0f); },
        [](Node& node, float value) { node.setRotation(value); });
}

// Runs in float, since steps of a small fade would be lost in whole numbers. Halfway from 255 to 0
// is 127.5, which is set as 128.
ActionPtr fadeTo(float duration, std::uint8_t opacity) {
    return tweenTo<float>(
        duration, opacity, [](const Node& node) -> float { return node.getOpacity(); },
        [](Node& node, float value) { node.setOpacity(static_cast<std::uint8_t>(std::lround(value))); });
}

// A tween from zero to zero that sets nothing, used for its counting of time and its rest.
ActionPtr delay(float duration) {
    return tweenTo(
        duration, 0.0f, [](const Node&) { return 0.0f; }, [](Node&, float) {});
}

// An empty `function` throws when its turn comes.
ActionPtr call(std::function<void()> function) {
    return std::make_unique<Instant>([function = std::move(function)](Node&) { function(); });
}

ActionPtr removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

} // namespace act
