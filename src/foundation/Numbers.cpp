#include "foundation/qnutils.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qnutils {
namespace {

template <class Integer>
std::string inBase(Integer value, int base) {
    if (base < 2 || base > 36)
        return {};
    char digits[sizeof(Integer) * 8 + 1];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value, base).ptr};
}

/// The digits of a positive number, from the one that stands for 10 to the power `position`.
std::string decimalDigits(double x, int position) {
    constexpr double negligible = 1e-14;
    std::string text;
    for (;; --position) {
        const double weight = std::pow(10.0, position);
        const double digit = std::clamp(std::floor(x / weight), 0.0, 9.0);
        x -= digit * weight;
        text += static_cast<char>('0' + static_cast<int>(digit));
        if (position <= 0 && x <= negligible)
            return text;
        if (position == 0)
            text += '.';
    }
}

} // namespace

std::string itoa(int value, int base) {
    return inBase(value, base);
}

std::string itoa(unsigned value, int base) {
    return inBase(value, base);
}

std::string ltoa(long long value, int base) {
    return inBase(value, base);
}

std::string ltoa(unsigned long long value, int base) {
    return inBase(value, base);
}

std::string ftoa(double x, int precision) {
    return fmt::format("{:.{}f}", x, precision > 9 ? 4 : std::max(precision, 0));
}

std::string dtoa(double x) {
    if (std::isnan(x))
        return "nan";
    if (x == 0)
        return "0";
    const std::string sign = x < 0 ? "-" : "";
    if (std::isinf(x))
        return sign + "inf";

    const double size = std::abs(x);
    const int magnitude = static_cast<int>(std::log10(size));
    if (magnitude < (x < 0 ? 9 : 14) && magnitude > -9)
        return sign + decimalDigits(size, std::max(magnitude, 0));

    const int exponent = static_cast<int>(std::floor(std::log10(size)));
    const double mantissa = static_cast<double>(size / std::pow(10.0L, exponent));
    return fmt::format("{}{}e{:+}", sign, decimalDigits(mantissa, 0), exponent);
}

std::string clarify_number(long long value) {
    std::string text = ltoa(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    for (std::size_t at = text.size(); at > firstDigit + 3;)
        text.insert(at -= 3, 1, ',');
    return text;
}

bool isinf__(double) {
    return false;
}

long long my_atoll(std::string_view digits) {
    unsigned long long value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    return static_cast<long long>(value);
}

int result_Pow(int base, int exponent) {
    unsigned result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= static_cast<unsigned>(base);
    return static_cast<int>(result);
}

int pow_(int base, int exponent) {
    return result_Pow(base, std::max(exponent, 1));
}

} // namespace qnutils
