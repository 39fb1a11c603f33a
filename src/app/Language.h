#pragma once

#include <string_view>

/// What one of the sixteen languages is called in each place.
struct Language {
    std::string_view folder;       ///< The search path of its pictures, such as "gfx/game/kor".
    std::string_view stringSuffix; ///< Ends the names of its two string tables, such as "k".
    std::string_view noticeCode;   ///< Ends the name of its notice topic, such as "ko".

    bool isKorean() const { return noticeCode == "ko"; }
};

inline constexpr Language englishLanguage{"gfx/game/en", "e", "en"};

/// The language for a device's tag ("pt_BR", "zh-Hant-TW"), by its beginning and in any letter case.
/// English when the game does not speak it.
Language languageFor(std::string_view deviceLanguage);
