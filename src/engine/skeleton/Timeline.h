#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// How a value travels to a key.
enum class Easing {
    Linear,
    Step,   ///< Jumps when the key's time comes.
    In,     ///< Gathers speed.
    Out,    ///< Slows down.
    Smooth, ///< Both.
    Back,   ///< Overshoots once and returns.
    Spring, ///< Overshoots and wobbles to rest.
};

/// By its name in lower case.
std::optional<Easing> findEasing(std::string_view name);

/// One number over time. It holds its first value before the first key, and its last after the last.
struct Timeline {
    struct Key {
        float time = 0; ///< Seconds.
        float value = 0;
        Easing easing = Easing::Linear;
    };

    /// At least one, in order of time.
    std::vector<Key> keys;

    static Timeline constant(float value) { return {{Key{0, value}}}; }
    float valueAt(float time) const;
};
