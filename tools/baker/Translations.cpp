/*
 * Reads sections of "language = text" lines into a sorted map and throws unless the table is
 * complete. The constructor parses line by line, then checks every key against every language.
 * keys() and text() only read the result, and text() relies on that check.
 */
#include "baker/Translations.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <sstream>

namespace baker {

Translations::Translations(const Path& file) : m_file(file) {
    std::istringstream lines(readFile(file));
    Entry* entry = nullptr;
    int number = 0;
    for (std::string rawLine; std::getline(lines, rawLine);) {
        // The count goes up before blank lines and comments are skipped, so errors give the true
        // line of the file.
        const std::string source = fmt::format("{}:{}", file.string(), ++number);
        const std::string_view line = trim(rawLine);
        if (line.empty() || line.front() == '#')
            continue;
        if (!g_utf8_validate_len(line.data(), line.size(), nullptr))
            throw BakeError(source, "not UTF-8");

        if (line.front() == '[' && line.back() == ']') {
            // The key is all that stands between the brackets, inner spaces included.
            const auto [added, isNew] = m_entries.emplace(line.substr(1, line.size() - 2), Entry{source});
            if (!isNew)
                throw BakeError(source, fmt::format("{} is given twice", line));
            entry = &added->second;
            continue;
        }

        // Only the first '=' divides, so "en = 1 + 1 = 2" gives the text "1 + 1 = 2".
        const auto equals = line.find('=');
        if (!entry || equals == line.npos)
            throw BakeError(source, "expected '[key]' or, under one, 'language = text'");
        const std::string_view code = trim(line.substr(0, equals));
        if (std::ranges::find(languages, code, &Language::code) == languages.end())
            throw BakeError(source, fmt::format("unknown language '{}'", code));
        if (!entry->texts.emplace(code, trim(line.substr(equals + 1))).second)
            throw BakeError(source, fmt::format("'{}' is given twice", code));
    }

    // An empty text gets through the loop above and is caught here; the error then points at the
    // section's heading.
    for (const auto& [key, row] : m_entries)
        for (const Language& language : languages)
            if (const auto text = row.texts.find(language.code);
                text == row.texts.end() || text->second.empty())
                throw BakeError(row.source, fmt::format("[{}] has no '{}' translation", key, language.code));
}

std::vector<std::string> Translations::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : m_entries)
        keys.push_back(key);
    return keys;
}

const std::string& Translations::text(const std::string& key, const Language& language) const {
    if (!contains(key))
        throw BakeError(m_file, fmt::format("there is no [{}]", key));
    // The result of find needs no check for a member of languages, as the constructor found a text
    // for each.
    return m_entries.at(key).texts.find(language.code)->second;
}

} // namespace baker
