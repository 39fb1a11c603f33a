#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's language and country, spelled as a phone reports them.
struct Locale {
    std::string language = "en"; ///< "de", "pt_BR" or "zh-Hant".
    std::string country;         ///< "BR"; empty when it is not known.

    /// From a locale name or a language tag: "pt_BR.UTF-8", "zh-Hant-TW". Nothing for "C" or nonsense.
    static std::optional<Locale> parse(std::string_view name);
    /// From LC_ALL, LC_MESSAGES or LANG, with the language that LANGUAGE prefers.
    static Locale fromEnvironment();
};
