/*
 * Fills the braces in a text, either with a stored value or with the result of a sum. The
 * arithmetic is worked out while it is read: sum() calls product(), which calls term(), which goes
 * back to sum() for brackets, and this nesting gives the usual precedence. All of them eat from
 * the front of the same m_rest.
 */
#include "baker/Variables.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace baker {
namespace {

// Keeps views and a reference, so it must not outlive the text or the variables.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables)
        : m_whole(text), m_rest(text), m_variables(variables) {}

    // Leftover text fails, as the 3 in "2 3" does. A division by zero is not stopped where it
    // happens; its infinity or NaN is caught here.
    double evaluate() {
        const double value = sum();
        if (!m_rest.empty() || !std::isfinite(value))
            fail();
        return value;
    }

private:
    [[noreturn]] void fail() const {
        throw std::runtime_error(fmt::format("cannot work out {{{}}}", m_whole));
    }

    // Drops leading spaces even when the symbol is not there, which is why term() can start its
    // word at once.
    bool accept(char symbol) {
        while (m_rest.starts_with(' '))
            m_rest.remove_prefix(1);
        if (!m_rest.starts_with(symbol))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    // Works from left to right: "8 - 2 - 1" is 5, not 7.
    double sum() {
        for (double value = product();;) {
            if (accept('+'))
                value += product();
            else if (accept('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = term();;) {
            if (accept('*'))
                value *= term();
            else if (accept('/'))
                value /= term();
            else
                return value;
        }
    }

    double term() {
        if (accept('-'))
            return -term();
        if (accept('(')) {
            const double value = sum();
            if (!accept(')'))
                fail();
            return value;
        }
        std::string_view word = m_rest.substr(0, m_rest.find_first_of(" +-*/()"));
        m_rest.remove_prefix(word.size());
        // A name's value must itself be a plain number, since it is parsed below and not evaluated
        // again.
        if (!word.empty() && std::isalpha(static_cast<unsigned char>(word.front())))
            word = m_variables.get(word);
        double value = 0;
        // A missing operand, as in "2 *", leaves an empty word, which from_chars rejects.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            fail();
        return value;
    }

    std::string_view m_whole;
    std::string_view m_rest;
    const Variables& m_variables;
};

} // namespace

const std::string& Variables::get(std::string_view name) const {
    const auto value = m_values.find(name);
    if (value == m_values.end())
        throw std::runtime_error(fmt::format("'{}' has no value", name));
    return value->second;
}

std::string Variables::fillIn(std::string_view text) const {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos)
            throw std::runtime_error(fmt::format("no '}}' in \"{}\"", text));
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        // A whole name is tried first, so its value may be any text. With w = 10, "{w / 2 + 4}"
        // gives "9". What is inserted is not searched for braces again.
        result += has(inner) ? get(inner) : fmt::format("{:g}", Arithmetic(inner, *this).evaluate());
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace baker
