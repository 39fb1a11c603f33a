#pragma once

#include <map>
#include <string>

namespace baker {

/// The named values that a picture's attributes can use.
class Variables {
public:
    void set(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    bool has(std::string_view name) const { return m_values.contains(name); }
    const std::string& get(std::string_view name) const;

    /// Replaces each "{name}" by its value and each "{w / 2 + 4}" (+ - * / and brackets) by its result.
    /// Throws for an unknown name or bad arithmetic.
    std::string fillIn(std::string_view text) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace baker
