#pragma once

#include "engine/io/PropertyList.h"

#include <string>

/// The host's own words, from assets/strings/host.txt.
class HostTexts {
public:
    /// Needs the engine's files.
    void load(std::string_view deviceLanguage);
    /// The key itself, when there is no such text.
    std::string operator[](const std::string& key) const;

private:
    PropertyList m_table;
};
