/*
 * Turns locale names, from the environment or the command line, into a language tag and a country.
 */
#include "host/desktop/Locale.h"

#include "foundation/qnutils.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool isWord(std::string_view text, std::size_t shortest, std::size_t longest) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return text.size() >= shortest && text.size() <= longest && std::ranges::all_of(text, isLetter);
}

std::string_view firstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A variable that is set but empty counts as unset, so the next name is tried.
        if (const char* value = std::getenv(name); value && *value)
            return value;
    }
    return {};
}

} // namespace

std::optional<Locale> Locale::parse(std::string_view name) {
    // Encoding, modifier and further list entries are cut off first: "de_DE.UTF-8" leaves "de" and
    // "DE". "C" is too short for a language and is refused.
    const std::vector<std::string> parts = qnutils::split(name.substr(0, name.find_first_of(".@:")), "_-");
    if (parts.empty() || !isWord(parts[0], 2, 3))
        return std::nullopt;

    Locale locale{.language = parts[0]};
    qnutils::xstrlor(locale.language);
    // The country is taken from the last part, so "zh-Hant-TW" gives the language "zh-Hant" and
    // the country "TW".
    if (parts.size() > 1 && isWord(parts.back(), 2, 2))
        locale.country = parts.back();
    qnutils::xstrupr(locale.country);

    // A script tells the two written forms of Chinese apart better than a country does.
    if (parts.size() > 1 && isWord(parts[1], 4, 4))
        locale.language += "-" + parts[1];
    else if (!locale.country.empty())
        locale.language += "_" + locale.country;
    return locale;
}

Locale Locale::fromEnvironment() {
    std::optional<Locale> locale = parse(firstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
    if (!locale)
        return {};
    // LANGUAGE replaces only the language; the country stays that of the locale. It has no effect
    // when the locale itself cannot be parsed.
    if (const std::optional<Locale> preferred = parse(firstSetVariable({"LANGUAGE"})))
        locale->language = preferred->language;
    return *locale;
}
