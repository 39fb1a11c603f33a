/*
 * Keeps settings as text in a map and rewrites the whole file on a change. The typed getters and
 * setters convert and go through `getString` and `setString`.
 */
#include "engine/io/Settings.h"

#include "engine/io/Files.h"

#include <charconv>
#include <filesystem>

Settings::Settings(const std::string& directory) : m_path(std::filesystem::path(directory) / fileName) {
    std::error_code ignored;
    // Having no file yet is normal and not damage.
    if (!std::filesystem::exists(m_path, ignored))
        return;
    if (std::optional<PropertyList> values = parsePropertyList(readFile(m_path).value_or("")))
        m_values = std::move(*values);
    else
        setAsideDamagedFile(m_path);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    // Text that is neither "true" nor "false", such as "yes", gives the fallback, as a missing key
    // does.
    return text == "true" || (fallback && text != "false");
}

int Settings::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number in range: "12px" and "99999999999" both give the fallback.
    return error == std::errc() && stop == end ? value : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value) {
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    // `added` makes a new key count as a change even if its value is empty.
    if (!added && entry->second == value && !m_unsaved)
        return;
    entry->second = value;
    m_unsaved = !writeFileAtomically(m_path, formatPropertyList(m_values));
}
