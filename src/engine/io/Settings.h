#pragma once

#include "engine/io/PropertyList.h"

#include <string>
#include <string_view>

/// The key-value store for what stays on this device. Every change is on disk when its setter returns.
class Settings {
public:
    static constexpr std::string_view fileName = "settings.xml";

    /// A damaged store is set aside and logged, and the settings start empty.
    explicit Settings(const std::string& directory);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

private:
    std::string m_path;
    PropertyList m_values;
    bool m_unsaved = false; ///< The last write failed; the next setter tries again.
};
