// Arithmetic for numbers that may come from a damaged file: it stops at the limits of the type.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

template <std::signed_integral T>
T saturatingAdd(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    if (b > 0)
        return a > Limits::max() - b ? Limits::max() : a + b;
    return a < Limits::min() - b ? Limits::min() : a + b;
}

/// The integer part of 100 times the value, which is how the save records keep real numbers.
inline int toHundredths(float value) {
    using Limits = std::numeric_limits<int>;
    const double scaled = value * 100.0f;
    return std::isnan(scaled) ? 0
                              : static_cast<int>(std::clamp<double>(scaled, Limits::min(), Limits::max()));
}

inline float fromHundredths(int hundredths) {
    return static_cast<float>(hundredths) / 100.0f;
}
