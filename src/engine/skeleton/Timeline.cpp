/*
 * Evaluates a keyframed number at a moment. A binary search finds the keys on either side of the
 * time, and the later key's easing shapes the blend between their values. Easing names are looked
 * up in a small table.
 */
#include "engine/skeleton/Timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::pair<std::string_view, Easing> easingNames[] = {
    {"linear", Easing::Linear}, {"step", Easing::Step}, {"in", Easing::In},         {"out", Easing::Out},
    {"smooth", Easing::Smooth}, {"back", Easing::Back}, {"spring", Easing::Spring},
};

/// The share of the way covered after the share `t` of the time.
float ease(Easing easing, float t) {
    const float left = 1 - t;
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::Step: return 0;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - left * left;
    case Easing::Smooth: return t * t * (3 - 2 * t);
    // Halfway, this gives 1 - 0.25 * -0.5 = 1.125, an eighth beyond the target.
    case Easing::Back: return 1 - left * left * (1 - 3 * t);
    case Easing::Spring: return 1 - left * left * left * std::cos(t * 4.5f * std::numbers::pi_v<float>);
    }
    return t;
}

} // namespace

std::optional<Easing> findEasing(std::string_view name) {
    for (const auto& [easingName, easing] : easingNames) {
        if (easingName == name)
            return easing;
    }
    return std::nullopt;
}

float Timeline::valueAt(float time) const {
    // Finds the first key strictly later than `time`, so a key applies from its exact time and the
    // divisor below is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value,
                     ease(next->easing, (time - last.time) / (next->time - last.time)));
}
